// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The process-wide random source and the clock seed.

#include "random_source.h"

#include <chrono>

namespace tavorlin {

RandomSource& processRandom()
{
    static RandomSource source;
    return source;
}

std::uint32_t clockSeed()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

} // namespace tavorlin
