// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box's canvas: fitted to the screen's density, the picture put into it from memory.

#include "paint_box.h"

#include "dom.h"

#include <cstdint>
#include <emscripten/emscripten.h>

namespace tavorlin::web {

using emscripten::val;

namespace {

double density() { return val::global("window")["devicePixelRatio"].as<double>(); }

// Fills `count` rectangles (Fill: left, top, right, bottom, colour as
// 0xBBGGRR) from the WebAssembly memory on a 2D context in one call: a call
// into the page per rectangle would cost more than the fill.
// Each edge is scaled to the canvas's pixels and rounded, so a picture pixel
// is a whole block of them. The context parses a colour only where it changes.
// clang-format off
EM_JS(void, fillRectangles, (emscripten::EM_VAL context, const std::int32_t* rects, int count, double sx, double sy), {
    const target = Emval.toValue(context);
    const scaled = sx !== 1 || sy !== 1;
    let colour = -1;
    for (let i = rects >> 2, end = i + count * 5; i < end; i += 5) {
        if (HEAP32[i + 4] !== colour) {
            colour = HEAP32[i + 4];
            const rgb = (colour & 0xff) << 16 | colour & 0xff00 | colour >>> 16;
            target.fillStyle = '#' + (rgb | 0x1000000).toString(16).slice(1);
        }
        if (!scaled) {
            target.fillRect(HEAP32[i], HEAP32[i + 1], HEAP32[i + 2] - HEAP32[i], HEAP32[i + 3] - HEAP32[i + 1]);
            continue;
        }
        const left = Math.floor(HEAP32[i] * sx + 0.5);
        const top = Math.floor(HEAP32[i + 1] * sy + 0.5);
        target.fillRect(left, top, Math.floor(HEAP32[i + 2] * sx + 0.5) - left, Math.floor(HEAP32[i + 3] * sy + 0.5) - top);
    }
});
// clang-format on

} // namespace

namespace {

Size cssSize(val rect)
{
    return Size{static_cast<int>(rect["width"].as<double>() + 0.5),
                static_cast<int>(rect["height"].as<double>() + 0.5)};
}

} // namespace

bool PaintBox::resized(val entries)
{
    const Size reported = cssSize(entries[0]["contentRect"]);
    const bool changed = !shown_ || reported != size_;
    size_ = reported;
    shown_ = true;
    return changed;
}

bool PaintBox::measured()
{
    // The canvas has no border and no padding: its box is its content.
    const Size laid = cssSize(canvas_.call<val>("getBoundingClientRect"));
    if (laid.width <= 0 || laid.height <= 0)
        return false;
    size_ = laid;
    shown_ = true;
    return true;
}

bool PaintBox::keepsItsSize() const
{
    return canvas_["clientWidth"].as<int>() == size_.width &&
           canvas_["clientHeight"].as<int>() == size_.height;
}

void PaintBox::watchDensity(val changed)
{
    // A query for the density now, which stops matching when it changes.
    if (!density_.isNull())
        density_.call<void>("removeEventListener", val("change"), densityChanged_);
    density_ =
        val::global("window").call<val>("matchMedia", val("(resolution: " + decimal(density()) + "dppx)"));
    densityChanged_ = changed;
    density_.call<void>("addEventListener", val("change"), changed);
}

void PaintBox::fit()
{
    const double ratio = density();
    const int width = static_cast<int>(size_.width * ratio + 0.5);
    const int height = static_cast<int>(size_.height * ratio + 0.5);
    if (canvas_["width"].as<int>() != width)
        canvas_.set("width", width);
    if (canvas_["height"].as<int>() != height)
        canvas_.set("height", height);
    if (!screen_.isNull())
        return;
    // A canvas the engine keeps in memory draws each fill at once; an
    // accelerated one (WebKit's by default) defers the fills and reads back
    // slowly. Every pixel is opaque.
    val options = val::object();
    options.set("willReadFrequently", true);
    options.set("alpha", false);
    screen_ = canvas_.call<val>("getContext", val("2d"), options);
}

void PaintBox::draw(const PresentationBitmap& shown, const Region& area)
{
    if (!shown_ || screen_.isNull())
        return;
    // The canvas fills rectangles faster than it takes pixels from memory,
    // which it converts to its own order one by one; a picture is all
    // rectangles, filled to the same pixels.
    shown.fillsFor(area, fills_);
    if (fills_.empty())
        return;
    fillRectangles(screen_.as_handle(), &fills_.data()->place.left, static_cast<int>(fills_.size()),
                   canvas_["width"].as<double>() / size_.width,
                   canvas_["height"].as<double>() / size_.height);
}

} // namespace tavorlin::web
