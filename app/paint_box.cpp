#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr QRgb White = 0xffffffffu;

// A straight row copy between two Format_RGB32 images of any sizes.
void copyRect(const QImage& from, QImage& to, const QRect& area)
{
    const QRect rect = area & from.rect() & to.rect();
    if (rect.isEmpty())
        return;
    const auto bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
    const auto offset = static_cast<std::size_t>(rect.left()) * sizeof(QRgb);
    // bits() detaches once here, not once per row.
    uchar* const target = to.bits();
    const uchar* const source = from.constBits();
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        std::memcpy(
            target + static_cast<std::size_t>(y) * static_cast<std::size_t>(to.bytesPerLine()) + offset,
            source + static_cast<std::size_t>(y) * static_cast<std::size_t>(from.bytesPerLine()) + offset,
            bytes);
}

} // namespace

PaintBox::PaintBox(QWidget* parent) : QWidget(parent)
{
    // The image covers every pixel, so nothing needs to be painted beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitImage(size());
}

void PaintBox::fitImage(QSize size)
{
    if (image_.size() == size)
        return;
    QImage next(size, QImage::Format_RGB32);
    if (next.isNull()) {
        image_ = QImage();
        return;
    }
    const QRect kept = next.rect() & image_.rect();
    copyRect(image_, next, kept);
    // Only what the old image does not cover becomes white.
    for (int y = 0; y < next.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(next.scanLine(y));
        const int from = y < kept.height() ? kept.width() : 0;
        std::fill(row + from, row + next.width(), White);
    }
    image_ = std::move(next);
}

void PaintBox::resizeEvent(QResizeEvent* event)
{
    // Shown, the box gets a paint request whose picture normally covers all
    // of it; carrying the old pixels over is left to the paint, and done only
    // when no picture came.
    if (!isVisible())
        fitImage(size());
    QWidget::resizeEvent(event);
}

QImage* PaintBox::presentationTarget()
{
    // Inside a partial repaint the old picture must stay outside the clip.
    if (paintClip_ && !(QRegion(rect()) - *paintClip_).isEmpty())
        return nullptr;
    return &image_;
}

void PaintBox::drawBitmap(const QImage& bitmap)
{
    if (bitmap.isNull())
        return;
    if (&bitmap != &image_) {
        fitImage(bitmap.size());
        const QImage& source =
            bitmap.format() == QImage::Format_RGB32 ? bitmap : bitmap.convertToFormat(QImage::Format_RGB32);
        if (paintClip_) {
            for (const QRect& rect : *paintClip_)
                copyRect(source, image_, rect);
        } else {
            copyRect(source, image_, image_.rect());
        }
    }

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
    // No picture came since a resize: the old one stays where it was.
    fitImage(size());
    QPainter painter(this);
    // On a scaled screen the picture's pixels stay sharp.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (const QRect& rect : event->region())
        painter.drawImage(rect, image_, rect);
}
