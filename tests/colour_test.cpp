// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Tests of the colour schemes: each scheme's draws and channels, the tables, the white share.

#include "colour_schemes.h"
#include "random_source.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace tavorlin {
namespace {

// Where a channel of a randomly coloured scheme comes from: `draw` 0 is the
// fixed `value`; otherwise the scheme's draw number `draw` after the white
// draw (1 the first, 2 the second), plus `value`.
struct ChannelRule {
    int value;
    int draw;
};

struct RandomScheme {
    int scheme;
    int range; // of each of the scheme's draws
    ChannelRule red, green, blue;
};

void PrintTo(const RandomScheme& c, std::ostream* out) { *out << "scheme " << c.scheme + 1; }

std::uint32_t channelOf(const ChannelRule& rule, const std::vector<std::int32_t>& draws)
{
    const int drawn = rule.draw == 0 ? 0 : draws[static_cast<std::size_t>(rule.draw - 1)];
    return static_cast<std::uint32_t>(rule.value + drawn);
}

class RandomSchemeTest : public ::testing::TestWithParam<RandomScheme> {};

// A second source with the same seed makes the same draws: the white draw,
// random(100) + 1, then the scheme's own. With a white share the scheme's
// draws are left out whenever white wins.
TEST_P(RandomSchemeTest, FillsEachChannelFromItsDrawOrValue)
{
    const RandomScheme c = GetParam();
    const int ownDraws = std::max({c.red.draw, c.green.draw, c.blue.draw});
    for (const int whiteShare : {0, 50}) {
        RandomSource rng(2024);
        RandomSource replay(2024);
        int draws = 0;
        rng.setObserver([&](std::int32_t) { ++draws; });
        for (int slot = 0; slot < 500; ++slot) {
            draws = 0;
            const Colour got = rectColour(c.scheme, whiteShare, slot, rng);
            const int j = replay.random(100) + 1;
            if (whiteShare > j) {
                ASSERT_EQ(got, 0xffffffu) << "slot " << slot;
                ASSERT_EQ(draws, 1);
                continue;
            }
            std::vector<std::int32_t> drawn;
            for (int k = 0; k < ownDraws; ++k)
                drawn.push_back(replay.random(c.range));
            const std::uint32_t expected =
                channelOf(c.red, drawn) + channelOf(c.green, drawn) * 256 + channelOf(c.blue, drawn) * 65536;
            ASSERT_EQ(got, expected) << "slot " << slot << ", white share " << whiteShare;
            ASSERT_EQ(draws, 1 + ownDraws);
        }
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Schemes, RandomSchemeTest, ::testing::Values(
    //           scheme range  red        green      blue
    RandomScheme{0,     255,  {255, 0},  {0, 2},    {0, 1}},
    RandomScheme{1,     255,  {0, 2},    {255, 0},  {0, 1}},
    RandomScheme{2,     255,  {0, 2},    {0, 1},    {255, 0}},
    RandomScheme{3,     200,  {55, 1},   {55, 1},   {55, 1}},
    RandomScheme{4,     255,  {128, 0},  {0, 1},    {128, 0}},
    RandomScheme{5,     255,  {0, 1},    {128, 0},  {128, 0}}));
// clang-format on

struct Channels {
    std::uint32_t red, green, blue;
};

struct FirstColours {
    int scheme;
    std::array<Channels, 3> slots;
};

void PrintTo(const FirstColours& c, std::ostream* out) { *out << "scheme " << c.scheme + 1; }

class FirstColoursTest : public ::testing::TestWithParam<FirstColours> {};

// The first three fills from seed 2024, worked out apart from the program
// from that seed's draws; none of the white draws comes out white at share 0.
TEST_P(FirstColoursTest, FromSeed2024)
{
    const FirstColours c = GetParam();
    RandomSource rng(2024);
    for (std::size_t slot = 0; slot < c.slots.size(); ++slot) {
        const Channels& e = c.slots[slot];
        EXPECT_EQ(rectColour(c.scheme, 0, static_cast<int>(slot), rng),
                  e.red + e.green * 256 + e.blue * 65536)
            << "scheme " << c.scheme + 1 << ", slot " << slot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, FirstColoursTest,
    ::testing::Values(FirstColours{0, {{{255, 178, 193}, {255, 151, 47}, {255, 52, 227}}}},
                      FirstColours{1, {{{178, 255, 193}, {151, 255, 47}, {52, 255, 227}}}},
                      FirstColours{2, {{{178, 193, 255}, {151, 47, 255}, {52, 227, 255}}}},
                      FirstColours{3, {{{206, 206, 206}, {202, 202, 202}, {174, 174, 174}}}},
                      FirstColours{4, {{{128, 193, 128}, {128, 188, 128}, {128, 151, 128}}}},
                      FirstColours{5, {{{193, 128, 128}, {188, 128, 128}, {151, 128, 128}}}}));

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

// Skipping a redraw's colours leaves the source where making them would, for
// every scheme (and a scheme outside the items), every kind of white share
// and both a watched and an unwatched source; a watched one sees the draws.
TEST(SkipColours, AdvancesAsTheColoursWouldAndShowsAWatcherEveryDraw)
{
    for (int scheme = -1; scheme <= SchemeCount; ++scheme) {
        for (const int whiteShare : {-3, 0, 1, 2, 37, 100, 101}) {
            for (const bool watched : {false, true}) {
                for (const int slots : {0, 1, 99, 700}) {
                    RandomSource skipped(2027);
                    RandomSource coloured(2027);
                    std::vector<std::int32_t> seen, made;
                    if (watched)
                        skipped.setObserver([&](std::int32_t n) { seen.push_back(n); });
                    coloured.setObserver([&](std::int32_t n) { made.push_back(n); });
                    skipColours(scheme, whiteShare, slots, skipped);
                    for (int slot = 0; slot < slots; ++slot)
                        rectColour(scheme, whiteShare, slot, coloured);
                    skipped.setObserver({});
                    coloured.setObserver({});
                    const auto where = ::testing::Message() << "scheme " << scheme << ", white " << whiteShare
                                                            << ", " << slots << " slots";
                    if (watched) {
                        ASSERT_EQ(seen, made) << where;
                    }
                    for (int k = 0; k < 8; ++k)
                        ASSERT_EQ(skipped.random(1 << 30), coloured.random(1 << 30)) << where;
                }
            }
        }
    }
}

} // namespace
} // namespace tavorlin
