// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box's canvas: fitted to the screen's density, the picture put into it from memory.

#include "paint_box.h"

#include "dom.h"

#include <cstdint>
#include <cstring>
#include <emscripten/emscripten.h>

namespace tavorlin::web {

using emscripten::val;

namespace {

double density() { return val::global("window")["devicePixelRatio"].as<double>(); }

// Fills `count` rectangles from the WebAssembly memory on a 2D context in one
// call: a call into the page per rectangle would cost more than the fill.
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
            target.fillStyle = '#' + (colour | 0x1000000).toString(16).slice(1);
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
    fills_.clear();
    if (const PresentationBitmap::WaitingTiling* waiting = shown.waiting())
        addTiles(*waiting, area);
    else
        addRuns(shown.image(), area);
    if (fills_.empty())
        return;
    fillRectangles(screen_.as_handle(), &fills_.data()->place.left, static_cast<int>(fills_.size()),
                   canvas_["width"].as<double>() / size_.width,
                   canvas_["height"].as<double>() / size_.height);
}

void PaintBox::add(const Rect& place, std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    if (!place.isEmpty())
        fills_.push_back({place, static_cast<std::int32_t>(red << 16 | green << 8 | blue)});
}

void PaintBox::addTiles(const PresentationBitmap::WaitingTiling& waiting, const Region& area)
{
    // White around the picture's place, ink over it, each tile's inside over that.
    const auto add = [this](const Rect& place, Colour colour) {
        this->add(place, redOf(colour), greenOf(colour), blueOf(colour));
    };
    for (const Rect& wanted : area) {
        const Rect part = wanted.intersected(Rect{0, 0, size_.width, size_.height});
        const Rect inside = part.intersected(waiting.place);
        if (inside.isEmpty()) {
            add(part, White);
            continue;
        }
        add(Rect{part.left, part.top, part.right, inside.top}, White);
        add(Rect{part.left, inside.bottom, part.right, part.bottom}, White);
        add(Rect{part.left, inside.top, inside.left, inside.bottom}, White);
        add(Rect{inside.right, inside.top, part.right, inside.bottom}, White);
        add(inside, OutlineColour);
        for (const Tile& tile : waiting.tiles)
            add(Rect{tile.left + waiting.dx + 1, tile.top + waiting.dy + 1, tile.right + waiting.dx - 1,
                     tile.bottom + waiting.dy - 1}
                    .intersected(inside),
                tile.colour);
    }
}

void PaintBox::addRuns(const PixelImage& image, const Region& area)
{
    // Rows that repeat the row above make one band with them, and each run
    // of one colour along a band one rectangle: a few for each tile.
    for (const Rect& wanted : area) {
        const Rect part = wanted.intersected(image.rect());
        const auto bytes = static_cast<std::size_t>(part.width()) * sizeof(Pixel);
        for (int top = part.top, bottom = top; top < part.bottom; top = bottom) {
            const Pixel* const row = image.row(top);
            while (++bottom < part.bottom &&
                   std::memcmp(image.row(bottom) + part.left, row + part.left, bytes) == 0) {
            }
            for (int left = part.left, right = left; left < part.right; left = right) {
                while (++right < part.right && row[right] == row[left]) {
                }
                add(Rect{left, top, right, bottom}, pixelRed(row[left]), pixelGreen(row[left]),
                    pixelBlue(row[left]));
            }
        }
    }
}

} // namespace tavorlin::web
