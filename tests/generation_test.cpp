// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Tests of whole generations: the tiling, legal cuts, the order of draws, sizes without a picture.

#include "picture_test_support.h"
#include "random_source.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <optional>
#include <tuple>

namespace tavorlin {
namespace {

using test_support::expectTiling;
using test_support::params;
using test_support::RecordingSurface;

// Runs the picture generator from seeded random sources and judges it from outside. observe hooks
// into the draws, keeps the bound asked for at each and compares the rectangle list with its last
// copy to recover the cuts. expectLegalCut holds a cut against integer bounds, and expectDrawOrder
// replays the recorded bounds against the sequence those cuts call for. Both depend on observe,
// which in turn depends on a draw following each cut before the next is made.
struct Cut {
    TIdRect before;      // the rectangle that was cut
    char kind;           // 'V' or 'H'
    std::int32_t offset; // first piece's length along the cut side
    std::int32_t largest;
    int rectsBefore;
    int qualifying; // rectangles of the list before the cut that may be cut
};

struct Observed {
    std::vector<Cut> cuts;
    // The bounds passed to the source, not the numbers it gave back: random(100) is recorded as
    // 100.
    std::vector<std::int32_t> draws;
};

// Whether a vertical and a horizontal cut are allowed for a shape. 100 x 100 allows both; 700 x
// 100 only the vertical one, as 700 is more than 2 * 100; 801 x 100 neither, as it is also more
// than 8 * 100.
bool verticalFits(std::int32_t w, std::int32_t h) { return h <= 2 * w && w <= 8 * h; }
bool horizontalFits(std::int32_t w, std::int32_t h) { return w <= 2 * h && h <= 8 * w; }

// The rectangles of `list` that qualify for a cut, in the integer form of the
// rules: large enough beside the largest area, and one orientation fits.
int qualifyingCount(const std::vector<TIdRect>& list)
{
    std::int32_t largest = 0;
    for (const TIdRect& r : list)
        largest = std::max(largest, r.Area);
    return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const TIdRect& r) {
        // Area must be more than two fifths of the largest, in whole numbers to avoid rounding.
        // Beside a largest area of 1000, a rectangle of 400 does not qualify and one of 401 does.
        return 5 * r.Area > 2 * largest &&
               (verticalFits(r.Width, r.Height) || horizontalFits(r.Width, r.Height));
    }));
}

// Runs one generation and reconstructs every cut by looking at the list each
// time the generator draws: every cut is followed by a redraw, which draws.
Observed observe(PictureGenerator& gen, RandomSource& rng, const PictureParameters& p)
{
    Observed seen;
    std::vector<TIdRect> last;
    test_support::generate(gen, rng, p, [&](std::int32_t n) {
        seen.draws.push_back(n);
        const auto count = static_cast<std::size_t>(gen.RectCount);
        // The same number of rectangles means no cut since the last copy. Most draws end here, as
        // a redraw draws at least once for each rectangle.
        if (count == last.size())
            return;
        // The list is empty at the first draw, where the whole picture appears as one rectangle
        // without a cut.
        if (!last.empty() && count == last.size() + 1) {
            for (std::size_t i = 0; i < last.size(); ++i) {
                // The first piece keeps the place of the rectangle it came from in the list. A
                // changed Right there means a vertical cut, a changed Bottom alone a horizontal
                // one, and the size now in that place is the offset.
                const TIdRect& now = gen.Rects[i];
                const TIdRect& was = last[i];
                if (now.Right == was.Right && now.Bottom == was.Bottom)
                    continue;
                Cut cut{was, now.Right != was.Right ? 'V' : 'H', 0, 0, static_cast<int>(last.size()), 0};
                cut.offset = cut.kind == 'V' ? now.Width : now.Height;
                // Counted on the copy from before the cut, since the choice was made from that
                // list; the new pieces would change both this count and the largest area.
                cut.qualifying = qualifyingCount(last);
                for (const TIdRect& r : last)
                    cut.largest = std::max(cut.largest, r.Area);
                seen.cuts.push_back(cut);
                break;
            }
        }
        // Comes after the comparison, which needs the old list. Only the first RectCount entries
        // are taken, so the size of the copy can be compared with the count.
        last.assign(gen.Rects.begin(), gen.Rects.begin() + gen.RectCount);
    });
    return seen;
}

