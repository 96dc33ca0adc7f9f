// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The paint box as a canvas: its size in CSS pixels, the screen's density, and the picture drawn onto it.

#include "pixel_image.h"
#include "presentation.h"
#include "region.h"
#include "size.h"

#include <cstdint>
#include <emscripten/val.h>
#include <vector>

namespace tavorlin::web {

// The canvas holds the screen's pixels, so that each picture pixel is a
// whole block of them and stays sharp; the picture counts CSS pixels.
class PaintBox {
public:
    explicit PaintBox(emscripten::val canvas) : canvas_(canvas) {}

    emscripten::val element() const { return canvas_; }
    // The box's size in CSS pixels, as last reported; 0 x 0 before that.
    Size size() const { return size_; }
    // Whether it has been reported, and so is on the page.
    bool shown() const { return shown_; }
    // A resize observer's report of the box's CSS size: whether it is a
    // size the box did not have, or its first.
    bool resized(emscripten::val entries);
    // The box's CSS size read from the page's layout now, as the observer
    // will report it: whether the box has one, and so is on the page. The
    // first showing then needs no wait for the observer's first report.
    bool measured();
    // Whether the box still has the CSS size last reported: a zoom changes
    // it as well as the density, and then the resize observer reports it.
    bool keepsItsSize() const;
    // Asks for `changed` to be called when the screen's density changes
    // next: on another screen, or when the page is zoomed.
    void watchDensity(emscripten::val changed);
    // The canvas's backing store fitted to the size and the density now:
    // before each paint request's drawing.
    void fit();
    // Shows `area` of `shown`, the box's size, at the same place on the
    // canvas, each picture pixel a block of the canvas's.
    void draw(const PresentationBitmap& shown, const Region& area);

private:
    emscripten::val canvas_;
    Size size_{0, 0};
    bool shown_ = false;
    // Matches while the screen keeps its density.
    emscripten::val density_ = emscripten::val::null();
    emscripten::val densityChanged_ = emscripten::val::null();
    // The canvas's 2D context.
    emscripten::val screen_ = emscripten::val::null();
    // The rectangles of a filled picture in CSS pixels, kept for the next.
    // The page's script reads them as five numbers each.
    static_assert(sizeof(Fill) == 5 * sizeof(std::int32_t));
    std::vector<Fill> fills_;
};

} // namespace tavorlin::web
