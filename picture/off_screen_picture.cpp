#include "off_screen_picture.h"

#include <algorithm>

namespace tavorlin {

namespace {

// Filling rows is nearly all of a generation's time, so on x86-64 it gets an
// AVX2 variant chosen at load time; the baseline target only has SSE2.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void fillRow(QRgb* first, QRgb* last, QRgb value)
{
    std::fill(first, last, value);
}

} // namespace

bool OffScreenPicture::resize(int width, int height, bool keepContent)
{
    if (image_.width() == width && image_.height() == height && !image_.isNull())
        return true;

    QImage next(width, height, QImage::Format_RGB32);
    if (next.isNull())
        return false;
    next.fill(keepContent ? toPixel(brush_) : toPixel(clWhite));
    if (keepContent && !image_.isNull()) {
        const int rows = std::min(height, image_.height());
        const auto bytes = static_cast<std::size_t>(std::min(width, image_.width())) * sizeof(QRgb);
        for (int y = 0; y < rows; ++y)
            std::copy_n(image_.constScanLine(y), bytes, next.scanLine(y));
    }
    image_ = std::move(next);
    return true;
}

void OffScreenPicture::drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                                     std::int32_t bottom)
{
    if (right <= left || bottom <= top)
        return;
    const std::int32_t x0 = std::max(left, 0);
    const std::int32_t x1 = std::min(right, image_.width());
    const std::int32_t y0 = std::max(top, 0);
    const std::int32_t y1 = std::min(bottom, image_.height());
    if (x1 <= x0 || y1 <= y0)
        return;

    const QRgb ink = toPixel(clBlack);
    const QRgb fill = toPixel(brush_);
    const bool leftEdge = x0 == left;
    const bool rightEdge = x1 == right;
    // scanLine() would check for sharing on every row; once is enough.
    uchar* const bits = image_.bits();
    const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
    for (std::int32_t y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + static_cast<std::size_t>(y) * stride);
        if (y == top || y == bottom - 1) {
            fillRow(row + x0, row + x1, ink);
            continue;
        }
        fillRow(row + x0, row + x1, fill);
        if (leftEdge)
            row[left] = ink;
        if (rightEdge)
            row[right - 1] = ink;
    }
}

} // namespace tavorlin
