// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The error box as a modal dialog of the page, and the tone that stands in for the system's warning sound.

#include <emscripten/val.h>
#include <string>

namespace tavorlin::web {

// Shows the box over the page, modal to it, and returns at once; `closed` is
// called when OK, Enter, Space or Escape has closed it, and the box is gone.
void showErrorBox(const std::string& title, const std::string& text, emscripten::val closed);

// A short tone through the page's audio, made when first needed; none where
// the browser offers no audio.
class Tone {
public:
    void sound();

private:
    emscripten::val audio_ = emscripten::val::null();
};

} // namespace tavorlin::web
