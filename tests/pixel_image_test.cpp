// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Tests of the image, the clip, and copies into the presentation bitmap.

#include "off_screen_picture.h"
#include "picture_test_support.h"
#include "pixel_image.h"
#include "presentation.h"
#include "region.h"

#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace tavorlin {
namespace {

// One question put to Region::covers(): the rectangles are added in the order listed, then the
// region is asked about the area. The name only labels the case in the test output.
struct CoverCase {
    const char* name;
    std::vector<Rect> rects;
    Rect area;
    bool covered;
};

// googletest finds this overload through the namespace of CoverCase, so it has to stay beside the
// struct; without it a failing case would be printed as raw bytes.
void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.name; }

class RegionCoverTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(RegionCoverTest, CoversExactlyWhenNoPixelOfTheAreaIsLeftOut)
{
    const CoverCase& c = GetParam();
    Region region;
    // The pieces go in unsorted and unmerged, so the cases with overlaps, gaps and bands out of
    // order reach the region just as they are written.
    for (const Rect& rect : c.rects)
        region.add(rect);
    EXPECT_EQ(region.covers(c.area), c.covered);
}

// The right and bottom edges are exclusive: the box holds columns 0 to 9 and rows 0 to 7, 80
// pixels.
constexpr Rect Box = Rect::withSize(0, 0, 10, 8);

// The areas of the pieces cannot decide a case: the overlapping ones add up to 56 + 35 + 32 = 123
// for a box of 80. The missing corner leaves out column 9 in rows 4 to 7, the hole only column 4
// in rows 3 and 4. An empty area has no pixel to leave out, so even a region with nothing in it
// covers it.
INSTANTIATE_TEST_SUITE_P(
    Clips, RegionCoverTest,
    ::testing::Values(
        CoverCase{"nothing", {}, Box, false}, CoverCase{"the box itself", {Box}, Box, true},
        CoverCase{"larger than the box", {Rect{-5, -5, 20, 20}}, Box, true},
        CoverCase{"one pixel short on the right", {Rect{0, 0, 9, 8}}, Box, false},
        CoverCase{"one pixel short below", {Rect{0, 0, 10, 7}}, Box, false},
        CoverCase{"two halves side by side", {Rect{0, 0, 5, 8}, Rect{5, 0, 10, 8}}, Box, true},
        CoverCase{"a column between the halves", {Rect{0, 0, 5, 8}, Rect{6, 0, 10, 8}}, Box, false},
        CoverCase{"overlapping pieces", {Rect{0, 0, 7, 8}, Rect{3, 0, 10, 5}, Rect{2, 4, 10, 8}}, Box, true},
        CoverCase{"a missing corner", {Rect{0, 0, 10, 4}, Rect{0, 4, 9, 8}}, Box, false},
        CoverCase{"a hole in the middle band",
                  {Rect{0, 0, 10, 3}, Rect{0, 3, 4, 5}, Rect{5, 3, 10, 5}, Rect{0, 5, 10, 8}},
                  Box,
                  false},
        CoverCase{"bands in any order", {Rect{0, 5, 10, 8}, Rect{0, 0, 10, 3}, Rect{0, 3, 10, 5}}, Box, true},
        CoverCase{"empty rectangles add nothing", {Rect{0, 0, 10, 0}, Rect{0, 0, 0, 8}}, Box, false},
        CoverCase{"an empty area", {}, Rect{4, 4, 4, 9}, true},
        CoverCase{"an area off the origin", {Rect{2, 3, 6, 9}}, Rect::withSize(3, 4, 3, 5), true}));

TEST(Region, BoundingRectSpansEveryRectangleAndSkipsEmptyOnes)
{
    Region region;
    EXPECT_TRUE(region.isEmpty());
    EXPECT_EQ(region.boundingRect(), Rect{});
    // This one has no width. If it counted, it would stretch the bounding rectangle to 50 on the
    // right and 60 below.
    region.add(Rect{50, 50, 50, 60});
    EXPECT_TRUE(region.isEmpty());
    region.add(Rect{3, 4, 5, 6});
    region.add(Rect{-2, 10, 1, 12});
    EXPECT_EQ(region.rects().size(), 2u);
    // Both pieces set edges: top 4 and right 5 come from the first, left -2 and bottom 12 from the
    // second.
    EXPECT_EQ(region.boundingRect(), (Rect{-2, 4, 5, 12}));
}

TEST(Rect, IntersectionIsTheCommonPartAndEmptyOnesCompareEqual)
{
    EXPECT_EQ(Rect::withSize(2, 3, 4, 5), (Rect{2, 3, 6, 8}));
    // The larger of the two lefts and tops, the smaller of the two rights and bottoms: 5, 0, 10,
    // 4.
    EXPECT_EQ((Rect{0, 0, 10, 10}).intersected(Rect{5, -3, 20, 4}), (Rect{5, 0, 10, 4}));
    // Rectangles that only touch at x = 10 share no pixel. Whatever edges an empty result carries,
    // it has to equal Rect{}.
    EXPECT_EQ((Rect{0, 0, 10, 10}).intersected(Rect{10, 0, 20, 10}), Rect{});
    EXPECT_EQ((Rect{0, 0, 10, 10}).intersected(Rect{3, 3, 3, 9}), Rect{});
}

