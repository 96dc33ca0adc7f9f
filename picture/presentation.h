// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

namespace tavorlin {

// Lays `picture` centred on a white bitmap of `boxSize` into `target`, reusing
// its storage when the size already fits. Offsets are (box - picture) / 2,
// truncated toward zero, so a larger picture is cropped evenly and an odd
// difference puts the extra pixel on the right or lower side.
void composePresentation(const QImage& picture, QSize boxSize, QImage& target);

// A presentation bitmap that is kept from one picture to the next. It knows
// where its picture lies and that all around it is white, so the next picture
// of the same size in a box of the same size rewrites only its own pixels.
class PresentationBitmap {
public:
    // The same pixels as composePresentation() gives.
    void compose(const QImage& picture, QSize boxSize);

    // Copies `other`'s pixels inside `clip` over this bitmap's; what lies
    // outside keeps its pixels.
    void copyFrom(const PresentationBitmap& other, const QRegion& clip);

    // Brings the bitmap to `size`: the part that still fits stays at the
    // top-left and the rest is white.
    void resize(QSize size);

    const QImage& image() const { return image_; }
    // Where the last change wrote: all of the bitmap, or only the picture's
    // place when the margins were white already.
    QRect changed() const { return changed_; }

private:
    QImage image_;
    QRect place_; // the picture's pixels; white everywhere else. Null: not known.
    QRect changed_;
};

} // namespace tavorlin
