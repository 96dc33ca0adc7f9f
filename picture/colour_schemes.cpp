// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The colour tables and the rules by which each scheme colours a rectangle.

#include "colour_schemes.h"

#include "random_source.h"

namespace tavorlin {

const std::array<ColourEntry, 6> ColorsYellow{{
    {100, 104, 0},
    {147, 156, 3},
    {206, 204, 0},
    {255, 253, 8},
    {255, 255, 98},
    {254, 254, 154},
}};

const std::array<ColourEntry, 7> ColorsGreen{{
    {47, 104, 1},
    {104, 202, 3},
    {97, 211, 28},
    {162, 252, 43},
    {150, 250, 117},
    {200, 254, 114},
    {210, 250, 164},
}};

const std::array<ColourEntry, 7> ColorsViolet{{
    {48, 1, 105},
    {103, 0, 203},
    {101, 51, 208},
    {155, 49, 255},
    {155, 101, 255},
    {202, 105, 247},
    {211, 150, 254},
}};

namespace {

template <std::size_t N>
Colour tableColour(const std::array<ColourEntry, N>& table, int slot)
{
    const ColourEntry& e = table[static_cast<std::size_t>(slot) % N];
    return rgb(static_cast<std::uint32_t>(e.red), static_cast<std::uint32_t>(e.green),
               static_cast<std::uint32_t>(e.blue));
}

std::uint32_t channel(RandomSource& rng) { return static_cast<std::uint32_t>(rng.random(255)); }

// A scheme's fill once the white draw has gone against white, making the
// scheme's own draws in their order.
using SchemeRule = Colour (*)(int slot, RandomSource& rng);

// One rule for each item of "Farbmuster", in the items' order.
constexpr auto SchemeRules = std::to_array<SchemeRule>({
    // 0: full red; blue, then green drawn
    [](int, RandomSource& rng) {
        const auto b = channel(rng);
        const auto g = channel(rng);
        return rgb(255, g, b);
    },
    // 1: full green; blue, then red drawn
    [](int, RandomSource& rng) {
        const auto b = channel(rng);
        const auto r = channel(rng);
        return rgb(r, 255, b);
    },
    // 2: full blue; green, then red drawn
    [](int, RandomSource& rng) {
        const auto g = channel(rng);
        const auto r = channel(rng);
        return rgb(r, g, 255);
    },
    // 3: a grey, never darker than 55
    [](int, RandomSource& rng) {
        const auto v = static_cast<std::uint32_t>(rng.random(200) + 55);
        return rgb(v, v, v);
    },
    // 4: red and blue at 128, green drawn
    [](int, RandomSource& rng) { return rgb(128, channel(rng), 128); },
    // 5: green and blue at 128, red drawn
    [](int, RandomSource& rng) { return rgb(channel(rng), 128, 128); },
    // 6 .. 8: the tables by slot, with no draw
    [](int slot, RandomSource&) { return tableColour(ColorsYellow, slot); },
    [](int slot, RandomSource&) { return tableColour(ColorsGreen, slot); },
    [](int slot, RandomSource&) { return tableColour(ColorsViolet, slot); },
});
static_assert(SchemeRules.size() == SchemeCount, "one rule for every scheme, and a scheme for every rule");

// How many draws each rule above makes, in the same order.
constexpr auto SchemeDraws = std::to_array<int>({2, 2, 2, 1, 1, 1, 0, 0, 0});
static_assert(SchemeDraws.size() == SchemeCount, "a count of draws for every scheme");

int schemeDraws(int scheme)
{
    return scheme >= 0 && scheme < SchemeCount ? SchemeDraws[static_cast<std::size_t>(scheme)] : 0;
}

} // namespace

Colour rectColour(int scheme, int whiteShare, int slot, RandomSource& rng)
{
    const int j = rng.random(100) + 1;
    if (whiteShare > j)
        return White;
    // No such item in "Farbmuster"; nothing more is drawn.
    if (scheme < 0 || scheme >= SchemeCount)
        return White;
    return SchemeRules[static_cast<std::size_t>(scheme)](slot, rng);
}

void skipColours(int scheme, int whiteShare, int slots, RandomSource& rng)
{
    if (slots <= 0)
        return;
    if (rng.observed()) {
        for (int slot = 0; slot < slots; ++slot)
            rectColour(scheme, whiteShare, slot, rng);
        return;
    }
    const int own = schemeDraws(scheme);
    const auto count = static_cast<std::uint64_t>(slots);
    // The white draw, random(100) + 1, is 1 .. 100: a share of 1 or less
    // never wins and one above 100 always does, so only a share between
    // needs the draw's value to know whether the scheme's draws follow.
    if (own == 0 || whiteShare <= 1) {
        rng.skip(count * static_cast<std::uint64_t>(1 + own));
        return;
    }
    if (whiteShare > 100) {
        rng.skip(count);
        return;
    }
    for (int slot = 0; slot < slots; ++slot) {
        const int j = rng.random(100) + 1;
        rng.skip(whiteShare > j ? 0u : static_cast<std::uint64_t>(own));
    }
}

} // namespace tavorlin
