// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The presented picture's hash for fixed seeds and parameters, which every build of the picture core must
// give.

#include <cstdint>

namespace tavorlin::test_support {

// The picture presented on a paint box of boxWidth x boxHeight by the
// generation-th generation from a source seeded with `seed`, every one of
// them with the same parameters; its hash is pixelHash's.
struct HashCase {
    std::uint32_t seed;
    int count, width, height, whiteShare, scheme;
    int boxWidth, boxHeight;
    int generation; // 1 for the first picture of the seed, 2 for the next, ...
    std::uint64_t hash;
};

// Every scheme, white shares, a cropped box, odd sizes and differences, the
// 8 : 1 edge, and pictures later in a seed's sequence. The last four are
// what a window shows with its controls' start values: its second picture
// (the first is made before it is shown), the third and the fourth; the last
// at twice the pixels, as on a high-density screen.
inline constexpr HashCase HashCases[] = {
    {1, 40, 750, 600, 0, 0, 810, 665, 1, 0x47a234f58a89f2f5u},
    {2, 40, 750, 600, 0, 1, 810, 665, 1, 0xf0f6aa167b947565u},
    {3, 40, 750, 600, 0, 2, 810, 665, 1, 0xfa8ef2a1c8bd5033u},
    {4, 40, 750, 600, 0, 3, 810, 665, 1, 0xf935cfadd404b719u},
    {5, 40, 750, 600, 0, 4, 810, 665, 1, 0xb38c1d46c1797a2fu},
    {6, 40, 750, 600, 0, 5, 810, 665, 1, 0xba227ce9604b8293u},
    {7, 40, 750, 600, 0, 6, 810, 665, 1, 0xf65ba1e4d1d676dfu},
    {8, 40, 750, 600, 0, 7, 810, 665, 1, 0x713692bc76014d84u},
    {9, 40, 750, 600, 0, 8, 810, 665, 1, 0xbdb52da3310f2224u},
    {10, 100, 1000, 1000, 30, 0, 810, 665, 1, 0xf2d4ca6498a8d092u},
    {11, 5, 100, 100, 50, 3, 101, 99, 1, 0xa98637b75b54227fu},
    {12, 77, 130, 987, 100, 2, 300, 1000, 1, 0xe58b5eede3b1018bu},
    {13, 100, 800, 100, 0, 5, 810, 665, 1, 0x7613027e850c1dd8u},
    {4242, 60, 640, 480, 20, 4, 1920, 1080, 1, 0xbb57595e5085372eu},
    {4242, 60, 640, 480, 20, 4, 1920, 1080, 2, 0x21a4769406df2098u},
    {4242, 60, 640, 480, 20, 4, 1920, 1080, 3, 0xd817ec43e328b4b0u},
    {3141592653u, 33, 517, 333, 10, 7, 517, 333, 1, 0x9bc63215892867e5u},
    {2026, 40, 750, 600, 0, 0, 810, 665, 2, 0x9b6fad085f9433d3u},
    {2026, 40, 750, 600, 0, 0, 810, 665, 3, 0x705d87dbac3619f1u},
    {2026, 40, 750, 600, 0, 0, 810, 665, 4, 0x9310af0fb2c0beaau},
    {2026, 40, 750, 600, 0, 0, 1620, 1330, 2, 0xe65dbbb948e8611cu},
};

} // namespace tavorlin::test_support
