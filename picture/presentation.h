// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// A finished picture centred on white in a bitmap of the paint box's size.

#include "pixel_image.h"
#include "rect.h"
#include "region.h"
#include "size.h"

namespace tavorlin {

class OffScreenPicture;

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
    // The same, with a picture that paints its tiling straight into this
    // bitmap where it has one waiting (OffScreenPicture::paintInto), so the
    // pixels are written once.
    void compose(const OffScreenPicture& picture, Size boxSize);

    // Copies `other`'s pixels inside `clip` over this bitmap's; what lies
    // outside keeps its pixels.
    void copyFrom(const PresentationBitmap& other, const Region& clip);

    // Brings the bitmap to `size`: the part that still fits stays at the
    // top-left and the rest is white.
    void resize(Size size);

    const PixelImage& image() const { return image_; }
    // Where the last change wrote: all of the bitmap, or only the picture's
    // place when the margins were white already.
    Rect changed() const { return changed_; }

private:
    // Brings the bitmap to the box's size and has `paint(image, place,
    // marginsWhite)` write the picture at `place` and, unless they are white
    // already, the margins.
    template <typename Paint>
    void composeWith(Size pictureSize, Size boxSize, const Paint& paint);

    PixelImage image_;
    // The picture's pixels; white everywhere else. Empty: not known (a known
    // place is never empty, since a centred picture always meets its box).
    Rect place_;
    Rect changed_;
};

} // namespace tavorlin
