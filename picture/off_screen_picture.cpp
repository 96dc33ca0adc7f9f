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
TAVORLIN_VECTOR_FUNCTION(void, copyPixels, (const Pixel* from, Pixel* to, std::size_t count),
                         (from, to, count))
{
#if defined(__wasm_bulk_memory__)
    std::memcpy(to, from, count * sizeof(Pixel));
#else
    for (std::size_t i = 0; i < count; ++i)
        to[i] = from[i];
#endif
}

// The most rows one block copy of the tiling takes. In WebAssembly each copy
// is a call into the engine, so long blocks pay; natively the copy loop is no
// faster for them, and copies a row at a time.
#if defined(__wasm__)
constexpr std::int32_t MaxBlockRows = 16;
#else
constexpr std::int32_t MaxBlockRows = 1;
#endif

} // namespace

bool OffScreenPicture::resize(int width, int height, bool keepContent)
{
    if (image_.width() == width && image_.height() == height && !image_.isNull())
        return true;
    if (keepContent)
        flush();

    PixelImage next(width, height);
    if (next.isNull())
        return false;
    // A new picture's tiling most often goes straight into the presentation,
    // and this bitmap is never read: its white is written when it is.
    unwritten_ = !keepContent;
    if (keepContent)
        next.fill(toPixel(brush_));
    if (keepContent && !image_.isNull()) {
        const int rows = std::min(height, image_.height());
        const auto count = static_cast<std::size_t>(std::min(width, image_.width()));
        for (int y = 0; y < rows; ++y)
            std::copy_n(image_.row(y), count, next.row(y));
    }
    image_ = std::move(next);
    pending_ = false;
    return true;
}

void OffScreenPicture::drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right,
                                     std::int32_t bottom)
{
    if (right <= left || bottom <= top)
        return;
    flush();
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
    tiling_ = tiles;
    pending_ = !image_.isNull();
}

void OffScreenPicture::flush() const
{
    if (unwritten_) {
        unwritten_ = false;
        image_.fill(toPixel(White));
    }
    if (pending_) {
        pending_ = false;
        painter_.paint(tiling_, image_.size(), image_, 0, 0);
    }
}

void OffScreenPicture::paintInto(PixelImage& target, int dx, int dy) const
{
    if (pending_) {
        painter_.paint(tiling_, image_.size(), target, dx, dy);
        return;
    }
    flush();
    const Rect place = Rect::withSize(dx, dy, image_.size()).intersected(target.rect());
    for (int y = place.top; y < place.bottom; ++y)
        std::copy_n(image_.row(y - dy) + (place.left - dx), place.width(), target.row(y) + place.left);
}

void TilingPainter::paint(const std::vector<Tile>& tiles, Size size, PixelImage& target, int dx, int dy)
{
    // The part of the picture that lands inside the target.
    const Rect shown = Rect::withSize(0, 0, size).intersected(Rect::withSize(-dx, -dy, target.size()));
    if (shown.isEmpty())
        return;

    // Below its first row, a row is the row above except where a tile's
    // second row begins its fill or its bottom row closes it; a tile's top row
    // is the bottom row of the tiles above it, ink either way. So every row
    // after the first is a copy of the one above with those few spans painted
    // over it.
    const Pixel ink = toPixel(OutlineColour);
    rowChanges_.assign(static_cast<std::size_t>(shown.height()), -1);
    changes_.clear();
    const auto change = [&](std::int32_t y, const Tile& tile, Pixel fill, bool framed) {
        if (y <= shown.top || y >= shown.bottom)
            return;
        const auto row = static_cast<std::size_t>(y - shown.top);
        changes_.push_back({tile.left, tile.right, fill, framed, rowChanges_[row]});
        rowChanges_[row] = static_cast<std::int32_t>(changes_.size() - 1);
    };
    // Writes [left, right) of a row in `fill`, with ink on the tile's own
    // edges where framed, as far as the part shown reaches.
    const auto span = [&](Pixel* row, std::int32_t left, std::int32_t right, Pixel fill, bool framed) {
        const std::int32_t x0 = std::max(left, shown.left);
        const std::int32_t x1 = std::min(right, shown.right);
        if (x1 <= x0)
            return;
        fillPixels(row + x0, static_cast<std::size_t>(x1 - x0), fill);
        if (framed) {
            if (x0 == left)
                row[x0] = ink;
            if (x1 == right)
                row[x1 - 1] = ink;
        }
    };

    // The first row shown, from every tile it crosses.
    Pixel* const first = target.row(shown.top + dy) + dx;
    for (const Tile& tile : tiles) {
        if (tile.top > shown.top || tile.bottom <= shown.top)
            continue;
        const bool edge = shown.top == tile.top || shown.top == tile.bottom - 1;
        span(first, tile.left, tile.right, edge ? ink : toPixel(tile.colour), !edge);
    }
    for (const Tile& tile : tiles) {
        if (tile.bottom - tile.top >= 3)
            change(tile.top + 1, tile, toPixel(tile.colour), true);
        if (tile.bottom - tile.top >= 2)
            change(tile.bottom - 1, tile, ink, false);
    }

    // Where rows lie back to back (the picture spans the target's width),
    // rows that repeat the row above are copied as blocks of the rows just
    // written, which double up to MaxBlockRows. A changed row is copied
    // with the block before it, then its spans are painted over it.
    const std::ptrdiff_t stride = target.stride();
    const auto width = static_cast<std::size_t>(shown.width());
    const bool wholeRows = shown.width() == stride;
    const auto rowAt = [&](std::int32_t y) { return first + (y - shown.top) * stride; };
    std::int32_t sameFrom = shown.top; // rows from here to the last one written are alike
    for (std::int32_t y = shown.top + 1; y < shown.bottom;) {
        std::int32_t changed = y;
        while (changed < shown.bottom && rowChanges_[static_cast<std::size_t>(changed - shown.top)] < 0)
            ++changed;
        const std::int32_t last = std::min(changed, shown.bottom - 1);
        while (y <= last) {
            const std::int32_t rows = wholeRows ? std::min({y - sameFrom, last + 1 - y, MaxBlockRows}) : 1;
            copyPixels(rowAt(y - rows) + shown.left, rowAt(y) + shown.left,
                       width * static_cast<std::size_t>(rows));
            y += rows;
        }
        if (changed < shown.bottom) {
            Pixel* const row = rowAt(changed);
            for (std::int32_t at = rowChanges_[static_cast<std::size_t>(changed - shown.top)]; at >= 0;) {
                const RowChange& c = changes_[static_cast<std::size_t>(at)];
                span(row, c.left, c.right, c.fill, c.framed);
                at = c.next;
            }
            sameFrom = changed;
        }
    }
}

} // namespace tavorlin
