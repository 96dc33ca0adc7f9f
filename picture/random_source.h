// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The random source behind the cuts and the colours.

#include <array>
#include <cstdint>
#include <functional>

namespace tavorlin {

// The 32-bit Mersenne Twister: the same words as std::mt19937 for every seed.
// Our own because its 624-word renewal is most of a generation's drawing and
// vectorises when written for it, and because skipping words is then cheap
// with every standard library.
class MersenneTwister {
public:
    static constexpr int StateSize = 624;

    explicit MersenneTwister(std::uint32_t seed = 5489u) { this->seed(seed); }

    void seed(std::uint32_t value);

    std::uint32_t operator()()
    {
        if (next_ >= StateSize) {
            renew();
            next_ = 0;
        }
        std::uint32_t y = state_[static_cast<std::size_t>(next_++)];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        return y ^ (y >> 18);
    }

    // Advances as `count` calls would, without tempering the words.
    void discard(std::uint64_t count)
    {
        while (count > static_cast<std::uint64_t>(StateSize - next_)) {
            count -= static_cast<std::uint64_t>(StateSize - next_);
            renew();
            next_ = 0;
        }
        next_ += static_cast<int>(count);
    }

private:
    void renew();

    std::array<std::uint32_t, StateSize> state_{};
    int next_ = StateSize;
};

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

    // Advances the source as `steps` calls of random() would, whatever their
    // arguments: each takes one word. An observer is not told of them, so
    // whoever skips draws that someone may be watching makes them instead
    // (`observed()`).
    void skip(std::uint64_t steps) { engine_.discard(steps); }

    // Called with the argument of every later call; an empty function stops it.
    void setObserver(std::function<void(std::int32_t n)> observer) { observer_ = std::move(observer); }
    bool observed() const { return static_cast<bool>(observer_); }

private:
    MersenneTwister engine_;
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