// The cut rules in pure integer arithmetic, independent of the generator's
// floating-point form.
void expectLegalCut(const Cut& cut)
{
    const TIdRect& r = cut.before;
    const std::int32_t along = cut.kind == 'V' ? r.Width : r.Height;
    const std::int32_t other = cut.kind == 'V' ? r.Height : r.Width;
    // An ASSERT leaves only this function. The test goes on with its next cut, so one run can
    // report several.
    ASSERT_GT(5 * r.Area, 2 * cut.largest) << "cut a rectangle too small to qualify";
    if (cut.kind == 'V')
        ASSERT_TRUE(verticalFits(r.Width, r.Height)) << r.Width << " x " << r.Height;
    else
        ASSERT_TRUE(horizontalFits(r.Width, r.Height)) << r.Width << " x " << r.Height;

    // The first piece must be at least a quarter of the other side, leave a second piece of at
    // most four times that side, and have about a fifth of the largest area. For a vertical cut of
    // 750 x 600 the three give 150, -1650 and 450000 / 3000 = 150, so lo is 150.
    const std::int32_t lo = std::max({other / 4, along - 4 * other, cut.largest / (5 * other)});
    const std::int32_t hi = std::min({4 * other, along - (other + 3) / 4, along / 2});
    // Half the side is the tightest upper bound whenever the orientation fits: along is at most 8
    // * other and other at most 2 * along, so the two other bounds cannot fall below it. The first
    // piece is thus never the longer one.
    ASSERT_EQ(hi, along / 2);
    ASSERT_GE(hi, lo);
    // The upper bound is excluded: with 150 and 375 the offset is 150 to 374. When both are equal,
    // as for 800 x 100 with 400, that one position is left.
    if (hi > lo) {
        ASSERT_GE(cut.offset, lo);
        ASSERT_LT(cut.offset, hi);
    } else {
        ASSERT_EQ(cut.offset, lo);
    }
}

// How many draws the redraw of one rectangle takes: three for schemes 0 to 2, two for 3 to 5 and
// one for those above.
int schemeDraws(int scheme)
{
    if (scheme <= 2)
        return 3;
    if (scheme <= 5)
        return 2;
    return 1;
}

// The draws a generation must make, in order, given the cuts it made.
void expectDrawOrder(const Observed& seen, int scheme)
{
    // Checks the redraw of a number of rectangles and moves the caller's position along, which is
    // why it is passed by reference. A rectangle begins with a draw of 100; further ones are 200
    // in scheme 3 and 255 in the others.
    const auto redraw = [&](std::size_t& at, int rects) {
        for (int k = 0; k < rects; ++k) {
            ASSERT_LT(at, seen.draws.size());
            ASSERT_EQ(seen.draws[at++], 100);
            for (int extra = 1; extra < schemeDraws(scheme); ++extra) {
                ASSERT_LT(at, seen.draws.size());
                ASSERT_EQ(seen.draws[at++], scheme == 3 ? 200 : 255);
            }
        }
    };
    std::size_t at = 0;
    redraw(at, 1);
    for (const Cut& cut : seen.cuts) {
        ASSERT_LT(at + 1, seen.draws.size());
        ASSERT_EQ(seen.draws[at++], cut.qualifying) << "candidate draw, random(number of candidates)";
        const TIdRect& r = cut.before;
        // The orientation is drawn only when there is a choice. With one fitting direction the
        // position draw follows the candidate draw directly.
        if (verticalFits(r.Width, r.Height) && horizontalFits(r.Width, r.Height)) {
            ASSERT_EQ(seen.draws[at++], 2);
        }
        const std::int32_t along = cut.kind == 'V' ? r.Width : r.Height;
        const std::int32_t other = cut.kind == 'V' ? r.Height : r.Width;
        const std::int32_t lo = std::max({other / 4, along - 4 * other, cut.largest / (5 * other)});
        ASSERT_EQ(seen.draws[at++], along / 2 - lo) << "position draw, random(hi - lo)";
        // A cut redraws the whole list and not just the two new pieces: after the first cut two
        // rectangles, after the second three.
        redraw(at, cut.rectsBefore + 1);
    }
    EXPECT_EQ(at, seen.draws.size()) << "draws beyond the expected ones";
}

// Beyond 8 : 1 neither cut fits, so the picture stays one rectangle: 1000 x 125 is just within the
// limit and 1000 x 124 is not.
bool tooSlender(int width, int height) { return std::max(width, height) > 8 * std::min(width, height); }

using GenerationCase = std::tuple<int, int, int>; // count, width, height

class GenerationTest : public ::testing::TestWithParam<GenerationCase> {};

