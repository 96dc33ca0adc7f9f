// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Painting rectangles into the off-screen picture, one by one or as a whole tiling.

#include "off_screen_picture.h"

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
// than plain wide stores; x86-64 gets AVX variants chosen at load time. In
// WebAssembly memcpy is the engine's own block copy, faster than any loop.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__ELF__) && !defined(__SANITIZE_ADDRESS__)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void copyRow(const Pixel* from, Pixel* to, std::size_t count)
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

    // A row differs from the one above only at a tile's top two rows and at
    // its bottom row.
    std::vector<char> fresh(static_cast<std::size_t>(height), 0);
    fresh[0] = 1;
    std::vector<const Tile*> byTop;
    byTop.reserve(tiles.size());
    for (const Tile& tile : tiles) {
        if (tile.right <= tile.left || tile.bottom <= tile.top)
            continue;
        byTop.push_back(&tile);
        for (const std::int32_t y : {tile.top, tile.top + 1, tile.bottom - 1})
            if (y >= 0 && y < height)
                fresh[static_cast<std::size_t>(y)] = 1;
    }
    std::sort(byTop.begin(), byTop.end(), [](const Tile* a, const Tile* b) { return a->top < b->top; });

    const Pixel ink = toPixel(OutlineColour);
    Pixel* const bits = image_.bits();
    const std::ptrdiff_t stride = image_.stride();
    std::vector<const Tile*> active;
    std::size_t next = 0;
    for (std::int32_t y = 0; y < height; ++y) {
        Pixel* const row = bits + static_cast<std::ptrdiff_t>(y) * stride;
        if (!fresh[static_cast<std::size_t>(y)]) {
            copyRow(row - stride, row, static_cast<std::size_t>(width));
            continue;
        }
        // Tiles start and end only on fresh rows.
        std::erase_if(active, [y](const Tile* tile) { return tile->bottom <= y; });
        while (next < byTop.size() && byTop[next]->top <= y)
            active.push_back(byTop[next++]);

        for (const Tile* tile : active) {
            const std::int32_t x0 = std::max(tile->left, 0);
            const std::int32_t x1 = std::min(tile->right, width);
            if (x1 <= x0)
                continue;
            if (y == tile->top || y == tile->bottom - 1) {
                fillRow(row + x0, row + x1, ink);
                continue;
            }
            fillRow(row + x0, row + x1, toPixel(tile->colour));
            if (x0 == tile->left)
                row[x0] = ink;
            if (x1 == tile->right)
                row[x1 - 1] = ink;
        }
    }
}

} // namespace tavorlin
