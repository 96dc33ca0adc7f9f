// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The bitmap the rectangles are painted into before they are shown.

#include "colour_schemes.h"
#include "pixel_image.h"

#include <cstdint>
#include <vector>

namespace tavorlin {

// Every rectangle's outline, whichever way it is painted.
constexpr Colour OutlineColour = Black;

// One rectangle of a finished picture with its fill.
struct Tile {
    std::int32_t left, top, right, bottom;
    Colour colour;
};

// The hidden bitmap the picture is drawn into, with the canvas's brush.
class OffScreenPicture {
public:
    // Resizes to width x height. With `keepContent` the old pixels that still
    // fit stay at the top-left and the rest takes the brush colour, as a
    // canvas does; otherwise the content is left undefined-but-initialised.
    // Returns false when the bitmap cannot be had (no memory).
    bool resize(int width, int height, bool keepContent);

    // A one-pixel outline in OutlineColour on the outermost pixels, the brush inside.
    // Parts outside the bitmap are clipped; an empty rectangle draws nothing.
    void drawRectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    // The same pixels as drawRectangle() for each tile, for tiles that cover
    // the bitmap exactly once. Painted row by row: a row inside the same
    // tiles as the row above is a copy of it, so most rows are one copy.
    void paintTiling(const std::vector<Tile>& tiles);

    void setBrushColour(Colour colour) { brush_ = colour; }
    Colour brushColour() const { return brush_; }

    const PixelImage& image() const { return image_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    PixelImage image_;
    Colour brush_ = White;
};

// The image pixel for a packed colour.
constexpr Pixel toPixel(Colour c) { return pixelOf(redOf(c), greenOf(c), blueOf(c)); }

} // namespace tavorlin
