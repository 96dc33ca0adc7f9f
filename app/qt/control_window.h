// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The window as its controls see it: where each of their events goes, and what they then do with it.

#include "input.h"
#include "input_map.h"

#include <QEvent>
#include <optional>

class QWidget;

namespace tavorlin::qt {

// Each control of the table passes its toolkit's events on as inputs
// (input_map.h) and does with each event what the outcome says.
class ControlWindow {
public:
    // The control of the table `control` is (a field at any of its parts),
    // or the window for a widget of none.
    virtual Target targetOf(QWidget& control) const = 0;
    // Hands `event` to the shared window, with where the focus is, and
    // carries out a Repaint itself; says what the toolkit does with its
    // event. While the window is taken down, nothing reaches it: ToControl.
    virtual Outcome pass(Input event) = 0;

protected:
    ~ControlWindow() = default;
};

// Passes `control`'s `event` on to `window` where it is an input, and does
// what the outcome says: Taken (and a repaint the window made) accepts it;
// ToControl hands it to `base`, the control's own handler; ToWindow ignores
// it, so that the toolkit offers it to the widgets around, up to the window.
// Any other event, and every event of a control without a window, goes to
// `base`. Returns what an event() returns.
template <typename Base>
bool passOn(ControlWindow* window, QWidget& control, QEvent& event, Base&& base)
{
    std::optional<Input> input = window ? controlInput(event) : std::nullopt;
    if (!input)
        return base();
    input->target = window->targetOf(control);
    switch (window->pass(*input)) {
    case Outcome::ToControl:
        return base();
    case Outcome::ToWindow:
        event.ignore();
        return true;
    case Outcome::Taken:
    case Outcome::Repaint:
        break;
    }
    event.accept();
    return true;
}

// Passes a click on `control` (a button's, or an item's) on to `window`;
// ToControl where there is no window.
inline Outcome passClick(ControlWindow* window, QWidget& control)
{
    if (!window)
        return Outcome::ToControl;
    return window->pass(inputOf(InputKind::Clicked, window->targetOf(control)));
}

} // namespace tavorlin::qt
