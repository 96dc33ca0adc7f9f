// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The system's messages as the shared window's inputs: a map that knows no window.

#include "input.h"

#include <optional>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tavorlin::win32 {

// A message as the loop or a procedure gets it.
struct Message {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// What the handler reads of the system beside the message: the modifier keys
// held (GetKeyState), and whether the key of a key message types a character
// in the keyboard's layout (MapVirtualKey).
struct KeyState {
    bool shift = false;
    bool ctrl = false;
    bool typesCharacter = false;
};

// The key of a virtual-key code; a key that is none of the named ones is a
// character when it types one.
Key keyOf(WPARAM virtualKey, bool typesCharacter);

// A key pressed (WM_KEYDOWN, WM_SYSKEYDOWN with Alt) at `target`, the window
// with the focus. Nothing for any other message: the character messages
// follow their key, whose input has been had.
std::optional<Input> keyInput(const Message& message, const KeyState& keys, Target target, Target focus);

// A key or a mouse button pressed: the user acting, before any control hears
// of it.
std::optional<Input> userActed(const Message& message);

// WM_MOUSEWHEEL with the pointer over `over`: the turn in parts of a notch,
// away from the user positive, Shift and Ctrl as the message has them.
std::optional<Input> wheelInput(const Message& message, Target over, Target focus);

// How far an up-down control's button is in its press: the notification of
// the press itself, then each one of its repeating while held.
enum class StepPhase { Pressed, Held };
// UDN_DELTAPOS of the up-down control of `field` (a Field target): up for a
// positive change, down for a negative one.
Input stepInput(StepPhase phase, int delta, Target field, Target focus);
// The up-down control's button let go, or its hold broken off.
Input stepReleased(Target field, bool up, Target focus);

// WM_COMMAND's notification `code` from the control `target`.
std::optional<Input> commandInput(int code, Target target, Target focus);

// WM_SIZE: the window back in view after it was minimised.
std::optional<Input> sizeInput(WPARAM sizeType, bool wasMinimised);

} // namespace tavorlin::win32