TEST_P(GenerationTest, TilesWithLegalCutsOrStopsAtOneRectangle)
{
    const auto [count, width, height] = GetParam();
    RandomSource rng;
    PictureGenerator gen(rng);
    RecordingSurface surface(Size{900, 700});
    gen.setSurface(&surface);

    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        rng.seed(seed);
        const int scheme = static_cast<int>(seed % SchemeCount);
        // One surface serves all twelve seeds; pictures left from an earlier one would spoil the
        // count at the end of the loop.
        surface.shown.clear();
        const Observed seen = observe(gen, rng, params(count, width, height, 0, scheme));

        // Counts are brought into 5 to 100, so 3 gives five rectangles and 500 gives a hundred. A
        // cut adds one rectangle, hence one cut fewer than rectangles.
        const int expected = tooSlender(width, height) ? 1 : std::clamp(count, 5, 100);
        ASSERT_EQ(gen.RectCount, expected);
        ASSERT_EQ(gen.MaxCount, std::clamp(count, 5, 100));
        ASSERT_EQ(static_cast<int>(seen.cuts.size()), expected - 1);
        expectTiling(gen, width, height);
        for (const Cut& cut : seen.cuts)
            expectLegalCut(cut);
        expectDrawOrder(seen, scheme);
        // A picture is shown once, and only when the full count is reached. A size of 100 x 801
        // stops at one rectangle and shows nothing.
        ASSERT_EQ(surface.shown.size(), expected == gen.MaxCount ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GenerationTest,
                         ::testing::Values(GenerationCase{40, 750, 600}, GenerationCase{100, 1000, 1000},
                                           GenerationCase{100, 100, 100}, GenerationCase{100, 100, 1000},
                                           GenerationCase{100, 1000, 125}, GenerationCase{100, 800, 100},
                                           GenerationCase{77, 123, 987}, GenerationCase{5, 100, 100},
                                           GenerationCase{3, 300, 300}, GenerationCase{500, 640, 480},
                                           GenerationCase{100, 100, 801}, GenerationCase{100, 1000, 124},
                                           GenerationCase{40, 1000, 100}));

struct FirstCutCase {
    int width, height;
    // No value means that this cut must not occur for the size.
    std::optional<std::pair<int, int>> vertical;   // x range, inclusive
    std::optional<std::pair<int, int>> horizontal; // y range, inclusive
};

class FirstCutTest : public ::testing::TestWithParam<FirstCutCase> {};

TEST_P(FirstCutTest, LandsInItsRangeAndBothWaysWhenBothFit)
{
    const FirstCutCase c = GetParam();
    RandomSource rng;
    PictureGenerator gen(rng);
    bool sawV = false;
    bool sawH = false;
    // The seeds are fixed, so the outcome repeats from run to run. Where both cuts fit, both have
    // to turn up among the sixty.
    for (std::uint32_t seed = 0; seed < 60; ++seed) {
        rng.seed(seed);
        const Observed seen = observe(gen, rng, params(5, c.width, c.height));
        ASSERT_FALSE(seen.cuts.empty());
        const Cut& first = seen.cuts.front();
        const auto& range = first.kind == 'V' ? c.vertical : c.horizontal;
        ASSERT_TRUE(range.has_value()) << "unexpected cut kind " << first.kind;
        EXPECT_GE(first.offset, range->first);
        EXPECT_LE(first.offset, range->second);
        (first.kind == 'V' ? sawV : sawH) = true;
    }
    EXPECT_EQ(sawV, c.vertical.has_value());
    EXPECT_EQ(sawH, c.horizontal.has_value());
}

// The ranges follow from the bounds in expectLegalCut. For 700 x 100 the lower one is 700 - 4 *
// 100 = 300 and the upper 350, excluded, so 300 to 349.
INSTANTIATE_TEST_SUITE_P(Pictures, FirstCutTest,
                         ::testing::Values(FirstCutCase{750, 600, std::pair{150, 374}, std::pair{187, 299}},
                                           FirstCutCase{100, 100, std::pair{25, 49}, std::pair{25, 49}},
                                           FirstCutCase{700, 100, std::pair{300, 349}, std::nullopt},
                                           FirstCutCase{800, 100, std::pair{400, 400}, std::nullopt},
                                           FirstCutCase{100, 800, std::nullopt, std::pair{400, 400}}));

TEST(GenerationDraws, FirstPassDrawsInTheirOrderIncludingRandomOfZero)
{
    RandomSource rng(3);
    PictureGenerator gen(rng);

    Observed seen = observe(gen, rng, params(5, 100, 100));
    // Redraw of the whole picture; candidate; orientation; position in 25 .. 49.
    const std::vector<std::int32_t> square{100, 255, 255, 1, 2, 25, 100, 255, 255, 100, 255, 255};
    // std::equal reads as many draws as the expected list has, so a shorter record must stop the
    // test first.
    ASSERT_GE(seen.draws.size(), square.size());
    EXPECT_TRUE(std::equal(square.begin(), square.end(), seen.draws.begin()));

    // At exactly 8 : 1 only a vertical cut fits and hi = lo: random(0) is still drawn.
    seen = observe(gen, rng, params(5, 800, 100, 0, 6));
    // Scheme 6 draws once per rectangle: 100 for the whole picture, 1 for the only candidate, no
    // orientation, 0 for the position, then 100 for each of the two pieces.
    const std::vector<std::int32_t> slender{100, 1, 0, 100, 100};
    ASSERT_GE(seen.draws.size(), slender.size());
    EXPECT_TRUE(std::equal(slender.begin(), slender.end(), seen.draws.begin()));
}

TEST(GenerationDraws, CountOfFiveRedrawsFiveTimesAndPresentsOnce)
{
    RandomSource rng(5);
    PictureGenerator gen(rng);
    RecordingSurface surface(Size{200, 200});
    gen.setSurface(&surface);
    const Observed seen = observe(gen, rng, params(5, 100, 100, 0, 7));
    // Scheme 7 draws only the 100 per rectangle, so counting them counts redraws. No other draw
    // can be 100 here: at most four rectangles are candidates, and a position bound is at most
    // half of 100.
    EXPECT_EQ(std::count(seen.draws.begin(), seen.draws.end(), 100), 1 + 2 + 3 + 4 + 5);
    EXPECT_EQ(surface.shown.size(), 1u);
}

TEST(GenerationDraws, ColoursShareTheGeneratorWithTheCuts)
{
    std::vector<std::int32_t> rights[2];
    for (int run = 0; run < 2; ++run) {
        RandomSource rng(11);
        PictureGenerator gen(rng);
        // Scheme 0 draws three times per rectangle and scheme 6 once. From the same seed the cuts
        // therefore get different numbers, and the rectangles differ.
        observe(gen, rng, params(40, 750, 600, 0, run == 0 ? 0 : 6));
        // Right and Bottom go into one number without clashes, as Bottom is at most 600 and so
        // stays below 1000.
        for (const TIdRect& r : gen.Rects)
            rights[run].push_back(r.Right * 1000 + r.Bottom);
    }
    EXPECT_NE(rights[0], rights[1]);
}

TEST(GenerationDraws, SameSeedSameScheme_SamePicture)
{
    PixelImage shown[2];
    for (auto& image : shown) {
        // Source, generator and surface are new in both runs, so nothing but the seed and the
        // parameters can make the pictures equal.
        RandomSource rng(99);
        PictureGenerator gen(rng);
        RecordingSurface surface(Size{800, 700});
        gen.setSurface(&surface);
        observe(gen, rng, params(60, 640, 480, 20, 4));
        ASSERT_EQ(surface.shown.size(), 1u);
        image = surface.shown.front();
    }
    EXPECT_EQ(shown[0], shown[1]);
}

struct BadSize {
    int width, height;
};

class BadSizeTest : public ::testing::TestWithParam<BadSize> {};

TEST_P(BadSizeTest, MakesNoPictureAndDrawsNothing)
{
    RandomSource rng(1);
    PictureGenerator gen(rng);
    RecordingSurface surface(Size{300, 300});
    gen.setSurface(&surface);

    const Observed seen = observe(gen, rng, params(40, GetParam().width, GetParam().height));

    // No draw at all, so a refused size leaves the random sequence where it was.
    EXPECT_TRUE(seen.draws.empty());
    EXPECT_EQ(gen.RectCount, 0);
    EXPECT_TRUE(surface.shown.empty());
}

// Zero and negative sides, then areas that are too large. 4097 x 4096 has one row or column more
// than 4096 squared; 50000 x 50000 is 2500000000, more than a 32-bit int can hold, so the limit
// cannot be tested on an int product.
INSTANTIATE_TEST_SUITE_P(Sizes, BadSizeTest,
                         ::testing::Values(BadSize{0, 600}, BadSize{750, 0}, BadSize{-5, 600},
                                           BadSize{750, INT_MIN}, BadSize{4097, 4096}, BadSize{50000, 50000},
                                           BadSize{INT_MAX, 2}, BadSize{INT_MAX, INT_MAX}));

} // namespace
} // namespace tavorlin
