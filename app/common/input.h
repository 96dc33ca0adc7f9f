// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The one way a toolkit's events reach the shared window, and what the toolkit then does with each.

namespace tavorlin {

// The keys the window's rules tell apart, whatever a toolkit calls them. A
// character is any key that types one; every other key is Other.
enum class Key { Up, Down, Left, Right, PageUp, PageDown, Enter, Escape, Tab, Character, Other };

// What an input concerns: a control of the table (form.h), a field's step
// button, or the window itself, which is also where a key goes when none of
// the controls has the focus. Fields are known by their index in
// form::Spins, items by theirs in the group; `index` says nothing for the
// others.
enum class Control { Window, Field, StepUp, StepDown, Button, Item, PaintBox };
struct Target {
    Control control = Control::Window;
    int index = 0;

    friend constexpr bool operator==(const Target&, const Target&) = default;
};

// What happened.
enum class InputKind {
    // A key pressed at `target`, the control that has the focus; `key` and
    // the modifiers say which.
    KeyPressed,
    // The wheel turned by `amount` parts of a notch (form::WheelNotch, away
    // from the user positive) with the pointer over `target`; `focus` says
    // which control has the focus.
    WheelTurned,
    // A field's step button (`target` StepUp or StepDown of the field) was
    // pressed, acts again while held, or was let go. A toolkit whose step
    // buttons repeat of their own passes each repeat as StepHeld; one whose
    // have none (the page) passes StepHeld at form::StepRepeatDelay and then
    // every form::StepRepeatInterval.
    StepPressed,
    StepHeld,
    StepReleased,
    // The button was clicked, or an item chosen, by the pointer or by the
    // toolkit's own key for it (Space).
    Clicked,
    // `target` gained or lost the keyboard focus.
    FocusGained,
    FocusLost,
    // The user changed a field's text (typing, pasting, deleting).
    TextEdited,
    // An assistive tool set a field's value to `amount`.
    ValueSet,
    // A key or the pointer was pressed anywhere in the window, before any
    // control heard of it.
    UserActed,
    // The window came back into view (from minimised, a page from a hidden
    // tab), or the screen's density changed with the paint box's size kept.
    Restored,
    DensityChanged,
    // The error box was closed, where showError returned before that.
    ErrorBoxClosed,
};

struct Input {
    InputKind kind = InputKind::KeyPressed;
    Target target;
    Key key = Key::Other;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    long long amount = 0;
    // Where the keyboard focus is when the input comes: a control of the
    // table, or the window where it is on none.
    Target focus;
};

// What the front-end does with its toolkit's event once the window has had
// the input.
enum class Outcome {
    // The window dealt with it: the toolkit does nothing more (the event
    // accepted, its default prevented).
    Taken,
    // The control deals with it as its toolkit does: the editor types the
    // character or moves the cursor, the browser does what it does.
    ToControl,
    // Not the control's: it does not act on it (no character typed, no
    // step), and the event goes on to the window and the system around it.
    ToWindow,
    // The whole paint box is to be painted anew: the front-end has the
    // platform make a paint request of it.
    Repaint,
};

} // namespace tavorlin
