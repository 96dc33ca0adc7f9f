// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "presentation.h"

#include <algorithm>
#include <cstring>

namespace tavorlin {

namespace {

constexpr QRgb White = 0xffffffffu;

// The picture's place in the box, cut to the box.
QRect placeIn(QSize picture, QSize box)
{
    const int dx = (box.width() - picture.width()) / 2;
    const int dy = (box.height() - picture.height()) / 2;
    return QRect(QPoint(dx, dy), picture) & QRect(QPoint(0, 0), box);
}

// Writes the picture into `target` (already of the box's size) and, unless
// they are white already, the margins around `place`.
void compose(const QImage& picture, QImage& target, const QRect& place, bool marginsWhite)
{
    const int boxW = target.width();
    const int boxH = target.height();
    const int dx = (boxW - picture.width()) / 2;
    const int dy = (boxH - picture.height()) / 2;
    const int x0 = place.isEmpty() ? 0 : place.left();
    const int x1 = place.isEmpty() ? 0 : place.right() + 1;
    const int y0 = place.isEmpty() ? 0 : place.top();
    const int y1 = place.isEmpty() ? 0 : place.bottom() + 1;
    uchar* const bits = target.bits();
    const auto stride = static_cast<std::size_t>(target.bytesPerLine());
    for (int y = 0; y < boxH; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y) * stride);
        if (y < y0 || y >= y1) {
            if (!marginsWhite)
                std::fill(row, row + boxW, White);
            continue;
        }
        if (!marginsWhite)
            std::fill(row, row + x0, White);
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y - dy));
        std::copy(src + (x0 - dx), src + (x1 - dx), row + x0);
        if (!marginsWhite)
            std::fill(row + x1, row + boxW, White);
    }
}

bool fitTo(QImage& image, QSize size)
{
    if (image.size() != size || image.format() != QImage::Format_RGB32)
        image = QImage(size, QImage::Format_RGB32);
    return !image.isNull();
}

} // namespace

void composePresentation(const QImage& picture, QSize boxSize, QImage& target)
{
    const QSize box = boxSize.expandedTo(QSize(0, 0));
    if (fitTo(target, box))
        compose(picture, target, placeIn(picture.size(), box), false);
}

void PresentationBitmap::compose(const QImage& picture, QSize boxSize)
{
    const QSize box = boxSize.expandedTo(QSize(0, 0));
    const bool sameBox = image_.size() == box && !image_.isNull();
    if (!fitTo(image_, box)) {
        place_ = changed_ = QRect();
        return;
    }
    const QRect place = placeIn(picture.size(), box);
    const bool marginsWhite = sameBox && !place_.isNull() && place_ == place;
    tavorlin::compose(picture, image_, place, marginsWhite);
    place_ = place;
    changed_ = marginsWhite ? place : image_.rect();
}

void PresentationBitmap::copyFrom(const PresentationBitmap& other, const QRegion& clip)
{
    if (image_.size() != other.image_.size()) {
        // Only reached when the box changed size under a partial repaint.
        resize(other.image_.size());
        place_ = QRect();
    }
    if (image_.isNull())
        return;
    if (place_ != other.place_)
        place_ = QRect();
    uchar* const target = image_.bits();
    const uchar* const source = other.image_.constBits();
    const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
    for (const QRect& area : clip) {
        const QRect rect = area & image_.rect();
        if (rect.isEmpty())
            continue;
        const auto offset = static_cast<std::size_t>(rect.left()) * sizeof(QRgb);
        const auto bytes = static_cast<std::size_t>(rect.width()) * sizeof(QRgb);
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto at = static_cast<std::size_t>(y) * stride + offset;
            std::memcpy(target + at, source + at, bytes);
        }
    }
    changed_ = clip.boundingRect() & image_.rect();
}

void PresentationBitmap::resize(QSize size)
{
    size = size.expandedTo(QSize(0, 0));
    if (image_.size() == size && !image_.isNull())
        return;
    QImage next(size, QImage::Format_RGB32);
    if (next.isNull()) {
        image_ = QImage();
        place_ = changed_ = QRect();
        return;
    }
    const QRect kept = next.rect() & image_.rect();
    for (int y = 0; y < next.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(next.scanLine(y));
        int from = 0;
        if (y < kept.height()) {
            const auto* old = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
            std::copy(old, old + kept.width(), row);
            from = kept.width();
        }
        std::fill(row + from, row + next.width(), White);
    }
    image_ = std::move(next);
    place_ = QRect();
    changed_ = image_.rect();
}

} // namespace tavorlin
