// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The engine's renewal, the process-wide random source and the clock seed.

#include "random_source.h"

#include "vector_clones.h"

#include <chrono>

namespace tavorlin {

namespace {

constexpr int Shift = 397;
constexpr std::uint32_t UpperBit = 0x80000000u;
constexpr std::uint32_t LowerBits = 0x7fffffffu;
constexpr std::uint32_t Twist = 0x9908b0dfu;

constexpr std::uint32_t twisted(std::uint32_t word, std::uint32_t next, std::uint32_t far)
{
    const std::uint32_t y = (word & UpperBit) | (next & LowerBits);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & Twist);
}

// In three runs, so that each reads only words of a known age: the first
// takes its far words from the old state, the second from words the first
// has renewed 227 places before, which leaves every vector width free.
TAVORLIN_VECTOR_FUNCTION(void, renewState, (std::uint32_t * state), (state))
{
    constexpr int n = MersenneTwister::StateSize;
    for (int i = 0; i < n - Shift; ++i)
        state[i] = twisted(state[i], state[i + 1], state[i + Shift]);
    for (int i = n - Shift; i < n - 1; ++i)
        state[i] = twisted(state[i], state[i + 1], state[i + Shift - n]);
    state[n - 1] = twisted(state[n - 1], state[0], state[Shift - 1]);
}

} // namespace

void MersenneTwister::seed(std::uint32_t value)
{
    state_[0] = value;
    for (std::uint32_t i = 1; i < StateSize; ++i) {
        const std::uint32_t previous = state_[i - 1];
        state_[i] = 1812433253u * (previous ^ (previous >> 30)) + i;
    }
    next_ = StateSize;
}

void MersenneTwister::renew() { renewState(state_.data()); }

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
