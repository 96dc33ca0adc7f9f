// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The record of one rectangle in the generator's list.

#include <cstdint>
#include <string>

namespace tavorlin {

// One rectangle of the picture. Width, Height and Area are stored, and every
// change of an edge recomputes them. Covers Left <= x < Right, Top <= y < Bottom.
struct TIdRect {
    std::string Id; // creation number as decimal text; equals the slot + 1
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::int32_t Area = 0;
};

} // namespace tavorlin
