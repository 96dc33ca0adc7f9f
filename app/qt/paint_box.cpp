// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box as a Qt widget: which toolkit events are paint requests, and the copy to the screen.

#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>

namespace tavorlin {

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
    // Shown by the window system, not by the program: the window is back
    // from minimised, and a showing gets a new picture.
    if (event->spontaneous())
        update();
    QWidget::showEvent(event);
}

bool PaintBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window()->windowHandle())
        return false;
    if (event->type() == QEvent::FocusOut) {
        otherWindowSince_ = true;
    } else if (event->type() == QEvent::Paint && isVisible()) {
        // The platform reports a part of the window in view that needs its
        // pixels again, such as one just uncovered. Left alone, the toolkit
        // would put back its saved copy without asking this box.
        const QRegion clip =
            static_cast<QPaintEvent*>(event)->region().translated(-mapTo(window(), QPoint())) & rect();
        const QRegion box(rect());
        // Platforms report the whole window again after mapping, resizing or
        // activating it: when the last paint request drew all of the box and
        // nothing else was drawn since, that is its picture. X11 also reports
        // the part a resize added, drawn by then too; only another window,
        // while it was active, can have hidden a part since.
        const bool repeat = (box - clip).isEmpty() ? (box - lastPaint_).isEmpty()
                                                   : !otherWindowSince_ && (clip - lastPaint_).isEmpty();
        if (!clip.isEmpty() && !repeat)
            update(clip);
    }
    // Let the toolkit go on to show what it has, or to paint what is now due.
    return false;
}

void PaintBox::showPixels(const PixelImage& image, const Region& area)
{
    shown_ = &image;
    if (painter_) {
        draw(*painter_, image, toQRegion(area));
        return;
    }
    // A picture made outside a paint request: the platform's whole-window
    // reports no longer mean the last request's picture.
    lastPaint_ = QRegion();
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
    struct PainterInUse {
        QPainter*& slot;
        ~PainterInUse() { slot = nullptr; }
    } inUse{painter_};
    painter_ = &painter;
    lastPaint_ = event->region();
    otherWindowSince_ = false;
    paintHandler_(toRegion(event->region()));
}

} // namespace tavorlin
