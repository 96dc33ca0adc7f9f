// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The rules of the window's fields and of its error box, as plain functions.

#include "form.h"
#include "input.h"
#include "picture_parameters.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tavorlin {

// A spin edit's value: the integer in its text (blanks around it allowed, a
// sign allowed, 32 bits), or the field's minimum when the text is no integer.
int spinValue(std::string_view text, const form::SpinEntry& spin);
// `value` brought into the field's range.
int clampedValue(long long value, const form::SpinEntry& spin);
// A toolkit's request of `steps` steps as the one step a field takes: +1 up,
// -1 down, 0 none. A field moves one form::FieldStep at a time, whatever a
// modifier key or a wheel asks for.
int stepDirection(int steps);
// The value one step up or down (the sign of `steps`) from the text's, kept
// in range.
int steppedValue(std::string_view text, const form::SpinEntry& spin, int steps);
// The value the field shows after losing the focus, when its text must change:
// an integer out of range comes back into range; any other text stays.
std::optional<int> valueOnLeaving(std::string_view text, const form::SpinEntry& spin);

// The wheel's turns over the field that has the focus, as whole notches:
// turns come in parts of a notch (form::WheelNotch), and a step goes out once
// they add up to a whole notch in one direction. A field steps by one however
// far the wheel turns, so what is beyond the notch goes with the step. What is
// short of a notch waits for the next turn over the same field; a turn the
// other way, another field, or leaving the field starts afresh. A turn that
// does not reach the field (over another control) leaves it waiting.
class WheelTurns {
public:
    // A turn of `parts` over `field`, which has the focus: the step it asks
    // for, +1, -1 or 0.
    int turned(int field, int parts);
    // The field lost the focus.
    void fieldLeft();

private:
    int field_ = -1;
    long long kept_ = 0;
};

// What a key does in a field: edits its text as the toolkit's editor does,
// asks for a step, does nothing, or goes on to the window untouched.
enum class KeyEffect { Edit, Step, Nothing, Window };
struct KeyInField {
    KeyEffect effect;
    int steps; // for a step: form::fieldSteps
};
// Up and Down step the field. The page keys do nothing: a field moves by one
// step only, and its one line has nowhere to page to. Enter belongs to the
// window, and so does a character typed with Alt: a command, never text.
// Tab and Escape are the window's too. Every other key edits.
KeyInField keyInField(Key key, bool alt);

// The value a field shows when something outside it (an assistive tool) sets
// `value`: as if typed and the field then left, so it lands in range.
int valueSetFromOutside(long long value, const form::SpinEntry& spin);

// What a generation reads: the fields' texts, in the order of form::Spins,
// and the selected scheme. Every value is used as read; the picture logic
// clamps the count.
PictureParameters generationParameters(const std::array<std::string_view, form::FieldCount>& texts,
                                       int scheme);

// The error box's text: the message, with "." appended when its last
// character sorts after "." (UTF-8: every character beyond ASCII does).
std::string errorBoxText(std::string_view message);
// What an error says: an exception's own message, or a plain German line.
std::string errorMessage(std::exception_ptr error);

// What the error box shows for an error that escaped an event handler.
struct ErrorReport {
    std::string title;
    std::string text;
};
ErrorReport errorReport(std::exception_ptr error);

} // namespace tavorlin
