// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Tests of the rectangle list: adding, splitting and finding the largest.

#include "picture_test_support.h"
#include "random_source.h"

#include <gtest/gtest.h>

namespace tavorlin {
namespace {

using test_support::params;

// Tests work on the generator's list directly. Members are built in declaration order, so rng has
// to stay above gen, which is constructed from it.
class RectListTest : public ::testing::Test {
protected:
    // An empty list for `count` rectangles on a width x height picture.
    void start(int count, int width, int height)
    {
        gen.setParameters(params(count, width, height));
        ASSERT_TRUE(gen.InitPicture());
        // Gives the list its slots up front, because tests index and even write Rects directly
        // without going through AddRect first.
        gen.Rects.resize(static_cast<std::size_t>(gen.MaxCount));
        // The count starts only here, so anything drawn during InitPicture is left out. The drawn
        // value is ignored; only the number of calls matters.
        rng.setObserver([this](std::int32_t) { ++draws; });
    }

    RandomSource rng{7};
    PictureGenerator gen{rng};
    int draws = 0;
};

// pos is a picture coordinate, not an offset into the rectangle: 'V' at 60 cuts the span 10 to 110
// into widths 50 and 50.
struct SplitCase {
    char kind;
    std::int32_t pos;
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class SplitTest : public RectListTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTest, PiecesShareTheCutAndTheArea)
{
    start(5, 300, 200);
    gen.AddRect("1", 10, 20, 110, 170);
    // A copy, not a reference, since the split rewrites slot 0 in place.
    const TIdRect before = gen.Rects[0];
    const SplitCase c = GetParam();

    // Drops whatever AddRect drew, leaving only the draws of the split.
    draws = 0;
    gen.SplitRect(c.kind, 0, c.pos);

    ASSERT_EQ(gen.RectCount, 2);
    const TIdRect& a = gen.Rects[0];
    const TIdRect& b = gen.Rects[1];
    EXPECT_EQ(a.Id, "1");
    EXPECT_EQ(b.Id, "2");
    EXPECT_EQ(a.Area + b.Area, before.Area);
    if (c.kind == 'V') {
        EXPECT_EQ(a.Right, c.pos);
        EXPECT_EQ(b.Left, c.pos);
        EXPECT_EQ(a.Width, c.pos - before.Left);
        EXPECT_EQ(b.Width, before.Right - c.pos);
        EXPECT_EQ(a.Height, before.Height);
        EXPECT_EQ(b.Height, before.Height);
        EXPECT_EQ(b.Right, before.Right);
    } else {
        EXPECT_EQ(a.Bottom, c.pos);
        EXPECT_EQ(b.Top, c.pos);
        EXPECT_EQ(a.Height, c.pos - before.Top);
        EXPECT_EQ(b.Height, before.Bottom - c.pos);
        EXPECT_EQ(a.Width, before.Width);
        EXPECT_EQ(b.Width, before.Width);
        EXPECT_EQ(b.Bottom, before.Bottom);
    }
    // The cut redraws both rectangles: one white draw and two channel draws each.
    EXPECT_EQ(draws, 6);
}

// The outer positions sit one pixel inside the edges. 'V' at 11 leaves widths 1 and 99, so areas
// 150 and 14850, which add up to the original 15000.
INSTANTIATE_TEST_SUITE_P(Cuts, SplitTest,
                         ::testing::Values(SplitCase{'V', 11}, SplitCase{'V', 60}, SplitCase{'V', 109},
                                           SplitCase{'H', 21}, SplitCase{'H', 95}, SplitCase{'H', 169}));

TEST_F(RectListTest, IdsFollowSlotsThroughCutsOfAnyRecord)
{
    start(6, 400, 400);
    gen.AddRect("1", 0, 0, 400, 400);
    // Slot 1 becomes the right half, which the next cut parts at y 100 into slots 1 and 2. Cutting
    // slot 0 at y 300 then makes slot 3, and cutting slot 2 at x 250 makes slot 4.
    gen.SplitRect('V', 0, 200);
    gen.SplitRect('H', 1, 100);
    gen.SplitRect('H', 0, 300);
    gen.SplitRect('V', 2, 250);
    ASSERT_EQ(gen.RectCount, 5);
    test_support::expectTiling(gen, 400, 400);
    // The left or upper piece keeps its slot; the other becomes the newest.
    EXPECT_EQ(gen.Rects[0].Bottom, 300);
    EXPECT_EQ(gen.Rects[3].Top, 300);
    EXPECT_EQ(gen.Rects[4].Left, 250);
}

TEST_F(RectListTest, AddRectOnAFullListChangesAndDrawsNothing)
{
    start(5, 100, 100);
    gen.AddRect("1", 0, 0, 100, 100);
    for (int pos : {50, 25, 75, 10})
        gen.SplitRect('V', 0, pos);
    // One added rectangle and four cuts fill the five slots; the checks below mean nothing unless
    // the list is full.
    ASSERT_EQ(gen.RectCount, gen.MaxCount);
    const std::vector<TIdRect> before = gen.Rects;

    draws = 0;
    gen.AddRect("9", 1, 2, 3, 4);

    EXPECT_EQ(gen.RectCount, gen.MaxCount);
    EXPECT_EQ(draws, 0);
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(gen.Rects[k].Id, before[k].Id);
        EXPECT_EQ(gen.Rects[k].Left, before[k].Left);
        EXPECT_EQ(gen.Rects[k].Right, before[k].Right);
    }
}

TEST_F(RectListTest, FindLargestTakesTheFirstOfEqualAreas)
{
    start(5, 100, 100);
    int index = -1;
    EXPECT_EQ(gen.FindLargest(&index), 0);
    EXPECT_EQ(index, -1) << "an empty list sets no index";

    // Sets the count and areas by hand, so the search is tested without any geometry. The tie
    // between slots 1 and 2 must go to 1.
    gen.RectCount = 3;
    gen.Rects[0].Area = 5;
    gen.Rects[1].Area = 9;
    gen.Rects[2].Area = 9;
    EXPECT_EQ(gen.FindLargest(&index), 9);
    EXPECT_EQ(index, 1);
}

} // namespace
} // namespace tavorlin
