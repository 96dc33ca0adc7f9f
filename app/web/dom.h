// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The document as the page's window builds it: elements, their styles and their places.

#include "form.h"

#include <emscripten/val.h>
#include <string>

namespace tavorlin::web {

// A number as the page writes it. Through the C library's formatted output
// it would bring several kilobytes of code into the script.
std::string decimal(double value);
std::string px(double pixels);
std::string cssColour(form::Rgb rgb);

// A new element in `parent`, with `id` unless that is null.
emscripten::val create(const char* tag, emscripten::val parent, const char* id = nullptr);
void setStyle(emscripten::val element, const char* property, const std::string& value);
void setAttribute(emscripten::val element, const char* name, const emscripten::val& value);
// The table's font at `pixels`.
void setFont(emscripten::val element, int pixels, bool bold = false);
// The element at a place of the table, drawn at `scale` from its top-left
// corner; a width of 0 leaves it as large as its content.
void place(emscripten::val element, const form::Place& at, int scale = 1);

} // namespace tavorlin::web
