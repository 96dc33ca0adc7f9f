// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drawing_surface.h"
#include "presentation.h"
#include "qt_picture.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

// The visible drawing surface. It keeps the bitmap it shows and blits the
// dirty part of it. Every paint request first asks for a new picture, which
// then lands only inside that request's clip. Coming back from minimised and
// a part of the window uncovered are paint requests too, although the
// toolkit would just show its saved copy again.
class PaintBox : public QWidget, public tavorlin::DrawingSurface {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Called at the start of every paint request.
    void setPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }

    tavorlin::Size surfaceSize() const override { return tavorlin::toSize(size()); }
    tavorlin::PresentationBitmap* presentationTarget() override;
    void drawBitmap(const tavorlin::PresentationBitmap& bitmap) override;

    // What the paint box shows, pixel for pixel at a scale of 100 %: a view of
    // the kept bitmap, valid until the next paint; copy() it to keep it.
    QImage image() const { return tavorlin::asQImage(shown_.image()); }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    tavorlin::PresentationBitmap shown_;
    std::function<void()> paintHandler_;
    const QRegion* paintClip_ = nullptr;
    bool blitOnly_ = false;
    // Where the last paint request drew, as long as nothing else was drawn since.
    QRegion lastPaint_;
    // Another window was active since the last paint request.
    bool otherWindowSince_ = false;
};
