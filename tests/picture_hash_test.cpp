// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The presented bitmap of fixed seeds and parameters, as a hash. The same
// source runs on every platform the core is built for, so one seed makes one
// picture everywhere; a change of the cuts, the colours, the draws or the
// presentation changes a hash.

#include "picture_hashes.h"
#include "picture_test_support.h"
#include "random_source.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tavorlin::test_support {

void PrintTo(const HashCase& c, std::ostream* out)
{
    *out << "seed " << c.seed << ", " << c.count << " rectangles on " << c.width << " x " << c.height
         << ", white " << c.whiteShare << "%, scheme " << c.scheme + 1 << ", box " << c.boxWidth << " x "
         << c.boxHeight << ", picture " << c.generation;
}

} // namespace tavorlin::test_support

namespace tavorlin {
namespace {

using test_support::HashCase;
using test_support::params;
using test_support::RecordingSurface;

std::string hex(std::uint64_t value)
{
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

class PresentedHashTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(PresentedHashTest, SameSeedSamePicture)
{
    const HashCase c = GetParam();
    RandomSource rng(c.seed);
    PictureGenerator gen(rng);
    RecordingSurface surface(test_support::boxSize(c.boxWidth, c.boxHeight));
    gen.setSurface(&surface);
    for (int k = 0; k < c.generation; ++k)
        test_support::generate(gen, rng, params(c.count, c.width, c.height, c.whiteShare, c.scheme));
    ASSERT_EQ(surface.shown.size(), static_cast<std::size_t>(c.generation));
    EXPECT_EQ(hex(test_support::pixelHash(surface.shown.back())), hex(c.hash));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PresentedHashTest, ::testing::ValuesIn(test_support::HashCases));

} // namespace
} // namespace tavorlin
