// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// A clip made of rectangles.

#include "rect.h"

#include <vector>

namespace tavorlin {

// A clip: the union of a list of rectangles, which may overlap.
class Region {
public:
    Region() = default;
    Region(const Rect& rect) { add(rect); } // NOLINT: a rectangle is a region

    // Empty rectangles are left out.
    void add(const Rect& rect)
    {
        if (!rect.isEmpty())
            rects_.push_back(rect);
    }

    bool isEmpty() const { return rects_.empty(); }
    const std::vector<Rect>& rects() const { return rects_; }
    std::vector<Rect>::const_iterator begin() const { return rects_.begin(); }
    std::vector<Rect>::const_iterator end() const { return rects_.end(); }

    Rect boundingRect() const;
    // Whether every pixel of `area` lies in the region; an empty area always does.
    bool covers(const Rect& area) const;

private:
    std::vector<Rect> rects_;
};

} // namespace tavorlin
