// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The system's messages as the shared window's inputs: keys, the wheel, the up-down buttons, notifications.

#include "input_map.h"

#include "form.h"

#include <commctrl.h>
#include <windowsx.h>

#include <utility>

namespace tavorlin::win32 {

namespace {

Input at(InputKind kind, Target target, Target focus)
{
    Input event;
    event.kind = kind;
    event.target = target;
    event.focus = focus;
    return event;
}

// Alt is part of the message: a key pressed with it comes as WM_SYSKEYDOWN,
// with the context code set.
bool altHeld(LPARAM lParam) { return (HIWORD(lParam) & KF_ALTDOWN) != 0; }

} // namespace

Key keyOf(WPARAM virtualKey, bool typesCharacter)
{
    static constexpr std::pair<WPARAM, Key> named[] = {
        {VK_UP, Key::Up},
        {VK_DOWN, Key::Down},
        {VK_LEFT, Key::Left},
        {VK_RIGHT, Key::Right},
        {VK_PRIOR, Key::PageUp},
        {VK_NEXT, Key::PageDown},
        {VK_RETURN, Key::Enter},
        {VK_ESCAPE, Key::Escape},
        {VK_TAB, Key::Tab},
        // What SendInput types as a character of its own.
        {VK_PACKET, Key::Character},
    };
    for (const auto& [system, ours] : named)
        if (system == virtualKey)
            return ours;
    return typesCharacter ? Key::Character : Key::Other;
}

std::optional<Input> keyInput(const Message& message, const KeyState& keys, Target target, Target focus)
{
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN)
        return std::nullopt;
    Input event = at(InputKind::KeyPressed, target, focus);
    event.key = keyOf(message.wParam, keys.typesCharacter);
    event.shift = keys.shift;
    event.ctrl = keys.ctrl;
    event.alt = message.message == WM_SYSKEYDOWN && altHeld(message.lParam);
    return event;
}

std::optional<Input> userActed(const Message& message)
{
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        return at(InputKind::UserActed, {}, {});
    default:
        return std::nullopt;
    }
}

std::optional<Input> wheelInput(const Message& message, Target over, Target focus)
{
    if (message.message != WM_MOUSEWHEEL)
        return std::nullopt;
    static_assert(form::WheelNotch == WHEEL_DELTA, "the system counts a notch as the window's rules do");
    Input event = at(InputKind::WheelTurned, over, focus);
    event.amount = GET_WHEEL_DELTA_WPARAM(message.wParam);
    const WORD buttons = GET_KEYSTATE_WPARAM(message.wParam);
    event.shift = (buttons & MK_SHIFT) != 0;
    event.ctrl = (buttons & MK_CONTROL) != 0;
    return event;
}

Input stepInput(StepPhase phase, int delta, Target field, Target focus)
{
    const Target button{delta > 0 ? Control::StepUp : Control::StepDown, field.index};
    return at(phase == StepPhase::Pressed ? InputKind::StepPressed : InputKind::StepHeld, button, focus);
}

Input stepReleased(Target field, bool up, Target focus)
{
    return at(InputKind::StepReleased, {up ? Control::StepUp : Control::StepDown, field.index}, focus);
}

std::optional<Input> commandInput(int code, Target target, Target focus)
{
    switch (code) {
    case BN_CLICKED:
    // The second click of a double click, on a radio button or a button
    // that reports its focus (BS_NOTIFY), comes as this alone.
    case BN_DOUBLECLICKED:
        return at(InputKind::Clicked, target, focus);
    case EN_SETFOCUS:
    case BN_SETFOCUS:
        return at(InputKind::FocusGained, target, focus);
    case EN_KILLFOCUS:
    case BN_KILLFOCUS:
        return at(InputKind::FocusLost, target, focus);
    case EN_CHANGE:
        return at(InputKind::TextEdited, target, focus);
    default:
        return std::nullopt;
    }
}

std::optional<Input> sizeInput(WPARAM sizeType, bool wasMinimised)
{
    if (!wasMinimised || sizeType == SIZE_MINIMIZED)
        return std::nullopt;
    return at(InputKind::Restored, {}, {});
}

} // namespace tavorlin::win32
