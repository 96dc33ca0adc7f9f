// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The repeat rule for the platform's reports, on the picture core's regions.

#include "paint_reports.h"

namespace tavorlin {

namespace {

bool coversAll(const Region& region, const Region& part)
{
    for (const Rect& rect : part)
        if (!region.covers(rect))
            return false;
    return true;
}

} // namespace

void PaintReports::painted(const Region& clip)
{
    lastPaint_ = clip;
    otherWindowSince_ = false;
}

void PaintReports::shownOutsidePaint() { lastPaint_ = Region(); }

void PaintReports::otherWindowActive() { otherWindowSince_ = true; }

Region PaintReports::toRepaint(const Region& part, Size box) const
{
    const Rect whole = Rect::withSize(0, 0, box);
    Region clip;
    for (const Rect& rect : part)
        clip.add(rect.intersected(whole));
    if (clip.isEmpty())
        return clip;
    const bool repeat =
        clip.covers(whole) ? lastPaint_.covers(whole) : !otherWindowSince_ && coversAll(lastPaint_, clip);
    return repeat ? Region() : clip;
}

} // namespace tavorlin
