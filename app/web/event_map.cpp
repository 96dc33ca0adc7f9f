// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's events as the shared window's inputs.

#include "event_map.h"

#include "form.h"

#include <cmath>

namespace tavorlin::web {

namespace {

// The page names a key that types a character by that character, one code
// point; every other key has a name of several letters.
bool typesCharacter(std::string_view key)
{
    if (key.empty())
        return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return key.size() == length;
}

// What one notch of a mouse wheel reports, in pixels and in lines.
constexpr double WheelNotchPixels = 100;
constexpr double WheelNotchLines = 3;

} // namespace

Key keyOf(std::string_view key, std::string_view code)
{
    struct Named {
        std::string_view name;
        Key key;
    };
    static constexpr Named names[] = {
        {"ArrowUp", Key::Up},       {"ArrowDown", Key::Down}, {"ArrowLeft", Key::Left},
        {"ArrowRight", Key::Right}, {"PageUp", Key::PageUp},  {"PageDown", Key::PageDown},
        {"Enter", Key::Enter},      {"Escape", Key::Escape},  {"Tab", Key::Tab},
    };
    for (const Named& named : names)
        if (key == named.name)
            return named.key;
    // WebKitGTK names Shift+Tab by no key (the system's "left tab"), only by
    // the key's place.
    if (code == "Tab")
        return Key::Tab;
    return typesCharacter(key) ? Key::Character : Key::Other;
}

long long wheelParts(int deltaMode, double deltaY)
{
    // A notch is what a mouse wheel's click turns; a page counts as one.
    // Turned away from the user, the wheel reports less than nothing.
    const double notch = deltaMode == 0 ? WheelNotchPixels : deltaMode == 1 ? WheelNotchLines : 1.0;
    return std::llround(-deltaY / notch * form::WheelNotch);
}

std::optional<Input> inputOf(const DomEvent& event, const Target& target, const Target& focus)
{
    Input input;
    input.target = target;
    input.focus = focus;
    input.alt = event.alt;
    input.ctrl = event.ctrl;
    input.shift = event.shift;
    const std::string_view type = event.type;
    const bool stepButton = target.control == Control::StepUp || target.control == Control::StepDown;
    if (event.capturing && (type == "keydown" || type == "pointerdown"))
        input.kind = InputKind::UserActed;
    else if (type == "keydown") {
        input.kind = InputKind::KeyPressed;
        input.key = keyOf(event.key, event.code);
    } else if (type == "wheel") {
        input.kind = InputKind::WheelTurned;
        input.amount = wheelParts(event.deltaMode, event.deltaY);
    } else if (stepButton && type == "pointerdown")
        input.kind = InputKind::StepPressed;
    else if (stepButton && type == StepRepeat)
        input.kind = InputKind::StepHeld;
    else if (stepButton && (type == "pointerup" || type == "pointercancel" || type == "pointerleave"))
        input.kind = InputKind::StepReleased;
    else if (type == "click")
        input.kind = InputKind::Clicked;
    else if (type == "focusin")
        input.kind = InputKind::FocusGained;
    else if (type == "focusout")
        input.kind = InputKind::FocusLost;
    else if (type == "input")
        input.kind = InputKind::TextEdited;
    else if (type == "visibilitychange" && event.visibility == "visible")
        input.kind = InputKind::Restored;
    // A density query's answer changes.
    else if (type == "change")
        input.kind = InputKind::DensityChanged;
    else if (type == "close")
        input.kind = InputKind::ErrorBoxClosed;
    else
        return std::nullopt;
    return input;
}

} // namespace tavorlin::web
