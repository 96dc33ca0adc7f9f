// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Where the focus goes when the window becomes active, for a toolkit that does not keep it itself.

namespace tavorlin {

// The focus comes back to the control that had it when another window took
// it; before the window was ever left, to form::FirstFocus. `Control` is the
// toolkit's handle of a control; a null one is no control.
template <typename Control>
class ActivationFocus {
public:
    // `first`: the toolkit's control for form::FirstFocus.
    explicit ActivationFocus(Control first) : kept_(first) {}

    // The window was left while `focused` had the focus (null: none of its controls).
    void windowLeft(Control focused)
    {
        if (focused)
            kept_ = focused;
    }
    // The window became active: the control to give the focus to.
    Control windowEntered() const { return kept_; }

private:
    Control kept_;
};

} // namespace tavorlin
