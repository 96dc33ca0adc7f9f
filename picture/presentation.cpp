// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Composing the presentation bitmap, rewriting only what may have changed.

#include "presentation.h"

#include "off_screen_picture.h"

#include <algorithm>
#include <cstring>

namespace tavorlin {

namespace {

// The margins, as an image pixel; named apart from the colour White.
constexpr Pixel WhitePixel = 0xffffffffu;

// A negative side counts as zero, so a box of -3 by 10 is handled as 0 by 10.
Size nonNegative(Size size) { return Size{std::max(size.width, 0), std::max(size.height, 0)}; }

// The picture's place in the box, cut to the box.
Rect placeIn(Size picture, Size box)
{
    // Box 10 and picture 7 give 1, so one white column on the left and two on the right; box 7 and
    // picture 10 give -1, which crops one column on the left and two on the right.
    const int dx = (box.width - picture.width) / 2;
    const int dy = (box.height - picture.height) / 2;
    return Rect::withSize(dx, dy, picture).intersected(Rect::withSize(0, 0, box));
}

// The white around `place` in `target`, which has the box's size.
void whiten(PixelImage& target, const Rect& place)
{
    const int boxW = target.width();
    for (int y = 0; y < target.height(); ++y) {
        Pixel* const row = target.row(y);
        // An empty place is Rect{} with bottom 0, so every row ends up here and the whole target
        // turns white.
        if (y < place.top || y >= place.bottom) {
            fillPixels(row, static_cast<std::size_t>(boxW), WhitePixel);
            continue;
        }
        // Both counts rely on `place` being cut to the target: a negative one would wrap to a huge
        // std::size_t.
        fillPixels(row, static_cast<std::size_t>(place.left), WhitePixel);
        fillPixels(row + place.right, static_cast<std::size_t>(boxW - place.right), WhitePixel);
    }
}

// The offsets of a picture centred in a box, truncated toward zero.
int offset(int box, int picture) { return (box - picture) / 2; }

// Writes the picture into `target` (already of the box's size) and, unless
// they are white already, the margins around `place`.
void compose(const PixelImage& picture, PixelImage& target, const Rect& place, bool marginsWhite)
{
    if (!marginsWhite)
        whiten(target, place);
    // Worked out again from the sizes, because `place` has been cut to the box and no longer shows
    // a negative offset.
    const int dx = offset(target.width(), picture.width());
    const int dy = offset(target.height(), picture.height());
    for (int y = place.top; y < place.bottom; ++y) {
        const Pixel* const src = picture.row(y - dy);
        // With box 7 and picture 10, dx is -1 and `place` spans 0 to 7, so picture columns 1 to 7
        // are copied.
        std::copy(src + (place.left - dx), src + (place.right - dx), target.row(y) + place.left);
    }
}

// An image that already fits keeps its storage and its old pixels; on false the image is null and
// callers must not write to it.
bool fitTo(PixelImage& image, Size size)
{
    if (image.size() != size || image.isNull())
        image = PixelImage(size);
    return !image.isNull();
}

} // namespace

void composePresentation(const PixelImage& picture, Size boxSize, PixelImage& target)
{
    const Size box = nonNegative(boxSize);
    if (fitTo(target, box))
        compose(picture, target, placeIn(picture.size(), box), false);
}

template <typename Paint>
void PresentationBitmap::composeWith(Size pictureSize, Size boxSize, const Paint& paint)
{
    const Size box = nonNegative(boxSize);
    // Has to be read before fitTo(), which may replace the bitmap and with it the white margins.
    const bool sameBox = image_.size() == box && !image_.isNull();
    // The new picture covers all that a waiting one would have painted.
    waits_ = false;
    if (!fitTo(image_, box)) {
        place_ = changed_ = Rect{};
        return;
    }
    const Rect place = placeIn(pictureSize, box);
    // The old margins serve again only if the picture lands on exactly the same rectangle: a 40 by
    // 40 picture in a 100 by 100 box lies at 30 to 70 both times, so the second one rewrites just
    // that square.
    const bool marginsWhite = sameBox && !place_.isEmpty() && place_ == place;
    paint(image_, place, marginsWhite);
    place_ = place;
    changed_ = marginsWhite ? place : image_.rect();
}

void PresentationBitmap::compose(const PixelImage& picture, Size boxSize)
{
    composeWith(picture.size(), boxSize, [&](PixelImage& target, const Rect& place, bool marginsWhite) {
        // Qualified because the member functions of the same name hide the free one here.
        tavorlin::compose(picture, target, place, marginsWhite);
    });
}

void PresentationBitmap::compose(const OffScreenPicture& picture, Size boxSize)
{
    composeWith(Size{picture.width(), picture.height()}, boxSize,
                [&](PixelImage& target, const Rect& place, bool marginsWhite) {
                    // The margins are written now even if the tiles wait, so flush() has only the
                    // tiles left to paint and the next composeWith() can rely on the white.
                    if (!marginsWhite)
                        whiten(target, place);
                    const int dx = offset(target.width(), picture.width());
                    const int dy = offset(target.height(), picture.height());
                    const std::vector<Tile>* tiles = picture.waitingTiling();
                    if (!tiles) {
                        picture.paintInto(target, dx, dy);
                        return;
                    }
                    // Copied, so that a later flush() does not depend on the picture's own list.
                    waiting_.tiles.assign(tiles->begin(), tiles->end());
                    waiting_.dx = dx;
                    waiting_.dy = dy;
                    waiting_.picture = Size{picture.width(), picture.height()};
                    waits_ = true;
                });
}

void PresentationBitmap::flush() const
{
    if (!waits_)
        return;
    // Cleared so that the next read does not paint the same tiling over the bitmap again.
    waits_ = false;
    painter_.paint(waiting_.tiles, waiting_.picture, image_, waiting_.dx, waiting_.dy);
}

void PresentationBitmap::fillsFor(const Region& area, std::vector<Fill>& fills) const
{
    fills.clear();
    // Dropping empty rectangles here lets the code below pass strips and insides that may have no
    // extent.
    const auto add = [&](const Rect& place, Colour colour) {
        if (!place.isEmpty())
            fills.push_back({place, colour});
    };
    for (const Rect& wanted : area) {
        const Rect part = wanted.intersected(image_.rect());
        if (!waits_) {
            const auto bytes = static_cast<std::size_t>(part.width()) * sizeof(Pixel);
            // A band grows while the next row equals its first one within the part's columns: if
            // rows 4 to 6 agree and row 7 differs, the band is 4 to 7. One row then stands for all
            // of them when the runs are cut.
            for (int top = part.top, bottom = top; top < part.bottom; top = bottom) {
                const Pixel* const row = image_.row(top);
                while (++bottom < part.bottom &&
                       std::memcmp(image_.row(bottom) + part.left, row + part.left, bytes) == 0) {
                }
                for (int left = part.left, right = left; left < part.right; left = right) {
                    while (++right < part.right && row[right] == row[left]) {
                    }
                    add(Rect{left, top, right, bottom},
                        rgb(pixelRed(row[left]), pixelGreen(row[left]), pixelBlue(row[left])));
                }
            }
            continue;
        }
        const Rect inside = part.intersected(place_);
        if (inside.isEmpty()) {
            add(part, White);
            continue;
        }
        // The strips above and below take the part's full width, those at the sides only the
        // height of `inside`, so the four do not overlap.
        add(Rect{part.left, part.top, part.right, inside.top}, White);
        add(Rect{part.left, inside.bottom, part.right, part.bottom}, White);
        add(Rect{part.left, inside.top, inside.left, inside.bottom}, White);
        add(Rect{inside.right, inside.top, part.right, inside.bottom}, White);
        add(inside, OutlineColour);
        // Sorting starts here, since the ink must stay ahead of the insides that are filled over
        // it.
        const std::size_t insides = fills.size();
        // Each side moves in by one, leaving the ink visible as the outline: a tile from 0 to 10
        // with dx 30 fills columns 31 to 38, and one two pixels wide fills nothing.
        for (const Tile& tile : waiting_.tiles)
            add(Rect{tile.left + waiting_.dx + 1, tile.top + waiting_.dy + 1, tile.right + waiting_.dx - 1,
                     tile.bottom + waiting_.dy - 1}
                    .intersected(inside),
                tile.colour);
        // The insides never overlap, so they may come in any order. By
        // colour, a toolkit that sets its colour only where it changes sets
        // it once for each colour the picture has (a table's few, white).
        // At most a hundred: sorted by insertion, in few instructions.
        for (std::size_t next = insides + 1; next < fills.size(); ++next) {
            // Held as a copy, because the shifting overwrites its slot.
            const Fill moving = fills[next];
            std::size_t at = next;
            for (; at > insides && fills[at - 1].colour > moving.colour; --at)
                fills[at] = fills[at - 1];
            fills[at] = moving;
        }
    }
}

void PresentationBitmap::copyFrom(const PresentationBitmap& other, const Region& clip)
{
    // A tiling left waiting would be painted later, over the pixels copied here.
    flush();
    const PixelImage& from = other.image();
    if (image_.size() != other.image_.size()) {
        // Only reached when the box changed size under a partial repaint.
        resize(other.image_.size());
        place_ = Rect{};
    }
    if (image_.isNull())
        return;
    // With different places the bitmap becomes a mix of two pictures, so its margins are no longer
    // known to be white; with equal places, white is copied onto white.
    if (place_ != other.place_)
        place_ = Rect{};
    for (const Rect& area : clip) {
        const Rect rect = area.intersected(image_.rect());
        if (rect.isEmpty())
            continue;
        const auto count = static_cast<std::size_t>(rect.width());
        for (int y = rect.top; y < rect.bottom; ++y)
            std::memcpy(image_.row(y) + rect.left, from.row(y) + rect.left, count * sizeof(Pixel));
    }
    // The bounds may take in pixels between the clip's rectangles that were not written.
    changed_ = clip.boundingRect().intersected(image_.rect());
}

void PresentationBitmap::resize(Size size)
{
    size = nonNegative(size);
    if (image_.size() == size && !image_.isNull())
        return;
    // The old pixels are about to be copied, so the tiling has to be in them first.
    flush();
    PixelImage next(size);
    if (next.isNull()) {
        image_ = PixelImage();
        place_ = changed_ = Rect{};
        return;
    }
    const Rect kept = next.rect().intersected(image_.rect());
    for (int y = 0; y < next.height(); ++y) {
        Pixel* const row = next.row(y);
        // Where the white starts: growing from 80 to 100 columns copies 80 and whitens 20, while a
        // row below the kept part is white from 0.
        int from = 0;
        if (y < kept.height()) {
            const Pixel* const old = image_.row(y);
            std::copy(old, old + kept.width(), row);
            from = kept.width();
        }
        fillPixels(row + from, static_cast<std::size_t>(next.width() - from), WhitePixel);
    }
    image_ = std::move(next);
    // The kept pixels sit at the top-left, not centred, so the next composeWith() has to write the
    // margins again.
    place_ = Rect{};
    changed_ = image_.rect();
}

} // namespace tavorlin
