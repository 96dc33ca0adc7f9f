// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The random source behind the cuts and the colours.

#include <cstdint>
#include <functional>
#include <random>

namespace tavorlin {

// The one generator behind both the cuts and the colours. Every call of
// random() advances the engine by exactly one step, random(0) included, so a
// seed fixes the whole sequence of pictures.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 1) : engine_(seed) {}

    void seed(std::uint32_t value) { engine_.seed(value); }

    // Uniform in 0 .. n - 1 for n >= 1; 0 for n <= 0.
    std::int32_t random(std::int32_t n)
    {
        const std::uint64_t word = engine_();
        if (observer_)
            observer_(n);
        if (n <= 0)
            return 0;
        // Multiply-shift keeps it to one engine step per call, which a
        // distribution object would not promise.
        return static_cast<std::int32_t>((word * static_cast<std::uint64_t>(n)) >> 32);
    }

    // Called with the argument of every later call; an empty function stops it.
    void setObserver(std::function<void(std::int32_t n)> observer) { observer_ = std::move(observer); }

private:
    // The same sequence as std::mt19937, with 32-bit state words, which the
    // compiler turns into much faster code than the 64-bit words of
    // std::mt19937 on LP64 platforms.
    using Engine = std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu,
                                                7, 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;
    Engine engine_;
    std::function<void(std::int32_t)> observer_;
};

// The process-wide generator, seeded once when the window is created.
RandomSource& processRandom();

// The low 32 bits of the steady clock's count, for seeding: the finest
// tick count the standard library has on each platform (the performance
// counter on Windows, the monotonic clock on Linux, the page's own clock in
// a browser), so two starts close together differ.
std::uint32_t clockSeed();

} // namespace tavorlin
