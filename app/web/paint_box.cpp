// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box's canvas: fitted to the screen's density, the picture put into it from memory.

#include "paint_box.h"

#include "dom.h"

#include <cstdint>

namespace tavorlin::web {

using emscripten::val;

namespace {

double density() { return val::global("window")["devicePixelRatio"].as<double>(); }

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
    if (screen_.isNull())
        screen_ = drawingContext(canvas_);
    if (width == size_.width && height == size_.height) {
        picture_ = pictureContext_ = val::null();
        return;
    }
    if (picture_.isNull()) {
        picture_ = val::global("document").call<val>("createElement", val("canvas"));
        pictureContext_ = drawingContext(picture_);
    }
    if (picture_["width"].as<int>() != size_.width)
        picture_.set("width", size_.width);
    if (picture_["height"].as<int>() != size_.height)
        picture_.set("height", size_.height);
}

val PaintBox::drawingContext(val canvas)
{
    // Every picture is put into the canvas from memory. A canvas the engine
    // keeps in memory takes that as a copy; an accelerated one (WebKit's by
    // default) uploads a texture at every put. Every pixel is opaque, and an
    // opaque canvas takes them without premultiplying (Chromium).
    val options = val::object();
    options.set("willReadFrequently", true);
    options.set("alpha", false);
    return canvas.call<val>("getContext", val("2d"), options);
}

void PaintBox::draw(const PixelImage& image, const Region& area)
{
    if (!shown_ || image.isNull())
        return;
    // The image's pixels are in the canvas's byte order: the canvas takes
    // them from the WebAssembly memory as they are, each part in one copy.
    const std::size_t memory = __builtin_wasm_memory_size(0);
    if (pixels_.isNull() || pixelsAt_ != image.constBits() || pixelsSize_ != image.size() ||
        pixelsMemory_ != memory) {
        const auto bytes =
            static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
        pixels_ = val::global("ImageData")
                      .new_(val::global("Uint8ClampedArray")
                                .new_(val::module_property("HEAPU8")["buffer"],
                                      reinterpret_cast<std::uintptr_t>(image.constBits()), bytes),
                            image.width(), image.height());
        pixelsAt_ = image.constBits();
        pixelsSize_ = image.size();
        pixelsMemory_ = memory;
    }
    // At a density of one the pixels go straight to the canvas; at another
    // they go to the picture's own canvas first and are drawn from there,
    // each as a block of the screen's pixels, never smoothed.
    const bool scaled = !picture_.isNull();
    val& context = scaled ? pictureContext_ : screen_;
    double sx = 1;
    double sy = 1;
    if (scaled) {
        screen_.set("imageSmoothingEnabled", false);
        sx = canvas_["width"].as<double>() / size_.width;
        sy = canvas_["height"].as<double>() / size_.height;
    }
    for (const Rect& wanted : area) {
        const Rect part = wanted.intersected(image.rect());
        if (part.isEmpty())
            continue;
        context.call<void>("putImageData", pixels_, 0, 0, part.left, part.top, part.width(), part.height());
        if (scaled) {
            const auto at = [](int edge, double scale) { return static_cast<int>(edge * scale + 0.5); };
            const int left = at(part.left, sx);
            const int top = at(part.top, sy);
            screen_.call<void>("drawImage", picture_, part.left, part.top, part.width(), part.height(), left,
                               top, at(part.right, sx) - left, at(part.bottom, sy) - top);
        }
    }
}

} // namespace tavorlin::web
