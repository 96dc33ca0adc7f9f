// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The rules of the window's fields and of its error box.

#include "form_rules.h"

#include <algorithm>
#include <limits>

namespace tavorlin {

namespace {

// Turns what the fields hold, as text, into numbers, steps and error texts. Each field text is
// read by integerIn through spinValue, and each result that must lie in a field's range goes
// through clampedValue, so stepping, leaving a field and generating agree on what a text means.
// Only WheelTurns keeps state between calls.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Gives nothing for an empty text, a lone sign, a blank between digits or a number beyond 32 bits.
std::optional<int> integerIn(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so a long text cannot overflow the long long. The limit is one
        // above the largest int to let "-2147483648" through; the check after the sign is applied
        // refuses "+2147483648".
        if (magnitude > 1LL + std::numeric_limits<int>::max())
            return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

int clampedValue(long long value, const form::SpinEntry& spin)
{
    // Clamped before narrowing, so the cast loses nothing.
    return static_cast<int>(std::clamp<long long>(value, spin.minimum, spin.maximum));
}

int spinValue(std::string_view text, const form::SpinEntry& spin)
{
    return integerIn(text).value_or(spin.minimum);
}

int stepDirection(int steps) { return (steps > 0) - (steps < 0); }

int steppedValue(std::string_view text, const form::SpinEntry& spin, int steps)
{
    // Added as long long, since the text may hold the largest int. With a maximum of 100, "150"
    // stepped up gives 100.
    return clampedValue(
        static_cast<long long>(spinValue(text, spin)) + stepDirection(steps) * form::FieldStep, spin);
}

std::optional<int> valueOnLeaving(std::string_view text, const form::SpinEntry& spin)
{
    // A text that is no integer reads as the minimum, which is in range: it stays.
    const int value = spinValue(text, spin);
    const int inRange = clampedValue(value, spin);
    // An integer in range keeps its text exactly as typed, blanks and leading zeros included.
    if (value == inRange)
        return std::nullopt;
    return inRange;
}

int WheelTurns::turned(int field, int parts)
{
    if (parts == 0)
        return 0;
    // Were a notch 120, turns of 50, 50 and 50 would give 0, 0 and +1, the 30 beyond it dropped;
    // 80 followed by -50 keeps -50, not 30.
    if (field != field_ || (kept_ != 0 && (kept_ > 0) != (parts > 0)))
        kept_ = 0;
    field_ = field;
    kept_ += parts;
    if (kept_ > -form::WheelNotch && kept_ < form::WheelNotch)
        return 0;
    kept_ = 0;
    return stepDirection(parts);
}

void WheelTurns::fieldLeft()
{
    // No field has index -1, so the next turn starts from nothing.
    field_ = -1;
    kept_ = 0;
}

KeyInField keyInField(Key key, bool alt)
{
    switch (key) {
    case Key::Up:
        return {KeyEffect::Step, form::fieldSteps(form::Arrow::Up)};
    case Key::Down:
        return {KeyEffect::Step, form::fieldSteps(form::Arrow::Down)};
    case Key::PageUp:
    case Key::PageDown:
        return {KeyEffect::Nothing, 0};
    case Key::Enter:
    case Key::Escape:
    case Key::Tab:
        return {KeyEffect::Window, 0};
    case Key::Character:
        return {alt ? KeyEffect::Window : KeyEffect::Edit, 0};
    case Key::Left:
    case Key::Right:
    case Key::Other:
        break;
    }
    return {KeyEffect::Edit, 0};
}

int valueSetFromOutside(long long value, const form::SpinEntry& spin) { return clampedValue(value, spin); }

PictureParameters generationParameters(const std::array<std::string_view, form::FieldCount>& texts,
                                       int scheme)
{
    // Values as typed: the picture logic itself clamps the count and refuses
    // sizes that make no picture.
    PictureParameters params;
    // The texts must stand in the order of form::Spins, whose entries each name the parameter they
    // fill.
    for (int i = 0; i < form::FieldCount; ++i)
        params.*(form::Spins[i]->parameter) = spinValue(texts[static_cast<std::size_t>(i)], *form::Spins[i]);
    params.scheme = scheme;
    return params;
}

std::string errorBoxText(std::string_view message)
{
    std::string text(message);
    // Compared unsigned, because a UTF-8 byte above 127 is negative where char is signed. "Fehler"
    // gains a dot; "Halt!" does not, as "!" sorts before ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

std::string errorMessage(std::exception_ptr error)
{
    try {
        // Rethrowing is how the exception's type is recovered; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unbekannter Fehler";
    }
}

// Building the strings may throw, which reportError answers with a beep.
ErrorReport errorReport(std::exception_ptr error) { return {form::Title, errorBoxText(errorMessage(error))}; }

} // namespace tavorlin
