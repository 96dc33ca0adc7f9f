// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Painting rectangles into the off-screen picture, one by one or as a whole tiling.

#include "off_screen_picture.h"

#include "vector_clones.h"

#include <algorithm>
#include <cstring>

namespace tavorlin {

namespace {

void fillRow(Pixel* first, Pixel* last, Pixel value)
{
    fillPixels(first, static_cast<std::size_t>(last - first), value);
}

// Copies of rows make up most of the final paint. The C library's memcpy takes
// the string-move instruction for rows of this length, which is slower here
// than plain wide stores. In WebAssembly memcpy is the engine's own block
// copy, faster than any loop.
TAVORLIN_VECTOR_FUNCTION(void, copyRow, (const Pixel* from, Pixel* to, std::size_t count), (from, to, count))
{
#if defined(__wasm_bulk_memory__)
    std::memcpy(to, from, count * sizeof(Pixel));
#else
    for (std::size_t i = 0; i < count; ++i)
        to[i] = from[i];
#endif
}

} // namespace

bool OffScreenPicture::resize(int width, int height, bool keepContent)
{
    if (image_.width() == width && image_.height() == height && !image_.isNull())
        return true;

    PixelImage next(width, height);
    if (next.isNull())
        return false;
    next.fill(keepContent ? toPixel(brush_) : toPixel(White));
    if (keepContent && !image_.isNull()) {
        const int rows = std::min(height, image_.height());
        const auto count = static_cast<std::size_t>(std::min(width, image_.width()));
        for (int y = 0; y < rows; ++y)
            std::copy_n(image_.row(y), count, next.row(y));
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

    const Pixel ink = toPixel(OutlineColour);
    const Pixel fill = toPixel(brush_);
    const bool leftEdge = x0 == left;
    const bool rightEdge = x1 == right;
    for (std::int32_t y = y0; y < y1; ++y) {
        Pixel* const row = image_.row(y);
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

void OffScreenPicture::paintTiling(const std::vector<Tile>& tiles)
{
    const int width = image_.width();
    const int height = image_.height();
    if (width <= 0 || height <= 0)
        return;

    // Below the top row, a row is the row above except where a tile's second
    // row begins its fill or its bottom row closes it; a tile's top row is
    // the bottom row of the tiles above it, ink either way. So every row is a
    // copy of the one above with those few spans painted over it.
    const Pixel ink = toPixel(OutlineColour);
    rowChanges_.assign(static_cast<std::size_t>(height), -1);
    changes_.clear();
    const auto change = [&](std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel fill, bool framed) {
        if (y <= 0 || y >= height || x1 <= x0)
            return;
        changes_.push_back({x0, x1, fill, framed, rowChanges_[static_cast<std::size_t>(y)]});
        rowChanges_[static_cast<std::size_t>(y)] = static_cast<std::int32_t>(changes_.size() - 1);
    };
    for (const Tile& tile : tiles) {
        const std::int32_t x0 = std::max(tile.left, 0);
        const std::int32_t x1 = std::min(tile.right, width);
        if (tile.bottom - tile.top >= 3)
            change(tile.top + 1, x0, x1, toPixel(tile.colour), true);
        if (tile.bottom - tile.top >= 2)
            change(tile.bottom - 1, x0, x1, ink, false);
    }

    Pixel* const bits = image_.bits();
    const std::ptrdiff_t stride = image_.stride();
    fillRow(bits, bits + width, ink);
    for (std::int32_t y = 1; y < height; ++y) {
        Pixel* const row = bits + static_cast<std::ptrdiff_t>(y) * stride;
        copyRow(row - stride, row, static_cast<std::size_t>(width));
        for (std::int32_t at = rowChanges_[static_cast<std::size_t>(y)]; at >= 0;) {
            const RowChange& c = changes_[static_cast<std::size_t>(at)];
            fillRow(row + c.left, row + c.right, c.fill);
            if (c.framed) {
                row[c.left] = ink;
                row[c.right - 1] = ink;
            }
            at = c.next;
        }
    }
}

} // namespace tavorlin
