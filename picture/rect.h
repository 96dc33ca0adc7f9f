// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// A rectangle of pixels with half-open edges.

#include "size.h"

#include <algorithm>

namespace tavorlin {

// Covers left <= x < right, top <= y < bottom; empty when either side has no
// length.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr Rect withSize(int x, int y, int width, int height)
    {
        return Rect{x, y, x + width, y + height};
    }
    static constexpr Rect withSize(int x, int y, Size size)
    {
        return withSize(x, y, size.width, size.height);
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr Size size() const { return Size{width(), height()}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }

    // The common part; an empty one is always Rect{}, so emptiness compares equal.
    constexpr Rect intersected(const Rect& other) const
    {
        const Rect common{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom)};
        return common.isEmpty() ? Rect{} : common;
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    constexpr Rect united(const Rect& other) const
    {
        if (other.isEmpty())
            return isEmpty() ? Rect{} : *this;
        if (isEmpty())
            return other;
        return Rect{std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                    std::max(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

} // namespace tavorlin
