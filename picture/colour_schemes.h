// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Packed colours, and the fill each colour scheme gives a rectangle.

#include <array>
#include <cstdint>

namespace tavorlin {

class RandomSource;

// 24-bit colour packed as red + green * 256 + blue * 65536.
using Colour = std::uint32_t;

constexpr Colour rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return (red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16);
}
constexpr std::uint32_t redOf(Colour c) { return c & 0xff; }
constexpr std::uint32_t greenOf(Colour c) { return (c >> 8) & 0xff; }
constexpr std::uint32_t blueOf(Colour c) { return (c >> 16) & 0xff; }

constexpr Colour White = rgb(255, 255, 255);
constexpr Colour Black = rgb(0, 0, 0);

// The items of "Farbmuster"; colour_schemes.cpp holds a rule for each, checked
// at compile time.
constexpr int SchemeCount = 9;

struct ColourEntry {
    std::int32_t red, green, blue;
};

extern const std::array<ColourEntry, 6> ColorsYellow;
extern const std::array<ColourEntry, 7> ColorsGreen;
extern const std::array<ColourEntry, 7> ColorsViolet;

// The fill of the rectangle in list slot `slot` under scheme 0 .. SchemeCount - 1 and the
// white share in percent. Makes the scheme's draws from `rng` in their order;
// the white draw is made whatever the share is.
Colour rectColour(int scheme, int whiteShare, int slot, RandomSource& rng);

// Advances `rng` exactly as rectColour() for slots 0 .. slots - 1 would, for a
// redraw whose colours nobody sees. Where the source is observed, the draws
// are made, so an observer sees them all.
void skipColours(int scheme, int whiteShare, int slots, RandomSource& rng);

} // namespace tavorlin
