// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Which of the platform's reports of a part of the window to be shown again are paint requests.

#include "region.h"
#include "size.h"

namespace tavorlin {

// A platform that keeps its own copy of the window reports, after mapping,
// resizing, activating or uncovering it, a part of the window to be shown
// again, and would put back its copy without asking the paint box. Every
// paint request makes a new picture, so a report becomes one only when the
// part may show something else than the last paint request drew. A toolkit
// that hears of such reports feeds this the facts as they come and asks it
// about each report.
class PaintReports {
public:
    // A paint request of the paint box drew `clip`.
    void painted(const Region& clip);
    // A picture went on screen outside any paint request: no report repeats a paint any more.
    void shownOutsidePaint();
    // Another window became active, and may have hidden a part of the box since.
    void otherWindowActive();

    // The part of a box of `box` pixels to repaint for a report of `part`, in
    // the box's own pixels; empty when the report only repeats the last paint.
    // A report of the whole box repeats the last paint when that drew all of
    // it. A report of a part of it (such as the part a resize added) repeats
    // the last paint when that drew the part and no other window was active
    // since.
    Region toRepaint(const Region& part, Size box) const;

private:
    // Where the last paint request drew, while nothing else went on screen since.
    Region lastPaint_;
    bool otherWindowSince_ = false;
};

} // namespace tavorlin
