// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The spin edit as Win32 controls: its two windows, and the keys and buttons that step.

#include "spin_edit.h"

#include "form_rules.h"
#include "wide_text.h"

namespace tavorlin {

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
    SetWindowSubclass(edit_, editProc, 1, reinterpret_cast<DWORD_PTR>(this));

    // Inside the field's right edge; the field gives up that much width.
    // Without a buddy integer the text stays the user's; steps are ours.
    upDown_ = CreateWindowExW(0, UPDOWN_CLASSW, nullptr,
                              WS_CHILD | WS_VISIBLE | UDS_ALIGNRIGHT | UDS_NOTHOUSANDS, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(upDownId)), instance, nullptr);
    SendMessageW(upDown_, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit_), 0);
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
    // A position that is never at an end, so both buttons always answer.
    SendMessageW(upDown_, UDM_SETRANGE32, static_cast<WPARAM>(-1), 1);
    SendMessageW(upDown_, UDM_SETPOS32, 0, 0);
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

void SpinEdit::step(int steps)
{
    if (stepped_)
        stepped_(steps);
}

bool SpinEdit::deltaPos(const NMUPDOWN& change)
{
    step(change.iDelta);
    return true;
}

namespace {

FieldKey fieldKey(WPARAM key)
{
    switch (key) {
    case VK_UP:
        return FieldKey::Up;
    case VK_DOWN:
        return FieldKey::Down;
    case VK_LEFT:
        return FieldKey::Left;
    case VK_RIGHT:
        return FieldKey::Right;
    case VK_PRIOR:
        return FieldKey::PageUp;
    case VK_NEXT:
        return FieldKey::PageDown;
    case VK_RETURN:
        return FieldKey::Enter;
    default:
        return FieldKey::Other;
    }
}

} // namespace

bool SpinEdit::keyTaken(UINT message, WPARAM wParam)
{
    // Characters come apart from their keys, as WM_CHAR (WM_SYSCHAR with Alt).
    KeyInField rule{KeyEffect::Edit, 0};
    if (message == WM_KEYDOWN)
        rule = keyInField(fieldKey(wParam), false);
    else if (message == WM_CHAR)
        rule = keyInField(wParam == '\r' || wParam == '\n' ? FieldKey::Enter : FieldKey::Character, false);
    switch (rule.effect) {
    case KeyEffect::Step:
        step(rule.steps);
        return true;
    case KeyEffect::Nothing:
        return true;
    case KeyEffect::Window:
        // The window has had its key already; the character would only beep.
        return message == WM_CHAR;
    case KeyEffect::Edit:
        break;
    }
    return false;
}

LRESULT CALLBACK SpinEdit::editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                    DWORD_PTR self)
{
    auto* spin = reinterpret_cast<SpinEdit*>(self);
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, editProc, 1);
    // Nothing may cross into the system.
    try {
        if (spin->keyTaken(message, wParam))
            return 0;
    } catch (...) {
        if (spin->escaped_)
            spin->escaped_(std::current_exception());
        return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

} // namespace tavorlin
