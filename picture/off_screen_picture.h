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

// Paints a tiling into an image, wherever in it the picture lies.
class TilingPainter {
public:
    // Paints `tiles`, which tile a picture of `size` exactly (each inside
    // it, every pixel in one of them), into `target` with the picture's
    // top-left pixel at (dx, dy): the pixels drawRectangle() gives each tile,
    // as far as they fall inside `target`. Nothing else of it is written.
    void paint(const std::vector<Tile>& tiles, Size size, PixelImage& target, int dx, int dy);

private:
    // A span of a row that differs from the row above, and the next such
    // span of the same row (-1 for none).
    struct RowChange {
        std::int32_t left, right;
        Pixel fill;
        bool framed; // ink on the tile's own edges
        std::int32_t next;
    };

    // Kept for the next picture: each row's first change (-1 for none), and
    // the changes.
    std::vector<std::int32_t> rowChanges_;
    std::vector<RowChange> changes_;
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

    // The same pixels as drawRectangle() for each tile, for tiles that tile
    // the bitmap exactly: each inside it, every pixel in one of them. They
    // are painted when the bitmap is first read, so a tiling that goes
    // straight into a presentation (paintInto) is painted only there, unless
    // something reads the bitmap too.
    void paintTiling(const std::vector<Tile>& tiles);

    // The picture's pixels into `target` with its top-left pixel at
    // (dx, dy), as far as they fall inside it: the same as copying image()
    // there, without painting the bitmap first.
    void paintInto(PixelImage& target, int dx, int dy) const;

    // The tiling that waits to be painted, if any: while one waits, the
    // bitmap is those tiles painted.
    const std::vector<Tile>* waitingTiling() const { return pending_ ? &tiling_ : nullptr; }

    void setBrushColour(Colour colour) { brush_ = colour; }
    Colour brushColour() const { return brush_; }

    const PixelImage& image() const
    {
        flush();
        return image_;
    }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

private:
    // Paints a tiling that waits for it, or the white of a new bitmap.
    void flush() const;

    // Painted only when read, hence mutable: what a reader sees is always
    // the picture.
    mutable PixelImage image_;
    Colour brush_ = White;
    std::vector<Tile> tiling_;
    mutable bool pending_ = false;
    // Resized without its content and nothing written since.
    mutable bool unwritten_ = false;
    mutable TilingPainter painter_;
};

// The image pixel for a packed colour.
constexpr Pixel toPixel(Colour c) { return pixelOf(redOf(c), greenOf(c), blueOf(c)); }

} // namespace tavorlin
