// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The page's events as the shared window's inputs: what a DOM event says, read into an Input, and nothing
// else.

#include "input.h"

#include <optional>
#include <string_view>

namespace tavorlin::web {

// What the page reads of a DOM event, as the browser reports it.
struct DomEvent {
    // The event's type: "keydown", "wheel", "pointerdown", "click", "focusin"
    // and so on; StepRepeat for the page's own timer of a held step button.
    std::string_view type;
    // A key's name and its place on the keyboard, and the modifiers held.
    std::string_view key;
    std::string_view code;
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    // A wheel's turn: in pixels (0), lines (1) or pages (2), down positive.
    int deltaMode = 0;
    double deltaY = 0;
    // The document's visibilityState, for "visibilitychange".
    std::string_view visibility;
    // Heard by the window's capture listener, before any control.
    bool capturing = false;
};

// The type of the event the page's timer passes while a step button is held.
inline constexpr std::string_view StepRepeat = "steprepeat";

// The key the window knows by a DOM key's name and place.
Key keyOf(std::string_view key, std::string_view code);
// A wheel's turn in parts of a notch (form::WheelNotch), away from the user positive.
long long wheelParts(int deltaMode, double deltaY);

// The input `event` is, at `target` (the control it concerns) with the
// focus on `focus`; none for an event that is no input of the window's.
std::optional<Input> inputOf(const DomEvent& event, const Target& target, const Target& focus);

} // namespace tavorlin::web
