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

// Unwatched, the generator takes the draws of the redraws nobody sees in one
// step instead of making them; the pictures and every later draw must be the
// same as when each draw is made and watched.
TEST_P(PresentedHashTest, UnwatchedDrawsLeaveTheSamePicturesAndTheSameSequence)
{
    const HashCase c = GetParam();
    RandomSource watched(c.seed);
    RandomSource unwatched(c.seed);
    PictureGenerator watchedGen(watched);
    PictureGenerator unwatchedGen(unwatched);
    RecordingSurface watchedSurface(test_support::boxSize(c.boxWidth, c.boxHeight));
    RecordingSurface unwatchedSurface(test_support::boxSize(c.boxWidth, c.boxHeight));
    watchedGen.setSurface(&watchedSurface);
    unwatchedGen.setSurface(&unwatchedSurface);
    const PictureParameters p = params(c.count, c.width, c.height, c.whiteShare, c.scheme);
    for (int k = 0; k < c.generation; ++k) {
        test_support::generate(watchedGen, watched, p);
        unwatchedGen.Button1Click(p);
        ASSERT_EQ(unwatchedGen.offScreen().image(), watchedGen.offScreen().image()) << "picture " << k + 1;
    }
    ASSERT_EQ(unwatchedSurface.shown.size(), static_cast<std::size_t>(c.generation));
    EXPECT_EQ(hex(test_support::pixelHash(unwatchedSurface.shown.back())), hex(c.hash));
    for (int k = 0; k < 2000; ++k)
        ASSERT_EQ(unwatched.random(1 << 30), watched.random(1 << 30))
            << "draw " << k << " after the pictures";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PresentedHashTest, ::testing::ValuesIn(test_support::HashCases));

} // namespace
} // namespace tavorlin
