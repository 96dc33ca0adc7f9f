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
    // A bitmap of the surface's own that the presentation may be composed
    // into, which is then handed to drawBitmap; nullptr to be handed one of
    // the generator's. Saves a full copy where all of it is shown anyway.
    virtual QImage* presentationTarget() { return nullptr; }
};

} // namespace tavorlin
