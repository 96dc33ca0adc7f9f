// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drawing_surface.h"
#include "id_rect.h"
#include "picture_generator.h"
#include "presentation.h"

#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavorlin::testing {

// A paint box stand-in that keeps every bitmap it is given.
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(QSize size) : size_(size) {}
    QSize surfaceSize() const override { return size_; }
    void drawBitmap(const PresentationBitmap& bitmap) override { shown.push_back(bitmap.image().copy()); }

    std::vector<QImage> shown;

private:
    QSize size_;
};

// Every pixel of the picture lies in exactly one rectangle, each record's
// derived fields match its edges, and record k is named k + 1.
inline void expectTiling(const PictureGenerator& gen, int width, int height)
{
    std::vector<int> cover(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::int64_t areaSum = 0;
    for (int k = 0; k < gen.RectCount; ++k) {
        const TIdRect& r = gen.Rects[static_cast<std::size_t>(k)];
        ASSERT_EQ(r.Id, std::to_string(k + 1));
        ASSERT_EQ(r.Width, r.Right - r.Left);
        ASSERT_EQ(r.Height, r.Bottom - r.Top);
        ASSERT_EQ(r.Area, r.Width * r.Height);
        ASSERT_GE(r.Left, 0);
        ASSERT_GE(r.Top, 0);
        ASSERT_LE(r.Right, width);
        ASSERT_LE(r.Bottom, height);
        ASSERT_GT(r.Width, 0);
        ASSERT_GT(r.Height, 0);
        areaSum += r.Area;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                ++cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)];
    }
    ASSERT_EQ(areaSum, std::int64_t{width} * height);
    for (int c : cover)
        ASSERT_EQ(c, 1);
}

inline PictureParameters params(int count, int width, int height, int whiteShare = 0, int scheme = 0)
{
    PictureParameters p;
    p.count = count;
    p.width = width;
    p.height = height;
    p.whiteShare = whiteShare;
    p.scheme = scheme;
    return p;
}

} // namespace tavorlin::testing
