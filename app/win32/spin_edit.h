// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The spin edit as Win32 controls: an edit with an up-down control inside its right edge.

#include "form.h"

#include <exception>
#include <functional>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

namespace tavorlin {

// The edit takes any text; the window reads it when a generation needs it.
// A step request, by the arrow keys or the small buttons, is reported through
// the step handler; the window sets the text. What escapes the edit's own
// procedure goes to the escape handler.
class SpinEdit {
public:
    SpinEdit(HWND parent, const form::SpinEntry& entry, int editId, int upDownId, HFONT font);
    SpinEdit(const SpinEdit&) = delete;
    SpinEdit& operator=(const SpinEdit&) = delete;

    const form::SpinEntry& entry() const { return entry_; }
    HWND edit() const { return edit_; }
    HWND upDown() const { return upDown_; }

    std::string text() const;
    void setText(const std::string& text);
    void selectAll();

    // Gets each request of `steps` steps, up (> 0) or down (< 0).
    void setStepHandler(std::function<void(int steps)> handler) { stepped_ = std::move(handler); }
    void setEscapeHandler(std::function<void(std::exception_ptr)> handler) { escaped_ = std::move(handler); }
    // The up-down control's notification; true: the control keeps its own
    // position, which means nothing here.
    bool deltaPos(const NMUPDOWN& change);

private:
    static LRESULT CALLBACK editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    void step(int steps);
    // What the field's rule makes of a key message; true: it is taken here.
    bool keyTaken(UINT message, WPARAM wParam);

    const form::SpinEntry& entry_;
    HWND edit_ = nullptr;
    HWND upDown_ = nullptr;
    std::function<void(int)> stepped_;
    std::function<void(std::exception_ptr)> escaped_;
};

} // namespace tavorlin
