// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The spin edit as elements of the document: a text input with its up and down buttons over its right end.

#include "form.h"

#include <emscripten/val.h>
#include <string>

namespace tavorlin::web {

// Its text may hold any integer, in range or not, or any other text; the
// window reads it when a generation needs it. Its events go to the window,
// which sets the text. The step buttons are for the pointer only, as the
// arrow keys do the same from the keyboard.
class SpinEdit {
public:
    SpinEdit() = default;
    // The field of `entry`, with its start value, in `parent`.
    SpinEdit(emscripten::val parent, const form::SpinEntry& entry);

    // The element around the input and its buttons, where the wheel turns it.
    emscripten::val box() const { return box_; }
    emscripten::val input() const { return input_; }
    emscripten::val stepUp() const { return up_; }
    emscripten::val stepDown() const { return down_; }

    std::string text() const { return input_["value"].as<std::string>(); }
    void setText(const std::string& text) { input_.set("value", text); }
    void selectAll() const { input_.call<void>("select"); }
    // What assistive tools read as its value and its text.
    void describeValue(int value, const std::string& text) const;

private:
    emscripten::val box_ = emscripten::val::null();
    emscripten::val input_ = emscripten::val::null();
    emscripten::val up_ = emscripten::val::null();
    emscripten::val down_ = emscripten::val::null();
};

} // namespace tavorlin::web
