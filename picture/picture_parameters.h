// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// What a generation is asked for.

namespace tavorlin {

// The values a generation reads from the window's controls.
struct PictureParameters {
    int count = 40;     // used clamped to CountMinimum .. CountMaximum
    int width = 750;    // pixels; below 1 makes no picture
    int height = 600;   // pixels; below 1 makes no picture
    int whiteShare = 0; // percent; above 100 makes every rectangle white
    int scheme = 0;     // 0 .. SchemeCount - 1, the item index of "Farbmuster"
};

} // namespace tavorlin
