// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The interface through which a finished picture reaches the screen.

#include "size.h"

namespace tavorlin {

class PresentationBitmap;

// Where a finished picture is shown: the window's paint box, or a recorder in
// the tests. The bitmap always has the surface's size and goes at (0, 0).
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual Size surfaceSize() const = 0;
    virtual void drawBitmap(const PresentationBitmap& bitmap) = 0;
    // A bitmap of the surface's own to compose the presentation in, which is
    // then handed to drawBitmap; nullptr to be handed the generator's. Saves
    // a full copy where all of it is shown anyway.
    virtual PresentationBitmap* presentationTarget() { return nullptr; }
};

} // namespace tavorlin
