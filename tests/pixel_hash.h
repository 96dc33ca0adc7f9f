// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// A picture's pixels as one number, the same on every machine.

#include "pixel_image.h"

#include <cstdint>

namespace tavorlin::test_support {

// FNV-1a 64 over the width, the height and every pixel, each as four bytes
// from the lowest up, so the value does not depend on the machine's byte order;
// a pixel as the word 0xffRRGGBB, whatever order the platform keeps it in.
inline std::uint64_t pixelHash(const PixelImage& image)
{
    std::uint64_t hash = 0xcbf29ce484222325u;
    const auto add = [&hash](std::uint32_t word) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (word >> shift) & 0xffu;
            hash *= 0x100000001b3u;
        }
    };
    add(static_cast<std::uint32_t>(image.width()));
    add(static_cast<std::uint32_t>(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const Pixel* const row = image.row(y);
        for (int x = 0; x < image.width(); ++x)
            add(0xff000000u | (pixelRed(row[x]) << 16) | (pixelGreen(row[x]) << 8) | pixelBlue(row[x]));
    }
    return hash;
}

} // namespace tavorlin::test_support
