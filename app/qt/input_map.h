// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The toolkit's events in the shared window's terms: a map that knows no window.

#include "input.h"

#include <optional>

class QEvent;
class QKeyEvent;
class QShowEvent;
class QWheelEvent;

namespace tavorlin::qt {

// An input of `kind` at `target`, nothing more said.
Input inputOf(InputKind kind, Target target = {});

// A key as the window knows it, with its modifiers: Backtab is Tab with
// Shift, the keypad's Enter is Enter, and any other key that types a
// printable text is a character. No target: the window names it.
Input keyInput(const QKeyEvent& event);
// A turn of the wheel, in 120ths of a notch away from the user: the
// vertical part of the toolkit's angle delta, the part its own spin boxes read.
Input wheelInput(const QWheelEvent& event);
// What a control of the table passes on of its own events: a key pressed,
// the wheel turned, the focus gained or lost; none for any other event.
std::optional<Input> controlInput(const QEvent& event);

// How the toolkit's spin box reports a step of its buttons: it steps once
// on the press and then again from its repeat timer, and the mouse is let go.
enum class StepReport { Press, Repeat, Release };
// A step of field `field`'s up (`steps` > 0) or down button.
Input stepInput(StepReport report, int steps, int field);

// What the window system does to the window before any control hears of
// it: a key or a button pressed in it is the user acting.
std::optional<Input> windowInput(const QEvent& event);
// A showing of the window: one by the window system is it coming back into
// view (restored from minimised); one by the program is none, its first
// paint request being on the way.
std::optional<Input> showInput(const QShowEvent& event);

} // namespace tavorlin::qt
