// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The document's elements, styles and places.

#include "dom.h"

namespace tavorlin::web {

using emscripten::val;

// Builds the page through emscripten's val handles to the browser's own objects. An element is
// created and appended to its parent in one step, and its looks are then written as strings into
// its style object. Lengths pass through px, which lets JavaScript's toString write the number.
std::string decimal(double value) { return val(value).call<std::string>("toString"); }

std::string px(double pixels) { return decimal(pixels) + "px"; }

std::string cssColour(form::Rgb rgb)
{
    std::string text = "#000000";
    // Fills the places from the last to the first, four bits at a time, so 0x0a1b2c gives
    // "#0a1b2c" with its leading zero; bits above the low 24 are dropped.
    for (std::size_t digit = 6; digit > 0; --digit, rgb >>= 4)
        text[digit] = "0123456789abcdef"[rgb & 0xfu];
    return text;
}

val create(const char* tag, val parent, const char* id)
{
    val element = val::global("document").call<val>("createElement", val(tag));
    if (id)
        element.set("id", val(id));
    parent.call<void>("appendChild", element);
    return element;
}

void setStyle(val element, const char* property, const std::string& value)
{
    element["style"].set(property, value);
}

void setAttribute(val element, const char* name, const val& value)
{
    element.call<void>("setAttribute", val(name), value);
}

void setFont(val element, int pixels, bool bold)
{
    setStyle(element, "fontFamily",
             std::string("\"") + form::FontFace + "\", \"" + form::FallbackFontFace + "\"");
    setStyle(element, "fontSize", px(pixels));
    setStyle(element, "fontWeight", bold ? "bold" : "normal");
}

void place(val element, const form::Place& at, int scale)
{
    // Dividing as double keeps fractions: 25 at scale 2 gives 12.5px, not 12px.
    const double by = scale;
    setStyle(element, "left", px(at.left / by));
    setStyle(element, "top", px(at.top / by));
    if (at.width > 0) {
        setStyle(element, "width", px(at.width / by));
        setStyle(element, "height", px(at.height / by));
    }
}

} // namespace tavorlin::web
