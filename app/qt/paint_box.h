// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The paint box as a Qt widget: paint requests in, pixels out.

#include "form_core.h"
#include "paint_reports.h"
#include "pixel_image.h"
#include "qt_picture.h"
#include "region.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace tavorlin::qt {

// The visible drawing surface. It turns the toolkit's paint events, and those
// of the platform's reports of a part of the window to be shown again that
// PaintReports finds to be paint requests, into paint requests, and draws
// what each returns. What it shows and when is PaintBoxCore's business.
class PaintBox : public QWidget {
    Q_OBJECT
public:
    // Answers every paint request, for its clip in the box's own pixels,
    // with what to draw.
    using PaintHandler = std::function<FormCore::Painting(const Region& clip)>;

    explicit PaintBox(QWidget* parent = nullptr);

    void setPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }
    // Copies `area` of `image`, a picture made outside any paint request,
    // to the screen now, by a repaint that only shows.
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
    bool showOnly_ = false;
    PaintReports reports_;
};

} // namespace tavorlin::qt
