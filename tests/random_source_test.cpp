// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Tests of the random source: ranges, one step a draw, seeding, and the process source.

#include "random_source.h"

#include <array>
#include <climits>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace tavorlin {
namespace {

std::vector<std::int32_t> nextDraws(RandomSource& source, int count)
{
    std::vector<std::int32_t> draws;
    for (int k = 0; k < count; ++k)
        draws.push_back(source.random(1 << 30));
    return draws;
}

// A call advances the generator by the same amount whatever its argument, so
// the draws that follow do not depend on the ranges asked for before.
TEST(RandomSource, EveryCallAdvancesAlikeWhateverTheRange)
{
    const std::int32_t ranges[] = {0, -4, 1, 2, 7, 100, 255, 1000, INT32_MAX, INT32_MIN};
    for (std::int32_t n : ranges) {
        for (std::int32_t other : ranges) {
            RandomSource source(123);
            RandomSource beside(123);
            for (int k = 0; k < 3; ++k) {
                source.random(n);
                beside.random(other);
            }
            ASSERT_EQ(nextDraws(source, 8), nextDraws(beside, 8))
                << "random(" << n << ") against random(" << other << ")";
        }
    }
}

// The engine is the standard library's 32-bit Mersenne Twister, word for
// word, through many renewals of its state and for seeds at both ends.
TEST(MersenneTwister, GivesTheWordsOfTheStandardEngine)
{
    for (const std::uint32_t seed : {0u, 1u, 5489u, 20240611u, 0xffffffffu}) {
        MersenneTwister ours(seed);
        std::mt19937 standard(seed);
        for (int k = 0; k < 20 * MersenneTwister::StateSize + 7; ++k)
            ASSERT_EQ(ours(), standard()) << "seed " << seed << ", word " << k;
    }
}

// Discarding lands where as many calls would, whether it stays within the
// state, ends exactly at a renewal or crosses several.
TEST(MersenneTwister, DiscardLandsWhereAsManyCallsWould)
{
    const std::uint64_t steps[] = {0, 1, 2, 623, 624, 625, 1247, 1248, 3000, 624 * 5};
    for (const std::uint64_t before : {0, 1, 300, 623, 624}) {
        for (const std::uint64_t count : steps) {
            MersenneTwister skipped(77);
            MersenneTwister called(77);
            for (std::uint64_t k = 0; k < before; ++k) {
                skipped();
                called();
            }
            skipped.discard(count);
            for (std::uint64_t k = 0; k < count; ++k)
                called();
            for (int k = 0; k < 700; ++k)
                ASSERT_EQ(skipped(), called()) << before << " words, then " << count << " discarded";
        }
    }
}

// A skip is as many draws, and is not shown to an observer.
TEST(RandomSource, SkipAdvancesAsManyDraws)
{
    RandomSource skipped(31);
    RandomSource drawn(31);
    int seen = 0;
    skipped.setObserver([&](std::int32_t) { ++seen; });
    EXPECT_TRUE(skipped.observed());
    skipped.skip(1000);
    for (int k = 0; k < 1000; ++k)
        drawn.random(k % 3);
    EXPECT_EQ(seen, 0);
    skipped.setObserver({});
    EXPECT_FALSE(skipped.observed());
    EXPECT_EQ(nextDraws(skipped, 16), nextDraws(drawn, 16));
}

TEST(RandomSource, EmptyOrNegativeRangeYieldsZero)
{
    RandomSource source(4);
    for (int k = 0; k < 200; ++k) {
        ASSERT_EQ(source.random(0), 0);
        ASSERT_EQ(source.random(-4), 0);
        ASSERT_EQ(source.random(INT32_MIN), 0);
        ASSERT_EQ(source.random(1), 0);
    }
}

class RangeTest : public ::testing::TestWithParam<std::int32_t> {};

// Every value of a small range turns up about equally often, and none outside
// it; the band is about six standard deviations wide, so a fair source stays
// inside it for any seed a test would pick.
TEST_P(RangeTest, CoversItsRangeEvenlyAndNeverLeavesIt)
{
    const std::int32_t n = GetParam();
    const int perValue = 2000;
    RandomSource source(9);
    std::vector<int> hits(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n * perValue; ++k) {
        const std::int32_t value = source.random(n);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, n);
        ++hits[static_cast<std::size_t>(value)];
    }
    for (std::int32_t v = 0; v < n; ++v) {
        EXPECT_GT(hits[static_cast<std::size_t>(v)], perValue - 270)
            << "value " << v << " of random(" << n << ")";
        EXPECT_LT(hits[static_cast<std::size_t>(v)], perValue + 270)
            << "value " << v << " of random(" << n << ")";
    }
}

// The ranges the generator and the colours ask for, and a few more.
INSTANTIATE_TEST_SUITE_P(Ranges, RangeTest, ::testing::Values(2, 3, 7, 99, 100, 200, 255));

// Large ranges: values stay inside, and both halves and both ends are reached.
TEST(RandomSource, LargeRangesStayInsideAndReachBothEnds)
{
    RandomSource source(17);
    for (std::int32_t n : {1000, 1 << 20, 1'000'000'007, INT32_MAX}) {
        int lowTenth = 0, highTenth = 0, upperHalf = 0;
        const int draws = 20000;
        for (int k = 0; k < draws; ++k) {
            const std::int32_t value = source.random(n);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, n);
            lowTenth += value < n / 10;
            highTenth += value >= n - n / 10;
            upperHalf += value >= n / 2;
        }
        EXPECT_GT(lowTenth, 1700) << n;
        EXPECT_GT(highTenth, 1700) << n;
        EXPECT_GT(upperHalf, 9500) << n;
        EXPECT_LT(upperHalf, 10500) << n;
    }
}

TEST(RandomSource, ReseedingRepeatsTheSequenceAndSeedsDiffer)
{
    RandomSource source(5);
    const std::vector<std::int32_t> first = nextDraws(source, 16);
    source.random(10);
    source.seed(5);
    EXPECT_EQ(nextDraws(source, 16), first);
    RandomSource other(6);
    EXPECT_NE(nextDraws(other, 16), first);
}

// Two places in the program that draw through the process source, as the
// cuts and the colours do.
std::int32_t drawForACut() { return processRandom().random(1000); }
std::int32_t drawForAColour() { return processRandom().random(255); }

// Seeding the process source fixes everything drawn through it afterwards,
// wherever it is drawn from: one sequence, as from one source of that seed.
TEST(ProcessRandom, DrawsFromEveryPlaceContinueOneSeededSequence)
{
    for (const std::uint32_t seed : {1u, 20240611u}) {
        processRandom().seed(seed);
        RandomSource alone(seed);
        for (int k = 0; k < 100; ++k) {
            ASSERT_EQ(drawForACut(), alone.random(1000)) << "seed " << seed << ", draw " << 2 * k;
            ASSERT_EQ(drawForAColour(), alone.random(255)) << "seed " << seed << ", draw " << 2 * k + 1;
        }
    }
}

} // namespace
} // namespace tavorlin
