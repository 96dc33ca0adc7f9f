// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "random_source.h"

#include <array>
#include <gtest/gtest.h>
#include <random>

namespace tavorlin {
namespace {

TEST(RandomSource, OneEngineStepPerCallWhateverTheRange)
{
    RandomSource source(123);
    std::mt19937 reference(123);
    for (std::int32_t n : {0, 1, 2, 0, 255, 100, -4, 200, 1000, INT32_MAX, 0}) {
        const std::uint64_t word = reference();
        const std::int32_t expected = n <= 0 ? 0 : static_cast<std::int32_t>((word * std::uint64_t(n)) >> 32);
        ASSERT_EQ(source.random(n), expected) << "n = " << n;
    }
}

TEST(RandomSource, CoversItsRangeEvenly)
{
    RandomSource source(9);
    std::array<int, 7> hits{};
    for (int k = 0; k < 70000; ++k) {
        const std::int32_t value = source.random(7);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 7);
        ++hits[static_cast<std::size_t>(value)];
    }
    for (int h : hits) {
        EXPECT_GT(h, 9500);
        EXPECT_LT(h, 10500);
    }
}

TEST(RandomSource, ReseedingRepeatsTheSequenceAndTheProcessSourceIsOne)
{
    RandomSource source(5);
    const std::int32_t first = source.random(1 << 30);
    source.random(10);
    source.seed(5);
    EXPECT_EQ(source.random(1 << 30), first);
    EXPECT_EQ(&processRandom(), &processRandom());
}

} // namespace
} // namespace tavorlin
