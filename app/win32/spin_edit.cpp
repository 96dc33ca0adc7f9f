// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The spin edit as Win32 controls: its two windows, and the up-down buttons' press, hold and release.

#include "spin_edit.h"

#include "wide_text.h"

namespace tavorlin::win32 {

SpinEdit::SpinEdit(HWND parent, const form::SpinEntry& entry, int editId, int upDownId, HFONT font)
    : entry_(entry)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::wstring value = std::to_wstring(entry.value);
    edit_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_EDITW, value.c_str(),
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | ES_LEFT | ES_AUTOHSCROLL,
                            entry.place.left, entry.place.top, entry.place.width, entry.place.height, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(editId)), instance, nullptr);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

    // Inside the field's right edge; the field gives up that much width.
    // Without a buddy integer the text stays the user's; steps are the window's.
    upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                              WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(upDownId)), instance, nullptr);
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
    SetWindowSubclass(upDown_, upDownProc, 1, reinterpret_cast<DWORD_PTR>(this));
    // The control lays its buttons over the field's border; together they
    // keep the field's place.
    RECT buttons{};
    GetWindowRect(upDown_, &buttons);
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&buttons), 2);
    const int buttonsWidth = buttons.right - buttons.left;
    const int right = entry.place.left + entry.place.width;
    MoveWindow(edit_, entry.place.left, entry.place.top, entry.place.width - buttonsWidth, entry.place.height,
               FALSE);
    MoveWindow(upDown_, right - buttonsWidth, entry.place.top, buttonsWidth, entry.place.height, FALSE);
    SendMessageW(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
                 MAKELPARAM(form::FieldTextMargin, form::FieldTextMargin));
    // A position that is never at an end, so both buttons always answer
    // (the field's text may be out of range, and a step brings it back).
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(-1), 1);
    SendMessageW(upDown_, UDM_SETPOS32, 0, 0);
    // One step each time, from the first repeat to the last: the control's
    // own acceleration would ask for several.
    UDACCEL single{0, 1};
    SendMessageW(upDown_, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&single));
}

std::string SpinEdit::text() const
{
    const int length = GetWindowTextLengthW(edit_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int read = GetWindowTextW(edit_, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(read > 0 ? read : 0));
    return utf8(text);
}

void SpinEdit::setText(const std::string& text) { SetWindowTextW(edit_, wide(text).c_str()); }

void SpinEdit::selectAll() { SendMessageW(edit_, EM_SETSEL, 0, -1); }

StepPhase SpinEdit::stepArrived(int delta)
{
    up_ = delta > 0;
    // The control notifies once inside its button-down and then at each tick
    // of its repeat timer.
    return button_ == Button::Holding ? StepPhase::Held : StepPhase::Pressed;
}

LRESULT SpinEdit::upDownMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        button_ = Button::Pressing;
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        // The control holds the pointer while a button is down.
        button_ = GetCapture() == window ? Button::Holding : Button::Free;
        return result;
    }
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (button_ != Button::Free) {
            button_ = Button::Free;
            if (released_)
                released_(up_);
        }
        return result;
    }
    default:
        return DefSubclassProc(window, message, wParam, lParam);
    }
}

LRESULT CALLBACK SpinEdit::upDownProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR /*id*/, DWORD_PTR self)
{
    auto* spin = reinterpret_cast<SpinEdit*>(self);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, upDownProc, 1);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // Nothing may cross into the system.
    try {
        return spin->upDownMessage(window, message, wParam, lParam);
    } catch (...) {
        if (spin->escaped_)
            spin->escaped_(std::current_exception());
        return 0;
    }
}

} // namespace tavorlin::win32
