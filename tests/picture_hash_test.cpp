// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The presented bitmap of fixed seeds and parameters, as a hash. The same
// source runs on every platform the core is built for, so one seed makes one
// picture everywhere; a change of the cuts, the colours, the draws or the
// presentation changes a hash.

#include "picture_test_support.h"
#include "random_source.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace tavorlin {
namespace {

using test_support::params;
using test_support::RecordingSurface;

struct HashCase {
    std::uint32_t seed;
    int count, width, height, whiteShare, scheme;
    int boxWidth, boxHeight;
    int generation; // 1 for the first picture of the seed, 2 for the next, ...
    std::uint64_t hash;
};

void PrintTo(const HashCase& c, std::ostream* out)
{
    *out << "seed " << c.seed << ", " << c.count << " rectangles on " << c.width << " x " << c.height
         << ", white " << c.whiteShare << "%, scheme " << c.scheme + 1 << ", box " << c.boxWidth << " x "
         << c.boxHeight << ", picture " << c.generation;
}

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

// Every scheme, white shares, a cropped box, odd sizes and differences, the
// 8 : 1 edge, and pictures later in a seed's sequence.
INSTANTIATE_TEST_SUITE_P(
    Seeds, PresentedHashTest,
    ::testing::Values(HashCase{1, 40, 750, 600, 0, 0, 810, 665, 1, 0x47a234f58a89f2f5u},
                      HashCase{2, 40, 750, 600, 0, 1, 810, 665, 1, 0xf0f6aa167b947565u},
                      HashCase{3, 40, 750, 600, 0, 2, 810, 665, 1, 0xfa8ef2a1c8bd5033u},
                      HashCase{4, 40, 750, 600, 0, 3, 810, 665, 1, 0xf935cfadd404b719u},
                      HashCase{5, 40, 750, 600, 0, 4, 810, 665, 1, 0xb38c1d46c1797a2fu},
                      HashCase{6, 40, 750, 600, 0, 5, 810, 665, 1, 0xba227ce9604b8293u},
                      HashCase{7, 40, 750, 600, 0, 6, 810, 665, 1, 0xf65ba1e4d1d676dfu},
                      HashCase{8, 40, 750, 600, 0, 7, 810, 665, 1, 0x713692bc76014d84u},
                      HashCase{9, 40, 750, 600, 0, 8, 810, 665, 1, 0xbdb52da3310f2224u},
                      HashCase{10, 100, 1000, 1000, 30, 0, 810, 665, 1, 0xf2d4ca6498a8d092u},
                      HashCase{11, 5, 100, 100, 50, 3, 101, 99, 1, 0xa98637b75b54227fu},
                      HashCase{12, 77, 130, 987, 100, 2, 300, 1000, 1, 0xe58b5eede3b1018bu},
                      HashCase{13, 100, 800, 100, 0, 5, 810, 665, 1, 0x7613027e850c1dd8u},
                      HashCase{4242, 60, 640, 480, 20, 4, 1920, 1080, 1, 0xbb57595e5085372eu},
                      HashCase{4242, 60, 640, 480, 20, 4, 1920, 1080, 2, 0x21a4769406df2098u},
                      HashCase{4242, 60, 640, 480, 20, 4, 1920, 1080, 3, 0xd817ec43e328b4b0u},
                      HashCase{3141592653u, 33, 517, 333, 10, 7, 517, 333, 1, 0x9bc63215892867e5u}));

} // namespace
} // namespace tavorlin
