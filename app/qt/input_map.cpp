// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The toolkit's keys, wheel turns, focus changes, step reports and showings as the window's inputs.

#include "input_map.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QWheelEvent>
#include <utility>

namespace tavorlin::qt {

namespace {

// Looks the key code up in the table first and falls back on the typed text only for a key not
// found there. A plain "a" becomes Character, while a Shift pressed alone types nothing and
// becomes Other.
Key keyOf(const QKeyEvent& event)
{
    static constexpr std::pair<int, Key> named[] = {
        {Qt::Key_Up, Key::Up},        {Qt::Key_Down, Key::Down},     {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},  {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_PageDown, Key::PageDown},
        {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::Enter},   {Qt::Key_Escape, Key::Escape},
        {Qt::Key_Tab, Key::Tab},      {Qt::Key_Backtab, Key::Tab},
    };
    for (const auto& [toolkits, ours] : named)
        if (toolkits == event.key())
            return ours;
    const QString typed = event.text();
    // The emptiness test has to come first, since front() must not be called on an empty string.
    return !typed.isEmpty() && typed.front().isPrint() ? Key::Character : Key::Other;
}

void takeModifiers(Input& input, Qt::KeyboardModifiers modifiers)
{
    input.shift = modifiers.testFlag(Qt::ShiftModifier);
    input.ctrl = modifiers.testFlag(Qt::ControlModifier);
    input.alt = modifiers.testFlag(Qt::AltModifier);
}

} // namespace

Input inputOf(InputKind kind, Target target)
{
    Input input;
    input.kind = kind;
    input.target = target;
    return input;
}

Input keyInput(const QKeyEvent& event)
{
    Input input = inputOf(InputKind::KeyPressed);
    input.key = keyOf(event);
    // Must run before the Backtab rule below, because it assigns shift outright and would wipe out
    // a Shift added earlier.
    takeModifiers(input, event.modifiers());
    // The toolkit reports Shift+Tab as Backtab, with or without Shift.
    input.shift = input.shift || event.key() == Qt::Key_Backtab;
    return input;
}

Input wheelInput(const QWheelEvent& event)
{
    Input input = inputOf(InputKind::WheelTurned);
    // A purely sideways turn still makes an input, with an amount of 0.
    input.amount = event.angleDelta().y();
    takeModifiers(input, event.modifiers());
    return input;
}

// The event's type decides the cast, so each case must name the class the toolkit uses for that
// type. The target stays Window until passOn fills it in.
std::optional<Input> controlInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
        return keyInput(static_cast<const QKeyEvent&>(event));
    case QEvent::Wheel:
        return wheelInput(static_cast<const QWheelEvent&>(event));
    case QEvent::FocusIn:
        return inputOf(InputKind::FocusGained);
    case QEvent::FocusOut:
        return inputOf(InputKind::FocusLost);
    default:
        return std::nullopt;
    }
}

Input stepInput(StepReport report, int steps, int field)
{
    // The order must match StepReport, whose value is the index: Repeat is 1 and gives StepHeld. A
    // new report needs an entry here, or the read runs past the end.
    const InputKind kinds[] = {InputKind::StepPressed, InputKind::StepHeld, InputKind::StepReleased};
    return inputOf(kinds[static_cast<int>(report)], {steps > 0 ? Control::StepUp : Control::StepDown, field});
}

// Reads only the type, so a key press yields UserActed here and KeyPressed from controlInput.
std::optional<Input> windowInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        return inputOf(InputKind::UserActed);
    default:
        return std::nullopt;
    }
}

std::optional<Input> showInput(const QShowEvent& event)
{
    if (!event.spontaneous())
        return std::nullopt;
    return inputOf(InputKind::Restored);
}

} // namespace tavorlin::qt
