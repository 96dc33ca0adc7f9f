// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Composing the presentation bitmap, rewriting only what may have changed.

#include "presentation.h"

#include <algorithm>
#include <cstring>

namespace tavorlin {

namespace {

// The margins, as an image pixel; named apart from the colour White.
constexpr Pixel WhitePixel = 0xffffffffu;

// A negative side becomes 0, so such a box is treated as empty and yields a null bitmap.
Size nonNegative(Size size) { return Size{std::max(size.width, 0), std::max(size.height, 0)}; }

// The picture's place in the box, cut to the box.
Rect placeIn(Size picture, Size box)
{
    // Negative when the picture is larger than the box: 1000 wide in 801 gives -199 / 2 = -99, and
    // the cut leaves columns 0 to 801.
    const int dx = (box.width - picture.width) / 2;
    const int dy = (box.height - picture.height) / 2;
    return Rect::withSize(dx, dy, picture).intersected(Rect::withSize(0, 0, box));
}

// Writes the picture into `target` (already of the box's size) and, unless
// they are white already, the margins around `place`.
void compose(const PixelImage& picture, PixelImage& target, const Rect& place, bool marginsWhite)
{
    const int boxW = target.width();
    const int boxH = target.height();
    // The offsets are worked out again, by the same formula as in placeIn, because a place cut to
    // the box no longer tells them. With dx = -99 and x0 = 0 the copy starts at picture column 99.
    const int dx = (boxW - picture.width()) / 2;
    const int dy = (boxH - picture.height()) / 2;
    const int x0 = place.left;
    const int x1 = place.right;
    const int y0 = place.top;
    const int y1 = place.bottom;
    for (int y = 0; y < boxH; ++y) {
        Pixel* const row = target.row(y);
        if (y < y0 || y >= y1) {
            if (!marginsWhite)
                std::fill(row, row + boxW, WhitePixel);
            continue;
        }
        if (!marginsWhite)
            std::fill(row, row + x0, WhitePixel);
        const Pixel* const src = picture.row(y - dy);
        std::copy(src + (x0 - dx), src + (x1 - dx), row + x0);
        if (!marginsWhite)
            std::fill(row + x1, row + boxW, WhitePixel);
    }
}

// Returns false for an empty size as well as for a failed allocation. A new image has
// uninitialised pixels, so the caller must then write all of it.
bool fitTo(PixelImage& image, Size size)
{
    if (image.size() != size || image.isNull())
        image = PixelImage(size);
    return !image.isNull();
}

} // namespace

void composePresentation(const PixelImage& picture, Size boxSize, PixelImage& target)
{
    // Nothing is known about what `target` held, so the margins are written every time.
    const Size box = nonNegative(boxSize);
    if (fitTo(target, box))
        compose(picture, target, placeIn(picture.size(), box), false);
}

void PresentationBitmap::compose(const PixelImage& picture, Size boxSize)
{
    const Size box = nonNegative(boxSize);
    // Has to be asked before fitTo, which replaces an image of another size and with it the white
    // margins.
    const bool sameBox = image_.size() == box && !image_.isNull();
    if (!fitTo(image_, box)) {
        place_ = changed_ = Rect{};
        return;
    }
    const Rect place = placeIn(picture.size(), box);
    // The place must match exactly: a smaller picture in the same box would leave the old one's
    // edges standing in the margin.
    const bool marginsWhite = sameBox && !place_.isEmpty() && place_ == place;
    // Qualified because the member of the same name hides the free function.
    tavorlin::compose(picture, image_, place, marginsWhite);
    place_ = place;
    changed_ = marginsWhite ? place : image_.rect();
}

void PresentationBitmap::copyFrom(const PresentationBitmap& other, const Region& clip)
{
    if (image_.size() != other.image_.size()) {
        // Only reached when the box changed size under a partial repaint.
        resize(other.image_.size());
        place_ = Rect{};
    }
    if (image_.isNull())
        return;
    // With different places, a partial copy can leave parts of two pictures here. Forgetting the
    // place makes the next compose() write the margins again.
    if (place_ != other.place_)
        place_ = Rect{};
    for (const Rect& area : clip) {
        const Rect rect = area.intersected(image_.rect());
        if (rect.isEmpty())
            continue;
        const auto count = static_cast<std::size_t>(rect.width());
        for (int y = rect.top; y < rect.bottom; ++y)
            std::memcpy(image_.row(y) + rect.left, other.image_.row(y) + rect.left, count * sizeof(Pixel));
    }
    // The bounding box may also take in pixels between the clip's rectangles that were not
    // written.
    changed_ = clip.boundingRect().intersected(image_.rect());
}

void PresentationBitmap::resize(Size size)
{
    size = nonNegative(size);
    if (image_.size() == size && !image_.isNull())
        return;
    // Built beside the old image, whose rows are still needed for copying. An empty size or a
    // failed allocation drops the old image too.
    PixelImage next(size);
    if (next.isNull()) {
        image_ = PixelImage();
        place_ = changed_ = Rect{};
        return;
    }
    const Rect kept = next.rect().intersected(image_.rect());
    for (int y = 0; y < next.height(); ++y) {
        Pixel* const row = next.row(y);
        // White starts at column 0 below the kept rows and after the kept pixels beside them:
        // growing from 100 to 120 wide copies 100 and whitens 20.
        int from = 0;
        if (y < kept.height()) {
            const Pixel* const old = image_.row(y);
            std::copy(old, old + kept.width(), row);
            from = kept.width();
        }
        std::fill(row + from, row + next.width(), WhitePixel);
    }
    image_ = std::move(next);
    // The kept picture is no longer known to be centred in the new size.
    place_ = Rect{};
    changed_ = image_.rect();
}

} // namespace tavorlin
