// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>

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
