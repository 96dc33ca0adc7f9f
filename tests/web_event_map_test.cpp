// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's map from DOM events to the shared window's inputs, built natively: raw events in, inputs out.

#include "event_map.h"

#include "form.h"

#include <gtest/gtest.h>

#include <optional>

namespace web = tavorlin::web;
using tavorlin::Control;
using tavorlin::Input;
using tavorlin::InputKind;
using tavorlin::Key;
using tavorlin::Target;

namespace {

// A default Target names no control. It stands for the page itself, both as the place of an event
// and as the focus when no control has it.
constexpr Target Window{};
constexpr Target Button{Control::Button, 0};
// Names count from one and indices from zero: Field2 has index 1 and Item5 below has index 4. The
// step buttons carry the index of the field they belong to, so Field2Up and Field2Down have index
// 1 too.
constexpr Target Field2{Control::Field, 1};
constexpr Target Item5{Control::Item, 4};
constexpr Target Field2Up{Control::StepUp, 1};
constexpr Target Field2Down{Control::StepDown, 1};

// One raw key and the Key it must become. Both DOM strings are needed: "Enter" comes from two
// codes, and one engine's Shift+Tab has the key "Unidentified" and is known only by its code
// "Tab".
struct KeyCase {
    const char* name;
    // For a typed character this is the character itself in UTF-8, so its length in bytes does not
    // tell how many characters it has: "ß" takes two bytes and is one character, "ab" takes two
    // and is two.
    const char* key;
    const char* code;
    Key expected;
};

// Keys as the engines name them, WebKitGTK's Shift+Tab among them.
const KeyCase KeyCases[] = {
    {"ArrowUp", "ArrowUp", "ArrowUp", Key::Up},
    {"ArrowDown", "ArrowDown", "ArrowDown", Key::Down},
    {"ArrowLeft", "ArrowLeft", "ArrowLeft", Key::Left},
    {"ArrowRight", "ArrowRight", "ArrowRight", Key::Right},
    {"PageUp", "PageUp", "PageUp", Key::PageUp},
    {"PageDown", "PageDown", "PageDown", Key::PageDown},
    {"Enter", "Enter", "Enter", Key::Enter},
    {"KeypadEnter", "Enter", "NumpadEnter", Key::Enter},
    {"Escape", "Escape", "Escape", Key::Escape},
    {"Tab", "Tab", "Tab", Key::Tab},
    {"LeftTabOfWebKitGtk", "Unidentified", "Tab", Key::Tab},
    {"Digit", "5", "Digit5", Key::Character},
    {"Letter", "q", "KeyQ", Key::Character},
    {"Space", " ", "Space", Key::Character},
    {"TwoByteCharacter", "ß", "Minus", Key::Character},
    {"ThreeByteCharacter", "€", "KeyE", Key::Character},
    {"FourByteCharacter", "😀", "", Key::Character},
    {"Backspace", "Backspace", "Backspace", Key::Other},
    {"Home", "Home", "Home", Key::Other},
    {"F5", "F5", "F5", Key::Other},
    {"Shift", "Shift", "ShiftLeft", Key::Other},
    {"TwoCharacters", "ab", "", Key::Other},
    {"Nothing", "", "", Key::Other},
};

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, NamesTheKey)
{
    const KeyCase& c = GetParam();
    // The code is passed along with the key because the key alone does not settle the
    // "Unidentified" row.
    EXPECT_EQ(web::keyOf(c.key, c.code), c.expected);
}

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Keys, KeyMap, testing::ValuesIn(KeyCases),
                         [](const testing::TestParamInfo<KeyCase>& param) { return param.param.name; });

// One DOM event with its surroundings and the input it must become. The target and the focus are
// given apart from the event, because inputOf() receives them as arguments and does not look them
// up in a document.
struct EventCase {
    const char* name;
    web::DomEvent event;
    Target target;
    Target focus;
    // Empty when the event must make no input at all, as for a hidden page or a pointer let go
    // away from the step buttons.
    std::optional<Input> expected;
};

