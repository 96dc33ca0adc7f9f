// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Helpers shared by the picture core's tests.

#include "drawing_surface.h"
#include "id_rect.h"
#include "picture_generator.h"
#include "pixel_hash.h"
#include "presentation.h"
#include "random_source.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tavorlin {

// Readable values in the failure messages.
inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << " x " << size.height; }
inline void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.width() << " x " << rect.height() << " at (" << rect.left << ", " << rect.top << ")";
}

} // namespace tavorlin

namespace tavorlin::test_support {

// A paint box stand-in that keeps every bitmap it is given.
class RecordingSurface : public DrawingSurface {
public:
    explicit RecordingSurface(Size size) : size_(size) {}
    Size surfaceSize() const override { return size_; }
    void drawBitmap(const PresentationBitmap& bitmap) override { shown.push_back(bitmap.image()); }

    std::vector<PixelImage> shown;

private:
    Size size_;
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

inline Size boxSize(int width, int height) { return Size{width, height}; }

} // namespace tavorlin::test_support

namespace tavorlin {

inline void PrintTo(const PixelImage& image, std::ostream* out)
{
    *out << image.width() << " x " << image.height() << " image, hash " << std::hex
         << test_support::pixelHash(image) << std::dec;
}

} // namespace tavorlin

namespace tavorlin::test_support {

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

// Thrown from the draw observer to end a generation that has drawn more than
// any generation can that cuts in every pass.
struct RunawayGeneration {};

// The most draws a generation of `count` rectangles makes: up to three per
// rectangle in each of its redraws, and up to three per pass for the cut.
inline std::size_t drawBound(int count)
{
    const auto n = static_cast<std::size_t>(std::clamp(count, 5, 100));
    return 3 * n * (n + 1) / 2 + 3 * n;
}

// Runs one generation; `onDraw` sees the range of every draw. A generator
// that stops cutting yet goes on passing is stopped at the bound and reported
// with its parameters, instead of hanging the test program.
inline void generate(PictureGenerator& gen, RandomSource& rng, const PictureParameters& p,
                     const std::function<void(std::int32_t)>& onDraw = {})
{
    const std::size_t bound = drawBound(p.count);
    std::size_t draws = 0;
    rng.setObserver([&](std::int32_t n) {
        if (++draws > bound)
            throw RunawayGeneration{};
        if (onDraw)
            onDraw(n);
    });
    try {
        gen.Button1Click(p);
    } catch (const RunawayGeneration&) {
        ADD_FAILURE() << "the generation of " << p.count << " rectangles on " << p.width << " x " << p.height
                      << " (scheme " << p.scheme + 1 << ", white " << p.whiteShare << "%) made more than "
                      << bound << " draws, more than one that cuts in every pass can make; stopped at "
                      << gen.RectCount << " rectangles";
    }
    rng.setObserver({});
}

} // namespace tavorlin::test_support
