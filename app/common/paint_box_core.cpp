// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box's protocol: where a picture is composed, what is kept, what is shown.

#include "paint_box_core.h"

#include "front_end.h"

namespace tavorlin {

Size PaintBoxCore::surfaceSize() const { return frontEnd_.paintBoxSize(); }

PresentationBitmap* PaintBoxCore::presentationTarget()
{
    // Inside a partial repaint the old picture must stay outside the clip, so
    // the picture is composed elsewhere and copied through the clip.
    const Size size = surfaceSize();
    if (clip_ && !clip_->covers(Rect{0, 0, size.width, size.height}))
        return nullptr;
    return &shown_;
}

void PaintBoxCore::drawBitmap(const PresentationBitmap& bitmap)
{
    if (bitmap.isNull())
        return;
    ++presentations_;
    if (&bitmap != &shown_)
        shown_.copyFrom(bitmap, clip_ ? *clip_ : Region(Rect::withSize(0, 0, bitmap.size())));
    // Outside a paint request nothing else would show it: only what changed
    // goes to the screen. Inside one, the request's painting shows it.
    if (!clip_)
        frontEnd_.showPixels(shown_, Region(shown_.changed()));
}

void PaintBoxCore::fitBox()
{
    // No picture came since the box changed size: the old one stays where it
    // was, and the new part is white.
    shown_.resize(surfaceSize());
}

} // namespace tavorlin
