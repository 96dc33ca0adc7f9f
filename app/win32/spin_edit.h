// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The spin edit as Win32 controls: an edit with an up-down control inside its right edge.

#include "form.h"
#include "input_map.h"

#include <exception>
#include <functional>
#include <string>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <commctrl.h>

namespace tavorlin::win32 {

// The edit takes any text; the window reads it when a generation needs it.
// The up-down control's buttons never change its position (the window
// answers each UDN_DELTAPOS): they step once per press and once per repeat
// of a held button, at the control's own rate and without speeding up. This
// part follows the buttons' press, hold and release, which the notification
// alone does not tell. What escapes the up-down's procedure goes to the
// escape handler.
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

    // Where the up-down's button is in its press, for the UDN_DELTAPOS now
    // arriving, whose change `delta` it notes.
    StepPhase stepArrived(int delta);
    // Gets the button let go (or its hold broken off): the up one or not.
    void setReleaseHandler(std::function<void(bool up)> handler) { released_ = std::move(handler); }
    void setEscapeHandler(std::function<void(std::exception_ptr)> handler) { escaped_ = std::move(handler); }

private:
    static LRESULT CALLBACK upDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR self);
    LRESULT upDownMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    enum class Button { Free, Pressing, Holding };

    const form::SpinEntry& entry_;
    HWND edit_ = nullptr;
    HWND upDown_ = nullptr;
    Button button_ = Button::Free;
    bool up_ = false;
    std::function<void(bool)> released_;
    std::function<void(std::exception_ptr)> escaped_;
};

} // namespace tavorlin::win32
