#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

QImage whiteImage(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The image covers every pixel, so nothing needs to be painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = whiteImage(size());
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    if (image_.size() != size()) {
        QImage grown = whiteImage(size());
        QPainter painter(&grown);
        painter.drawImage(0, 0, image_);
        painter.end();
        image_ = grown;
    }
    QWidget::resizeEvent(event);
}

void PaintBox::drawBitmap(const QImage& bitmap)
{
    if (bitmap.isNull())
        return;
    if (image_.size() != bitmap.size())
        image_ = whiteImage(bitmap.size());
    // Drawn, not assigned: the generator reuses the bitmap's storage.
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (paintClip_)
        painter.setClipRegion(*paintClip_);
    painter.drawImage(0, 0, bitmap);
    painter.end();

    if (!paintClip_ && isVisible()) {
        // A picture made outside a paint request goes on screen now, without
        // the paint request asking for yet another one.
        blitOnly_ = true;
        repaint();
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
    QPainter painter(this);
    // On a scaled screen the picture's pixels stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& rect : event->region())
        painter.drawImage(rect, image_, rect);
}
