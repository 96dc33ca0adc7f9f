// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// A finished picture centred on white in a bitmap of the paint box's size.

#include "off_screen_picture.h"
#include "pixel_image.h"
#include "rect.h"
#include "region.h"
#include "size.h"

#include <vector>

namespace tavorlin {

// A rectangle of one colour, as a toolkit that fills rectangles draws it.
struct Fill {
    Rect place;
    Colour colour;
};

// Lays `picture` centred on a white bitmap of `boxSize` into `target`, reusing
// its storage when the size already fits. Offsets are (box - picture) / 2,
// truncated toward zero, so a larger picture is cropped evenly and an odd
// difference puts the extra pixel on the right or lower side.
void composePresentation(const PixelImage& picture, Size boxSize, PixelImage& target);

// A presentation bitmap that is kept from one picture to the next. It knows
// where its picture lies and that all around it is white, so the next picture
// of the same size in a box of the same size rewrites only its own pixels.
class PresentationBitmap {
public:
    // The same pixels as composePresentation() gives.
    void compose(const PixelImage& picture, Size boxSize);
    // The same, with a picture whose tiling, where it has one waiting, waits
    // here in turn: it is painted straight into this bitmap when the bitmap
    // is first read, so the pixels are written once, and a toolkit that
    // draws rectangles itself can fill its rectangles instead (fillsFor()).
    void compose(const OffScreenPicture& picture, Size boxSize);

    // A tiling that waits to be painted: the bitmap is white but for the
    // tiles, each painted as OffScreenPicture::drawRectangle() paints it with
    // the picture's top-left pixel at (dx, dy), as far as they fall inside
    // the picture's part of the bitmap.
    struct WaitingTiling {
        std::vector<Tile> tiles;
        int dx = 0;
        int dy = 0;
        Size picture;
    };
    // The tiling that waits, or nullptr when image() holds every pixel.
    const WaitingTiling* waiting() const { return waits_ ? &waiting_ : nullptr; }
    // The rectangles that, filled in order, give `area` of image(), into
    // `fills` (emptied first), without painting a tiling that waits: white
    // around the picture's place, ink over it and each tile's inside over
    // that, the insides by colour; for a bitmap without one, a rectangle for
    // each run of one colour along each band of rows that repeat the row
    // above.
    void fillsFor(const Region& area, std::vector<Fill>& fills) const;

    // Copies `other`'s pixels inside `clip` over this bitmap's; what lies
    // outside keeps its pixels.
    void copyFrom(const PresentationBitmap& other, const Region& clip);

    // Brings the bitmap to `size`: the part that still fits stays at the
    // top-left and the rest is white.
    void resize(Size size);

    // The same as image()'s, without painting a tiling that waits.
    bool isNull() const { return image_.isNull(); }
    Size size() const { return image_.size(); }
    const PixelImage& image() const
    {
        flush();
        return image_;
    }
    // Where the last change wrote: all of the bitmap, or only the picture's
    // place when the margins were white already.
    Rect changed() const { return changed_; }

private:
    // Brings the bitmap to the box's size and has `paint(image, place,
    // marginsWhite)` write the picture at `place` and, unless they are white
    // already, the margins.
    template <typename Paint>
    void composeWith(Size pictureSize, Size boxSize, const Paint& paint);

    // Paints the tiling that waits.
    void flush() const;

    // Painted only when read, hence mutable: a reader always sees the picture.
    mutable PixelImage image_;
    WaitingTiling waiting_;
    mutable bool waits_ = false;
    mutable TilingPainter painter_;
    // The picture's pixels; white everywhere else. Empty: not known (a known
    // place is never empty, since a centred picture always meets its box).
    Rect place_;
    Rect changed_;
};

} // namespace tavorlin
