// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The duties of a front-end: all that the shared window asks of a toolkit.

#include "pixel_image.h"
#include "region.h"
#include "size.h"

#include <cstdint>
#include <string>

namespace tavorlin {

// A front-end builds the controls of form.h, turns its toolkit's events into
// calls of FormCore, and carries out these requests; it decides nothing.
// Fields are known by their index in form::Spins, items by their index in
// the group. Texts are UTF-8.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // The text a field holds now, typed or not.
    virtual std::string fieldText(int field) const = 0;
    // Replaces a field's text.
    virtual void setFieldText(int field, const std::string& text) = 0;
    // Selects all of a field's text, so that typing replaces it.
    virtual void selectFieldText(int field) = 0;
    // Shows the item as the group's selected one: checked, and the group's Tab stop.
    virtual void markSelected(int item) = 0;
    // Tells the user a key was refused.
    virtual void beep() = 0;
    // A modal error box with the error icon and one OK button.
    virtual void showError(const std::string& title, const std::string& text) = 0;
    // The platform clock's reading that seeds the random source at creation.
    virtual std::uint32_t clockSeed() const = 0;
    // The paint box's size in pixels.
    virtual Size paintBoxSize() const = 0;
    // Copies `area` of `image`, which has the paint box's size, to the same
    // place on screen now; nothing while the paint box is not on screen.
    virtual void showPixels(const PixelImage& image, const Region& area) = 0;
};

} // namespace tavorlin