// The modifiers come in the order alt, ctrl, shift, the same as in withModifiers(). What is not
// set here, such as capturing, keeps the default of DomEvent.
web::DomEvent keydown(const char* key, const char* code, bool alt = false, bool ctrl = false,
                      bool shift = false)
{
    web::DomEvent event;
    event.type = "keydown";
    event.key = key;
    event.code = code;
    event.alt = alt;
    event.ctrl = ctrl;
    event.shift = shift;
    return event;
}

// Follows the DOM's convention: deltaMode 0 counts pixels, 1 lines and 2 pages, and a negative
// deltaY turns away from the user. The input's amount has the opposite sign.
web::DomEvent wheel(int deltaMode, double deltaY, bool ctrl = false)
{
    web::DomEvent event;
    event.type = "wheel";
    event.deltaMode = deltaMode;
    event.deltaY = deltaY;
    event.ctrl = ctrl;
    return event;
}

// For events whose type says nearly everything. The visibility makes a difference in the
// "visibilitychange" rows, where "visible" gives Restored and "hidden" gives nothing. Capturing
// turns a "pointerdown" into UserActed, where the same type on a step button is otherwise
// StepPressed.
web::DomEvent ofType(const char* type, const char* visibility = "visible", bool capturing = false)
{
    web::DomEvent event;
    event.type = type;
    event.visibility = visibility;
    event.capturing = capturing;
    return event;
}

// The defaults are expectations too: the test compares all these fields, so a row without a key
// demands Key::Other and a row without a wheel demands an amount of 0.
Input input(InputKind kind, Target target, Target focus, Key key = Key::Other, long long amount = 0)
{
    Input made;
    made.kind = kind;
    made.target = target;
    made.focus = focus;
    made.key = key;
    made.amount = amount;
    return made;
}

// Takes the input by value and returns the changed copy, so that it can wrap a call of input()
// inside the table.
Input withModifiers(Input made, bool alt, bool ctrl, bool shift)
{
    made.alt = alt;
    made.ctrl = ctrl;
    made.shift = shift;
    return made;
}

// The wheel rows fix the scale: 100 pixels, 3 lines or 1 page make one notch. So wheel(0, -50) is
// Notch / 2, wheel(1, -3) is Notch, and wheel(2, 2) is two pages towards the user, -2 * Notch.
const int Notch = tavorlin::form::WheelNotch;

