// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form.h"

#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

namespace tavorlin {

// The platform's spin edit: an edit that takes any text, with an up-down
// control inside its right edge. Its value is read from the text when asked
// (form_rules.h). The arrow keys and the small buttons step by one within the
// range, leaving the field brings the text into range, and Enter only beeps.
class SpinEdit {
public:
    SpinEdit(HWND parent, const form::SpinEntry& entry, int editId, int upDownId, HFONT font);
    SpinEdit(const SpinEdit&) = delete;
    SpinEdit& operator=(const SpinEdit&) = delete;

    const form::SpinEntry& entry() const { return entry_; }
    HWND edit() const { return edit_; }
    HWND upDown() const { return upDown_; }

    std::string text() const;
    void setValue(int value);
    int value() const;

    // The up-down control's notification; true: the control keeps its own
    // position, which means nothing here.
    bool deltaPos(const NMUPDOWN& change);
    // The edit lost the focus.
    void left();

private:
    static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    void step(int direction);

    const form::SpinEntry& entry_;
    HWND edit_ = nullptr;
    HWND upDown_ = nullptr;
};

} // namespace tavorlin
