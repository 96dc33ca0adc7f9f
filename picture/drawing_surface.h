#pragma once

#include <QSize>

class QImage;

namespace tavorlin {

// Where a finished picture is shown: the window's paint box, or a recorder in
// the tests. The bitmap always has the surface's size and goes at (0, 0).
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual QSize surfaceSize() const = 0;
    virtual void drawBitmap(const QImage& bitmap) = 0;
};

} // namespace tavorlin
