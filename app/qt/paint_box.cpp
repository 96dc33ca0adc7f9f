// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <QShowEvent>
#include <QWindow>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The bitmap covers every pixel, so nothing needs to be painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    shown_.resize(tavorlin::toSize(size()));
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    // Shown, the box gets a paint request whose picture normally covers all
    // of it; carrying the old pixels over is left to the paint, and done only
    // when no picture came.
    if (!isVisible())
        shown_.resize(tavorlin::toSize(size()));
    QWidget::resizeEvent(event);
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

tavorlin::PresentationBitmap* PaintBox::presentationTarget()
{
    // Inside a partial repaint the old picture must stay outside the clip.
    if (paintClip_ && !(QRegion(rect()) - *paintClip_).isEmpty())
        return nullptr;
    return &shown_;
}

void PaintBox::drawBitmap(const tavorlin::PresentationBitmap& bitmap)
{
    if (bitmap.image().isNull())
        return;
    if (!paintClip_)
        lastPaint_ = QRegion();
    if (&bitmap != &shown_)
        shown_.copyFrom(bitmap, paintClip_ ? tavorlin::toRegion(*paintClip_) : bitmap.image().rect());

    if (!paintClip_ && isVisible()) {
        // A picture made outside a paint request goes on screen now, without
        // the paint request asking for yet another one; only what changed.
        blitOnly_ = true;
        repaint(tavorlin::toQRect(shown_.changed()));
        blitOnly_ = false;
    }
}

void PaintBox::paintEvent(QPaintEvent* event)
{
    if (!blitOnly_ && paintHandler_) {
        paintClip_ = &event->region();
        struct ClipReset {
            const QRegion*& clip;
            ~ClipReset() { clip = nullptr; }
        } reset{paintClip_};
        lastPaint_ = event->region();
        otherWindowSince_ = false;
        paintHandler_();
    }
    // No picture came since a resize: the old one stays where it was.
    shown_.resize(tavorlin::toSize(size()));
    const QImage shown = image();
    QPainter painter(this);
    // On a scaled screen the picture's pixels stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& rect : event->region())
        painter.drawImage(rect, shown, rect);
}