// Both windows show the image in place: Qt's Format_RGB32 and a top-down
// 32-bit DIB both expect 0xffRRGGBB words, rows back to back, top row first.
TEST(PixelImage, RowsAreTopDownAndBackToBackWithOpaqueRgbWords)
{
    // An odd width brings padding to light: rows rounded up to an even number of pixels would give
    // a stride of 8 and 32 bytes per line.
    PixelImage image(7, 3);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.stride(), 7);
    EXPECT_EQ(image.bytesPerLine(), 28);
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(image.row(y), image.bits() + 7 * y);
    image.fill(toPixel(rgb(0x12, 0x34, 0x56)));
    image.setPixel(6, 2, toPixel(rgb(1, 2, 3)));
    EXPECT_EQ(image.pixel(0, 0), 0xff123456u);
    // The bottom right pixel is word 20 of 21. With the bottom row stored first it would be word
    // 6.
    EXPECT_EQ(image.bits()[7 * 2 + 6], 0xff010203u);
}

struct NullCase {
    int width, height;
};

class NullImageTest : public ::testing::TestWithParam<NullCase> {};

// Each edge has to be checked by itself: INT_MIN times INT_MIN is positive, so a check of the
// product alone would accept it. The size asked for is not kept either; 0 x 7 reads back as
// Size{}.
TEST_P(NullImageTest, HasNoPixelsAndNoSize)
{
    const PixelImage image(GetParam().width, GetParam().height);
    EXPECT_TRUE(image.isNull());
    EXPECT_EQ(image.size(), Size{});
    EXPECT_EQ(image, PixelImage());
}

// The last one asks for more bytes than an address can count.
INSTANTIATE_TEST_SUITE_P(Sizes, NullImageTest,
                         ::testing::Values(NullCase{0, 0}, NullCase{0, 7}, NullCase{5, 0}, NullCase{-1, 4},
                                           NullCase{INT_MIN, INT_MIN}, NullCase{INT_MAX, INT_MAX}));

TEST(PixelImage, CopiesAreDeepAndEqualityComparesEveryPixel)
{
    PixelImage image(4, 4);
    image.fill(0xff000000u);
    PixelImage copy = image;
    EXPECT_EQ(copy, image);
    // Equality would also hold for two images sharing one buffer; different addresses rule that
    // out.
    EXPECT_NE(copy.bits(), image.bits());
    // Only the lowest bit of the last pixel changes, so a comparison that stops early or skips
    // bits would miss it.
    copy.setPixel(3, 3, 0xff000001u);
    EXPECT_EQ(image.pixel(3, 3), 0xff000000u);
    EXPECT_NE(copy, image);
    copy = image;
    EXPECT_EQ(copy, image);

    // 8 x 2 and 4 x 4 are both 16 equal words, so only the shape can tell these two apart.
    PixelImage wide(8, 2);
    wide.fill(0xff000000u);
    EXPECT_NE(wide, image) << "the same pixels in another shape";

    const PixelImage moved = std::move(copy);
    EXPECT_EQ(moved, image);
    EXPECT_TRUE(copy.isNull()); // NOLINT: a moved-from image is null
}

// A clip of several pieces, overlapping and reaching outside the bitmap: the
// pixels of their union come from the other bitmap, all others stay.
TEST(PresentationBitmap, CopiesTheUnionOfTheClipsPieces)
{
    PixelImage red(30, 20);
    red.fill(toPixel(rgb(255, 0, 0)));
    PixelImage blue(30, 20);
    blue.fill(toPixel(rgb(0, 0, 255)));
    PresentationBitmap target;
    // The box is as large as the picture, so no margin shifts it and a pixel has the same
    // coordinates in the image and in the bitmap.
    target.compose(red, Size{30, 20});
    PresentationBitmap source;
    source.compose(blue, Size{30, 20});

    Region clip;
    clip.add(Rect{2, 3, 12, 9});
    clip.add(Rect{8, 5, 16, 14});
    // Of this piece only columns 25 to 29 in rows 0 and 1 lie on the bitmap.
    clip.add(Rect{25, -4, 40, 2});
    target.copyFrom(source, clip);

    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const bool inside =
                std::any_of(clip.begin(), clip.end(), [&](const Rect& r) { return r.contains(x, y); });
            ASSERT_EQ(target.image().pixel(x, y), inside ? blue.pixel(x, y) : red.pixel(x, y))
                << x << "," << y;
        }
    // One rectangle around all copied pieces, cut to the bitmap: left 2 from the first, bottom 14
    // from the second, top 0 and right 30 from the third instead of its -4 and 40. It also spans
    // pixels that stayed red.
    EXPECT_EQ(target.changed(), (Rect{2, 0, 30, 14}));
}

} // namespace
} // namespace tavorlin
