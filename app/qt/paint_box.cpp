// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box as a Qt widget: which toolkit events are paint requests, and the copy to the screen.

#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace tavorlin::qt {

namespace {

void draw(QPainter& painter, const PixelImage& image, const QRegion& area)
{
    const QImage view = asQImage(image);
    // On a scaled screen the picture's pixels stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& rect : area)
        painter.drawImage(rect, view, rect);
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The bitmap covers every pixel, so nothing needs to be painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::showEvent(QShowEvent* event)
{
    // The window's handle exists by now; a second install changes nothing.
    if (QWindow* handle = window()->windowHandle())
        handle->installEventFilter(this);
    QWidget::showEvent(event);
}

bool PaintBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window()->windowHandle())
        return false;
    if (event->type() == QEvent::FocusOut) {
        reports_.otherWindowActive();
    } else if (event->type() == QEvent::Paint && isVisible()) {
        // Left alone, the toolkit would put back its saved copy of the part
        // without asking this box.
        const QRegion part =
            static_cast<QPaintEvent*>(event)->region().translated(-mapTo(window(), QPoint()));
        const Region repaint = reports_.toRepaint(toRegion(part), toSize(size()));
        if (!repaint.isEmpty())
            update(toQRegion(repaint));
    }
    // Let the toolkit go on to show what it has, or to paint what is now due.
    return false;
}

void PaintBox::showPixels(const PixelImage& image, const Region& area)
{
    shown_ = &image;
    reports_.shownOutsidePaint();
    if (isVisible()) {
        showOnly_ = true;
        repaint(toQRegion(area));
        showOnly_ = false;
    }
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (showOnly_ || !paintHandler_) {
        if (shown_)
            draw(painter, *shown_, event->region());
        return;
    }
    const Region clip = toRegion(event->region());
    reports_.painted(clip);
    const FormCore::Painting painting = paintHandler_(clip);
    shown_ = &painting.shown.image();
    draw(painter, *shown_, toQRegion(painting.clip));
}

} // namespace tavorlin::qt
