// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The bounds of a clip, and whether it covers an area.

#include "region.h"

#include <algorithm>
#include <utility>

namespace tavorlin {

Rect Region::boundingRect() const
{
    Rect bound;
    for (const Rect& rect : rects_)
        bound = bound.united(rect);
    return bound;
}

bool Region::covers(const Rect& area) const
{
    if (area.isEmpty())
        return true;
    // Between two neighbouring horizontal edges every rectangle spans the
    // whole band or none of it, so each band is one interval question.
    std::vector<int> edges{area.top, area.bottom};
    for (const Rect& rect : rects_)
        for (const int y : {rect.top, rect.bottom})
            if (y > area.top && y < area.bottom)
                edges.push_back(y);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<std::pair<int, int>> spans;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int y = edges[band];
        spans.clear();
        for (const Rect& rect : rects_)
            if (rect.top <= y && y < rect.bottom && rect.left < area.right && rect.right > area.left)
                spans.emplace_back(rect.left, rect.right);
        std::sort(spans.begin(), spans.end());
        int reached = area.left;
        for (const auto& [from, to] : spans) {
            if (from > reached)
                break;
            reached = std::max(reached, to);
        }
        if (reached < area.right)
            return false;
    }
    return true;
}

} // namespace tavorlin
