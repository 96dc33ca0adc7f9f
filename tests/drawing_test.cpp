// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Tests of the pixels: outlines and fills, both paint paths, and the centred presentation.

#include "colour_schemes.h"
#include "off_screen_picture.h"
#include "picture_test_support.h"
#include "presentation.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tavorlin {
namespace {

using test_support::params;
using test_support::RecordingSurface;

// One character a pixel: '#' black, 'o' the brush, '.' the background.
std::vector<std::string> pixelMap(const PixelImage& image, Pixel brush)
{
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const Pixel p = image.pixel(x, y);
            row += p == toPixel(Black) ? '#' : p == brush ? 'o' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(OffScreenPicture, OutlineOnTheOutermostPixelsAndTheBrushInside)
{
    OffScreenPicture picture;
    ASSERT_TRUE(picture.resize(9, 6, false));
    picture.setBrushColour(rgb(10, 200, 30));
    picture.drawRectangle(1, 1, 6, 5);
    picture.drawRectangle(7, 0, 9, 6);  // two wide: all outline
    picture.drawRectangle(8, 2, 8, 5);  // empty: nothing
    picture.drawRectangle(-3, 5, 4, 9); // clipped: only its top row is inside
    const std::vector<std::string> expected{
        ".......##", ".#####.##", ".#ooo#.##", ".#ooo#.##", ".#####.##", "####...##",
    };
    EXPECT_EQ(pixelMap(picture.image(), toPixel(rgb(10, 200, 30))), expected);
}

// A new bitmap's white is written only when it is read: each way of reading
// it sees white.
TEST(OffScreenPicture, ANewBitmapIsWhiteHoweverItIsRead)
{
    const PixelImage white = [] {
        PixelImage image(4, 3);
        image.fill(toPixel(White));
        return image;
    }();
    OffScreenPicture read;
    ASSERT_TRUE(read.resize(4, 3, false));
    EXPECT_EQ(read.image(), white);

    OffScreenPicture copied;
    ASSERT_TRUE(copied.resize(4, 3, false));
    PixelImage target(4, 3);
    target.fill(toPixel(Black));
    copied.paintInto(target, 0, 0);
    EXPECT_EQ(target, white);

    OffScreenPicture grown;
    ASSERT_TRUE(grown.resize(2, 2, false));
    grown.setBrushColour(White);
    ASSERT_TRUE(grown.resize(4, 3, true));
    EXPECT_EQ(grown.image(), white);
}

TEST(OffScreenPicture, KeepsTheOldCornerAndFillsTheRestWithTheBrushWhenAsked)
{
    OffScreenPicture picture;
    ASSERT_TRUE(picture.resize(3, 2, true));
    picture.setBrushColour(rgb(0, 0, 255));
    picture.drawRectangle(0, 0, 3, 2);
    picture.setBrushColour(rgb(9, 9, 9));
    ASSERT_TRUE(picture.resize(4, 3, true));
    const std::vector<std::string> expected{"###o", "###o", "oooo"};
    EXPECT_EQ(pixelMap(picture.image(), toPixel(rgb(9, 9, 9))), expected);
}

// The finished picture: every rectangle outlined on its outermost pixels and
// filled with the colour the completing redraw gave its slot. The rectangles
// tile the picture, so this covers every pixel: the outer frame is one pixel
// wide and neighbours meet in a two-pixel line.
TEST(PicturePixels, EveryRectangleOutlinedAndFilledWithItsColour)
{
    RandomSource rng(8);
    int draws = 0;
    PictureGenerator gen(rng);
    test_support::generate(gen, rng, params(100, 300, 200, 0, 0), [&](std::int32_t) { ++draws; });
    ASSERT_EQ(gen.RectCount, 100);
    test_support::expectTiling(gen, 300, 200);

    // Scheme "1" makes three draws a rectangle; the last redraw's are the last
    // 300 of the generation.
    RandomSource replay(8);
    for (int k = 0; k < draws - 3 * 100; ++k)
        replay.random(1);
    const PixelImage& image = gen.offScreen().image();
    ASSERT_EQ(image.size(), (Size{300, 200}));
    const Pixel black = toPixel(Black);
    for (int i = 0; i < gen.RectCount; ++i) {
        const TIdRect& r = gen.Rects[static_cast<std::size_t>(i)];
        const Pixel fill = toPixel(rectColour(0, 0, i, replay));
        ASSERT_NE(fill, black);
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x) {
                const bool edge = x == r.Left || x == r.Right - 1 || y == r.Top || y == r.Bottom - 1;
                ASSERT_EQ(image.pixel(x, y), edge ? black : fill) << "slot " << i << " at " << x << "," << y;
            }
    }
}

struct Redo {
    int count, width, height, whiteShare, scheme;
};

class PaintEveryRedrawTest : public ::testing::TestWithParam<Redo> {};

// Skipping the unseen redraws must change neither the pixels nor the draws.
TEST_P(PaintEveryRedrawTest, ShowsTheSamePixelsAsTheLiteralProcedure)
{
    const Redo c = GetParam();
    std::vector<std::int32_t> draws[2];
    std::vector<PixelImage> shown[2];
    PixelImage offScreen[2];
    Colour brush[2];
    for (int literal = 0; literal < 2; ++literal) {
        RandomSource rng(31337);
        const auto record = [&](std::int32_t n) { draws[literal].push_back(n); };
        PictureGenerator gen(rng);
        gen.setPaintEveryRedraw(literal == 1);
        RecordingSurface surface(Size{700, 500});
        gen.setSurface(&surface);
        // Two generations, the second at another size, as a user would make them.
        test_support::generate(gen, rng, params(c.count, c.width, c.height, c.whiteShare, c.scheme), record);
        test_support::generate(gen, rng, params(c.count, c.height, c.width, c.whiteShare, c.scheme), record);
        shown[literal] = surface.shown;
        offScreen[literal] = gen.offScreen().image();
        brush[literal] = gen.offScreen().brushColour();
    }
    EXPECT_EQ(draws[0], draws[1]);
    ASSERT_EQ(shown[0].size(), shown[1].size());
    for (std::size_t k = 0; k < shown[0].size(); ++k)
        EXPECT_EQ(shown[0][k], shown[1][k]);
    // A generation that stops at one rectangle leaves the picture unseen,
    // and unpainted unless every redraw is painted.
    if (shown[0].size() == 2) {
        EXPECT_EQ(offScreen[0], offScreen[1]);
    }
    // The brush keeps the last colour drawn, which the next literal
    // generation's first rectangle and resize use.
    EXPECT_EQ(brush[0], brush[1]);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PaintEveryRedrawTest,
                         ::testing::Values(Redo{40, 750, 600, 0, 0}, Redo{100, 1000, 1000, 30, 3},
                                           Redo{5, 100, 100, 100, 6}, Redo{100, 100, 100, 0, 8},
                                           Redo{17, 333, 517, 50, 5}, Redo{40, 100, 801, 0, 1}));

PixelImage patterned(Size size, int salt)
{
    PixelImage image(size);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            image.setPixel(x, y, toPixel(rgb(x * 5 + salt, y * 3, salt)));
    return image;
}

// A generation's tiling with a colour of its own for every tile, and the
// same rectangles drawn one by one on a picture of their size.
struct Tiling {
    std::vector<Tile> tiles;
    PixelImage drawn;
};

Tiling generatedTiling(int count, int width, int height)
{
    RandomSource rng(606);
    PictureGenerator gen(rng);
    gen.Button1Click(params(count, width, height));
    Tiling tiling;
    OffScreenPicture literal;
    EXPECT_TRUE(literal.resize(width, height, false));
    for (int i = 0; i < gen.RectCount; ++i) {
        const TIdRect& r = gen.Rects[static_cast<std::size_t>(i)];
        const Colour colour = rgb(static_cast<std::uint32_t>(40 + i), static_cast<std::uint32_t>(i * 7), 200);
        tiling.tiles.push_back({r.Left, r.Top, r.Right, r.Bottom, colour});
        literal.setBrushColour(colour);
        literal.drawRectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    tiling.drawn = literal.image();
    return tiling;
}

struct Placement {
    Size target;
    int dx, dy;
};

class PaintIntoTest : public ::testing::TestWithParam<Placement> {};

// Painted straight into another image at an offset, the picture is what
// copying its bitmap there gives: clipped on every side, nothing written
// outside it, whether the tiling waits to be painted or was painted already.
TEST_P(PaintIntoTest, WritesThePictureAtItsPlaceAndNothingElse)
{
    const Placement c = GetParam();
    const Tiling tiling = generatedTiling(60, 97, 83);
    const PixelImage background = patterned(c.target, 33);
    for (const bool paintedFirst : {false, true}) {
        OffScreenPicture picture;
        ASSERT_TRUE(picture.resize(97, 83, false));
        picture.paintTiling(tiling.tiles);
        if (paintedFirst) {
            ASSERT_EQ(picture.image(), tiling.drawn);
        }
        PixelImage target = background;
        picture.paintInto(target, c.dx, c.dy);
        for (int y = 0; y < c.target.height; ++y)
            for (int x = 0; x < c.target.width; ++x) {
                const bool inside = tiling.drawn.rect().contains(x - c.dx, y - c.dy);
                ASSERT_EQ(target.pixel(x, y),
                          inside ? tiling.drawn.pixel(x - c.dx, y - c.dy) : background.pixel(x, y))
                    << x << "," << y << (paintedFirst ? ", painted first" : ", painted straight there");
            }
        // Whoever reads the bitmap afterwards still finds the picture.
        EXPECT_EQ(picture.image(), tiling.drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Offsets, PaintIntoTest,
                         ::testing::Values(Placement{Size{97, 83}, 0, 0}, Placement{Size{150, 120}, 20, 17},
                                           Placement{Size{60, 50}, -19, -16},   // cropped on every side
                                           Placement{Size{120, 90}, -40, 30},   // cut at the left and below
                                           Placement{Size{120, 90}, 50, -70},   // cut at the right and above
                                           Placement{Size{97, 83}, 0, 82},      // its top row alone
                                           Placement{Size{97, 83}, -96, 0},     // its last column alone
                                           Placement{Size{50, 40}, 50, 0},      // wholly outside
                                           Placement{Size{50, 40}, -97, -83})); // wholly outside

PixelImage composed(const PixelImage& picture, Size box)
{
    PixelImage image;
    composePresentation(picture, box, image);
    return image;
}

// A presentation composed from the waiting tiling is the one composed from
// the painted bitmap.
TEST(PresentationBitmap, ComposedFromATilingAsFromItsBitmap)
{
    const Tiling tiling = generatedTiling(40, 75, 60);
    for (const Size box : {Size{120, 100}, Size{75, 60}, Size{50, 31}, Size{75, 10}}) {
        OffScreenPicture picture;
        ASSERT_TRUE(picture.resize(75, 60, false));
        picture.paintTiling(tiling.tiles);
        PresentationBitmap straight;
        straight.compose(picture, box);
        PresentationBitmap copied;
        copied.compose(tiling.drawn, box);
        EXPECT_EQ(straight.image(), copied.image()) << box.width << " x " << box.height;
        EXPECT_EQ(straight.changed(), copied.changed());
        // Again into the same bitmap, whose margins are white already.
        picture.paintTiling(tiling.tiles);
        straight.compose(picture, box);
        EXPECT_EQ(straight.image(), copied.image()) << box.width << " x " << box.height << ", again";
    }
}

// What a toolkit that fills rectangles draws: each fill over those before,
// on a box of another colour.
PixelImage filled(const std::vector<Fill>& fills, Size box)
{
    PixelImage image(box);
    image.fill(toPixel(rgb(1, 2, 3)));
    for (const Fill& fill : fills)
        for (int y = fill.place.top; y < fill.place.bottom; ++y)
            for (int x = fill.place.left; x < fill.place.right; ++x)
                image.setPixel(x, y, toPixel(fill.colour));
    return image;
}

// The tiling waits in the presentation until something reads or changes it;
// filled as rectangles it gives the same pixels, and whatever changes the
// bitmap paints it first.
TEST(PresentationBitmap, KeepsATilingWaitingThatFillsToItsPixels)
{
    const Tiling tiling = generatedTiling(40, 75, 60);
    OffScreenPicture picture;
    ASSERT_TRUE(picture.resize(75, 60, false));
    for (const Size box : {Size{120, 100}, Size{75, 60}, Size{50, 31}, Size{75, 10}}) {
        picture.paintTiling(tiling.tiles);
        PresentationBitmap bitmap;
        bitmap.compose(picture, box);
        ASSERT_NE(bitmap.waiting(), nullptr);
        std::vector<Fill> fills;
        bitmap.fillsFor(Region(Rect::withSize(0, 0, box)), fills);
        EXPECT_EQ(filled(fills, box), composed(tiling.drawn, box)) << box.width << " x " << box.height;
        ASSERT_NE(bitmap.waiting(), nullptr) << "the fills painted the tiling";
        EXPECT_EQ(bitmap.image(), composed(tiling.drawn, box));
        // Once painted, the bitmap's runs fill to the same pixels.
        bitmap.fillsFor(Region(Rect::withSize(0, 0, box)), fills);
        EXPECT_EQ(filled(fills, box), composed(tiling.drawn, box)) << box.width << " x " << box.height;
    }

    const Size box{100, 80};
    PresentationBitmap grown;
    picture.paintTiling(tiling.tiles);
    grown.compose(picture, box);
    grown.resize(Size{110, 90});
    PixelImage expected(110, 90);
    expected.fill(toPixel(White));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            expected.setPixel(x, y, composed(tiling.drawn, box).pixel(x, y));
    EXPECT_EQ(grown.image(), expected) << "grown while the tiling waited";

    PresentationBitmap half;
    picture.paintTiling(tiling.tiles);
    half.compose(picture, box);
    PresentationBitmap other;
    const PixelImage plain = patterned(Size{75, 60}, 50);
    other.compose(plain, box);
    half.copyFrom(other, Region(Rect::withSize(0, 0, 50, 80)));
    PixelImage mixed = composed(tiling.drawn, box);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x)
            mixed.setPixel(x, y, composed(plain, box).pixel(x, y));
    EXPECT_EQ(half.image(), mixed) << "half copied over while the tiling waited";

    // A picture of plain pixels after a waiting one replaces it.
    picture.paintTiling(tiling.tiles);
    half.compose(picture, box);
    half.compose(plain, box);
    EXPECT_EQ(half.waiting(), nullptr);
    EXPECT_EQ(half.image(), composed(plain, box));
}

// A picture of few colours is filled one colour after another, each once,
// to the same pixels as in the tiling's own order.
TEST(PresentationBitmap, FillsEachColourOfAWaitingTilingTogether)
{
    Tiling tiling = generatedTiling(60, 97, 83);
    const std::array<Colour, 3> colours{rgb(200, 10, 10), White, rgb(10, 10, 200)};
    OffScreenPicture literal;
    ASSERT_TRUE(literal.resize(97, 83, false));
    for (std::size_t i = 0; i < tiling.tiles.size(); ++i) {
        Tile& tile = tiling.tiles[i];
        tile.colour = colours[i * 2 % colours.size()];
        literal.setBrushColour(tile.colour);
        literal.drawRectangle(tile.left, tile.top, tile.right, tile.bottom);
    }
    OffScreenPicture picture;
    ASSERT_TRUE(picture.resize(97, 83, false));
    picture.paintTiling(tiling.tiles);
    const Size box{120, 90};
    PresentationBitmap bitmap;
    bitmap.compose(picture, box);
    std::vector<Fill> fills;
    bitmap.fillsFor(Region(Rect::withSize(0, 0, box)), fills);
    EXPECT_EQ(filled(fills, box), composed(literal.image(), box));
    // After the white around the place and the ink over it, the insides.
    const auto ink = std::find_if(fills.begin(), fills.end(),
                                  [](const Fill& fill) { return fill.colour == OutlineColour; });
    ASSERT_NE(ink, fills.end());
    std::vector<Colour> runs;
    for (auto fill = ink + 1; fill != fills.end(); ++fill)
        if (runs.empty() || runs.back() != fill->colour)
            runs.push_back(fill->colour);
    EXPECT_EQ(runs.size(), colours.size());
}

struct Centring {
    Size picture;
    Size box;
    int dx, dy; // where the picture's top-left pixel lands
};

class PresentationTest : public ::testing::TestWithParam<Centring> {};

TEST_P(PresentationTest, CentresTheUnscaledPictureOnWhite)
{
    const Centring c = GetParam();
    const PixelImage picture = patterned(c.picture, 7);

    PixelImage target(3, 3);
    target.fill(toPixel(Black));
    composePresentation(picture, c.box, target);

    ASSERT_EQ(target.size(), c.box);
    for (int y = 0; y < c.box.height; ++y)
        for (int x = 0; x < c.box.width; ++x) {
            const int sx = x - c.dx;
            const int sy = y - c.dy;
            const bool inside = picture.rect().contains(sx, sy);
            ASSERT_EQ(target.pixel(x, y), inside ? picture.pixel(sx, sy) : toPixel(White)) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PresentationTest,
    ::testing::Values(Centring{Size{4, 2}, Size{8, 6}, 2, 2},    // even margins
                      Centring{Size{4, 2}, Size{9, 7}, 2, 2},    // extra pixel right and below
                      Centring{Size{10, 9}, Size{7, 4}, -1, -2}, // cropped evenly
                      Centring{Size{10, 9}, Size{10, 9}, 0, 0}, Centring{Size{5, 5}, Size{20, 2}, 7, -1},
                      Centring{Size{5, 5}, Size{0, 0}, 0, 0}, Centring{Size{6, 6}, Size{1, 1}, -2, -2}));

// The kept bitmap skips margins it knows to be white; whatever came before,
// it must show exactly what a fresh composition shows.
TEST(PresentationBitmap, ShowsWhatAFreshCompositionShowsWhateverCameBefore)
{
    const PixelImage first = patterned(Size{40, 30}, 10);
    const PixelImage second = patterned(Size{40, 30}, 90);
    const PixelImage tall = patterned(Size{25, 50}, 170);
    const Size box{100, 80};
    PresentationBitmap bitmap;

    bitmap.compose(first, box);
    EXPECT_EQ(bitmap.image(), composed(first, box));
    EXPECT_EQ(bitmap.changed(), Rect::withSize(0, 0, 100, 80));

    bitmap.compose(second, box);
    EXPECT_EQ(bitmap.image(), composed(second, box));
    EXPECT_EQ(bitmap.changed(), Rect::withSize(30, 25, 40, 30))
        << "same place: only the picture is rewritten";

    bitmap.compose(tall, box);
    EXPECT_EQ(bitmap.image(), composed(tall, box));
    EXPECT_EQ(bitmap.changed(), Rect::withSize(0, 0, 100, 80));

    bitmap.compose(first, Size{30, 20});
    EXPECT_EQ(bitmap.image(), composed(first, Size{30, 20}));

    // Half of another layout copied in: the margins are no longer known.
    PresentationBitmap other;
    other.compose(tall, box);
    bitmap.compose(first, box);
    bitmap.copyFrom(other, Region(Rect::withSize(0, 0, 50, 80)));
    PixelImage mixed = composed(first, box);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 50; ++x)
            mixed.setPixel(x, y, other.image().pixel(x, y));
    EXPECT_EQ(bitmap.image(), mixed);
    EXPECT_EQ(bitmap.changed(), Rect::withSize(0, 0, 50, 80));
    bitmap.compose(second, box);
    EXPECT_EQ(bitmap.image(), composed(second, box));

    // Grown: the old pixels stay at the top-left, the rest is white.
    bitmap.resize(Size{120, 90});
    PixelImage grown(120, 90);
    grown.fill(toPixel(White));
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            grown.setPixel(x, y, composed(second, box).pixel(x, y));
    EXPECT_EQ(bitmap.image(), grown);
    bitmap.compose(second, Size{120, 90});
    EXPECT_EQ(bitmap.image(), composed(second, Size{120, 90}));

    bitmap.compose(second, Size{0, 7});
    EXPECT_TRUE(bitmap.image().isNull());
    bitmap.compose(second, box);
    EXPECT_EQ(bitmap.image(), composed(second, box));
}

TEST(Presentation, OnlyTheCompletingRedrawPresentsAndAShortGenerationNone)
{
    RandomSource rng(4);
    PictureGenerator gen(rng);
    RecordingSurface surface(Size{120, 110});
    gen.setSurface(&surface);

    test_support::generate(gen, rng, params(5, 100, 100, 0, 6));
    ASSERT_EQ(surface.shown.size(), 1u);
    const PixelImage first = surface.shown[0];
    EXPECT_EQ(first.size(), (Size{120, 110}));
    EXPECT_EQ(first.pixel(0, 0), 0xffffffffu);
    EXPECT_EQ(first.pixel(10, 5), 0xff000000u) << "picture's corner at (10, 5)";
    EXPECT_EQ(first.pixel(9, 5), 0xffffffffu);

    test_support::generate(gen, rng, params(100, 100, 801));
    EXPECT_EQ(gen.RectCount, 1);
    EXPECT_EQ(surface.shown.size(), 1u) << "a generation without cuts presents nothing";
}

} // namespace
} // namespace tavorlin
