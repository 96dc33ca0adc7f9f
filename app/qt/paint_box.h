// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The paint box as a Qt widget: paint requests in, pixels out.

#include "paint_reports.h"
#include "pixel_image.h"
#include "qt_picture.h"
#include "region.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

namespace tavorlin {

// The visible drawing surface. It turns the toolkit's paint events, and those
// of the platform's reports of a part of the window to be shown again that
// PaintReports finds to be paint requests, into paint requests, and copies
// the pixels it is given to the screen. What it shows and when is
// PaintBoxCore's business.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    // Gets every paint request's clip, in the box's own pixels.
    using PaintHandler = std::function<void(const Region& clip)>;

    explicit PaintBox(QWidget* parent = nullptr);

    void setPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }
    // Copies `area` of `image` to the screen now: inside a paint request
    // through its painter, otherwise by a repaint that only shows.
    void showPixels(const PixelImage& image, const Region& area);

    // What the paint box shows, pixel for pixel at a scale of 100 %: a view of
    // the kept bitmap, valid until the next paint; copy() it to keep it.
    QImage image() const { return shown_ ? asQImage(*shown_) : QImage(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    PaintHandler paintHandler_;
    // The image last shown, which the core keeps.
    const PixelImage* shown_ = nullptr;
    // The painter of the paint request under way.
    QPainter* painter_ = nullptr;
    bool showOnly_ = false;
    PaintReports reports_;
};

} // namespace tavorlin