// Where target and focus differ, the row also checks that the two are not swapped: the wheel turns
// over Field2 while Item5 has the focus, and a click on Item5 comes while Field2 still has it.
const EventCase EventCases[] = {
    {"KeyOnTheButton", keydown("Enter", "Enter"), Button, Button,
     input(InputKind::KeyPressed, Button, Button, Key::Enter)},
    {"AltLetterInAField", keydown("q", "KeyQ", true), Field2, Field2,
     withModifiers(input(InputKind::KeyPressed, Field2, Field2, Key::Character), true, false, false)},
    {"CtrlLetterInAField", keydown("c", "KeyC", false, true), Field2, Field2,
     withModifiers(input(InputKind::KeyPressed, Field2, Field2, Key::Character), false, true, false)},
    {"ShiftTabOnAnItem", keydown("Tab", "Tab", false, false, true), Item5, Item5,
     withModifiers(input(InputKind::KeyPressed, Item5, Item5, Key::Tab), false, false, true)},
    {"KeyOnThePage", keydown("Tab", "Tab"), Window, Window,
     input(InputKind::KeyPressed, Window, Window, Key::Tab)},
    {"KeyHeardFirst",
     [] {
         // Built in place because keydown() has no parameter for capturing. An event heard in that
         // phase reports only that the user acted, so the expected input carries no key although
         // "a" was pressed.
         web::DomEvent event = keydown("a", "KeyA");
         event.capturing = true;
         return event;
     }(),
     Window, Field2, input(InputKind::UserActed, Window, Field2)},
    {"PointerHeardFirst", ofType("pointerdown", "visible", true), Window, Window,
     input(InputKind::UserActed, Window, Window)},
    // Pixels, lines and pages, each reported by some engine for one notch.
    {"WheelAwayInPixels", wheel(0, -100), Field2, Field2,
     input(InputKind::WheelTurned, Field2, Field2, Key::Other, Notch)},
    {"WheelTowardsInPixels", wheel(0, 100), Field2, Field2,
     input(InputKind::WheelTurned, Field2, Field2, Key::Other, -Notch)},
    {"WheelHalfANotchInPixels", wheel(0, -50), Field2, Field2,
     input(InputKind::WheelTurned, Field2, Field2, Key::Other, Notch / 2)},
    {"WheelInLines", wheel(1, -3), Field2, Field2,
     input(InputKind::WheelTurned, Field2, Field2, Key::Other, Notch)},
    {"WheelInPages", wheel(2, 2), Field2, Field2,
     input(InputKind::WheelTurned, Field2, Field2, Key::Other, -2 * Notch)},
    {"WheelWithCtrlOverAnotherField", wheel(0, -100, true), Field2, Item5,
     withModifiers(input(InputKind::WheelTurned, Field2, Item5, Key::Other, Notch), false, true, false)},
    {"StepUpPressed", ofType("pointerdown"), Field2Up, Field2,
     input(InputKind::StepPressed, Field2Up, Field2)},
    {"StepDownHeld", ofType("steprepeat"), Field2Down, Field2,
     input(InputKind::StepHeld, Field2Down, Field2)},
    {"StepUpLetGo", ofType("pointerup"), Field2Up, Field2, input(InputKind::StepReleased, Field2Up, Field2)},
    {"StepUpCancelled", ofType("pointercancel"), Field2Up, Field2,
     input(InputKind::StepReleased, Field2Up, Field2)},
    {"StepDownLeft", ofType("pointerleave"), Field2Down, Field2,
     input(InputKind::StepReleased, Field2Down, Field2)},
    {"PointerUpElsewhere", ofType("pointerup"), Field2, Field2, std::nullopt},
    {"ButtonClicked", ofType("click"), Button, Button, input(InputKind::Clicked, Button, Button)},
    {"ItemClicked", ofType("click"), Item5, Field2, input(InputKind::Clicked, Item5, Field2)},
    {"FocusIn", ofType("focusin"), Item5, Item5, input(InputKind::FocusGained, Item5, Item5)},
    {"FocusOut", ofType("focusout"), Field2, Window, input(InputKind::FocusLost, Field2, Window)},
    {"TextEdited", ofType("input"), Field2, Field2, input(InputKind::TextEdited, Field2, Field2)},
    {"PageShownAgain", ofType("visibilitychange"), Window, Button,
     input(InputKind::Restored, Window, Button)},
    {"PageHidden", ofType("visibilitychange", "hidden"), Window, Button, std::nullopt},
    {"DensityChanged", ofType("change"), Window, Button, input(InputKind::DensityChanged, Window, Button)},
    {"ErrorBoxClosed", ofType("close"), Window, Window, input(InputKind::ErrorBoxClosed, Window, Window)},
    {"SomethingElse", ofType("scroll"), Window, Window, std::nullopt},
};

class EventMap : public testing::TestWithParam<EventCase> {};

TEST_P(EventMap, MakesTheInput)
{
    const EventCase& c = GetParam();
    const std::optional<Input> made = web::inputOf(c.event, c.target, c.focus);
    // An assertion and not an expectation: both optionals are read further down, and going on with
    // just one of them filled would read an empty one. After it, testing made is enough to know
    // that c.expected has a value as well.
    ASSERT_EQ(made.has_value(), c.expected.has_value());
    if (!made)
        return;
    const Input& expected = *c.expected;
    // Compared field by field, so that a failure names the field that is wrong. A field added to
    // Input needs its own line here, or a wrong value in it would pass.
    EXPECT_EQ(made->kind, expected.kind);
    EXPECT_EQ(made->target, expected.target);
    EXPECT_EQ(made->focus, expected.focus);
    EXPECT_EQ(made->key, expected.key);
    EXPECT_EQ(made->amount, expected.amount);
    EXPECT_EQ(made->alt, expected.alt);
    EXPECT_EQ(made->ctrl, expected.ctrl);
    EXPECT_EQ(made->shift, expected.shift);
}

INSTANTIATE_TEST_SUITE_P(Events, EventMap, testing::ValuesIn(EventCases),
                         [](const testing::TestParamInfo<EventCase>& param) { return param.param.name; });

} // namespace
