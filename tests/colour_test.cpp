// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "colour_schemes.h"
#include "random_source.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavorlin {
namespace {

struct SchemeCase {
    int scheme;
    int drawsPerRect;
    // The colour a rectangle must get from the draws after the white draw.
    std::function<Colour(RandomSource&)> expected;
};

class SchemeTest : public ::testing::TestWithParam<SchemeCase> {};

// Replays the generator beside the scheme: same seed, the white draw, then the
// scheme's own draws in their order.
TEST_P(SchemeTest, DrawsItsChannelsInOrder)
{
    const SchemeCase c = GetParam();
    RandomSource rng(2024);
    RandomSource replay(2024);
    int draws = 0;
    rng.setObserver([&](std::int32_t) { ++draws; });
    for (int slot = 0; slot < 500; ++slot) {
        draws = 0;
        const Colour got = rectColour(c.scheme, 0, slot, rng);
        replay.random(100);
        ASSERT_EQ(got, c.expected(replay)) << "slot " << slot;
        ASSERT_EQ(draws, c.drawsPerRect);
    }
}

std::uint32_t ch(RandomSource& r) { return static_cast<std::uint32_t>(r.random(255)); }

INSTANTIATE_TEST_SUITE_P(
    RandomSchemes, SchemeTest,
    ::testing::Values(SchemeCase{0, 3,
                                 [](RandomSource& r) {
                                     const auto b = ch(r);
                                     const auto g = ch(r);
                                     return rgb(255, g, b);
                                 }},
                      SchemeCase{1, 3,
                                 [](RandomSource& r) {
                                     const auto b = ch(r);
                                     const auto red = ch(r);
                                     return rgb(red, 255, b);
                                 }},
                      SchemeCase{2, 3,
                                 [](RandomSource& r) {
                                     const auto g = ch(r);
                                     const auto red = ch(r);
                                     return rgb(red, g, 255);
                                 }},
                      SchemeCase{3, 2,
                                 [](RandomSource& r) {
                                     const auto v = static_cast<std::uint32_t>(r.random(200) + 55);
                                     return rgb(v, v, v);
                                 }},
                      SchemeCase{4, 2, [](RandomSource& r) { return rgb(128, ch(r), 128); }},
                      SchemeCase{5, 2, [](RandomSource& r) { return rgb(ch(r), 128, 128); }}));

TEST(ColourRanges, DrawnChannelsNeverReachFullAndGreyStaysInRange)
{
    RandomSource rng(5);
    std::uint32_t lowestGrey = 255, highestGrey = 0, highestDrawn = 0, lowestDrawn = 255;
    for (int k = 0; k < 20000; ++k) {
        const Colour red = rectColour(0, 0, k, rng);
        ASSERT_EQ(redOf(red), 255u);
        highestDrawn = std::max({highestDrawn, greenOf(red), blueOf(red)});
        lowestDrawn = std::min({lowestDrawn, greenOf(red), blueOf(red)});
        const Colour grey = rectColour(3, 0, k, rng);
        ASSERT_EQ(redOf(grey), greenOf(grey));
        ASSERT_EQ(greenOf(grey), blueOf(grey));
        lowestGrey = std::min(lowestGrey, redOf(grey));
        highestGrey = std::max(highestGrey, redOf(grey));
    }
    EXPECT_EQ(lowestDrawn, 0u);
    EXPECT_EQ(highestDrawn, 254u);
    EXPECT_EQ(lowestGrey, 55u);
    EXPECT_EQ(highestGrey, 254u);
}

struct TableCase {
    int scheme;
    int period;
    Colour first;
};

class TableSchemeTest : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableSchemeTest, FollowsTheSlotAndWrapsYetStillDrawsOnce)
{
    const TableCase c = GetParam();
    RandomSource rng(1);
    int draws = 0;
    rng.setObserver([&](std::int32_t) { ++draws; });
    for (int whiteShare : {0, 1}) {
        EXPECT_EQ(rectColour(c.scheme, whiteShare, 0, rng), c.first);
        EXPECT_EQ(rectColour(c.scheme, whiteShare, c.period, rng), c.first);
        EXPECT_NE(rectColour(c.scheme, whiteShare, 1, rng), c.first);
        EXPECT_EQ(rectColour(c.scheme, whiteShare, 1, rng),
                  rectColour(c.scheme, whiteShare, 1 + 3 * c.period, rng));
    }
    EXPECT_EQ(draws, 2 * 5);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableSchemeTest,
                         ::testing::Values(TableCase{6, 6, rgb(100, 104, 0)},
                                           TableCase{7, 7, rgb(47, 104, 1)},
                                           TableCase{8, 7, rgb(48, 1, 105)}));

struct Channels {
    std::uint32_t red, green, blue;
};

struct TableEntries {
    const char* name;
    int scheme;
    std::vector<Channels> entries;
};

class TableEntriesTest : public ::testing::TestWithParam<TableEntries> {};

// Every slot, over three rounds of the table, gets its entry, packed as
// red + green * 256 + blue * 65536.
TEST_P(TableEntriesTest, EverySlotGetsItsEntry)
{
    const TableEntries c = GetParam();
    const int period = static_cast<int>(c.entries.size());
    RandomSource rng(3);
    for (int slot = 0; slot < 3 * period; ++slot) {
        const Channels& e = c.entries[static_cast<std::size_t>(slot % period)];
        EXPECT_EQ(rectColour(c.scheme, 0, slot, rng), e.red + e.green * 256 + e.blue * 65536)
            << "scheme " << c.scheme + 1 << ", slot " << slot;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Tables, TableEntriesTest, ::testing::Values(
    TableEntries{"yellow", 6, {{100, 104, 0}, {147, 156, 3}, {206, 204, 0}, {255, 253, 8},
                               {255, 255, 98}, {254, 254, 154}}},
    TableEntries{"green", 7, {{47, 104, 1}, {104, 202, 3}, {97, 211, 28}, {162, 252, 43},
                              {150, 250, 117}, {200, 254, 114}, {210, 250, 164}}},
    TableEntries{"violet", 8, {{48, 1, 105}, {103, 0, 203}, {101, 51, 208}, {155, 49, 255},
                               {155, 101, 255}, {202, 105, 247}, {211, 150, 254}}}),
    [](const ::testing::TestParamInfo<TableEntries>& param) { return std::string(param.param.name); });
// clang-format on

TEST(WhiteShare, WhiteExactlyWhenTheShareExceedsTheDraw)
{
    for (int share : {0, 1, 2, 50, 100, 101, 1000, -3}) {
        RandomSource rng(77);
        RandomSource replay(77);
        int whites = 0;
        for (int slot = 0; slot < 3000; ++slot) {
            const Colour got = rectColour(6, share, slot, rng);
            const int j = replay.random(100) + 1;
            // Table colours are never white, so white means the share won.
            ASSERT_EQ(got == White, share > j) << "share " << share << " j " << j;
            whites += got == White;
        }
        if (share <= 1) {
            EXPECT_EQ(whites, 0);
        }
        if (share > 100) {
            EXPECT_EQ(whites, 3000);
        }
        if (share == 100) {
            EXPECT_LT(whites, 3000);
            EXPECT_GT(whites, 2900);
        }
    }
}

} // namespace
} // namespace tavorlin
