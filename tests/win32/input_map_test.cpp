// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The system's raw messages as the shared window's inputs, without a window.

#include "input_map.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <optional>
#include <string>

namespace {

using tavorlin::Control;
using tavorlin::Input;
using tavorlin::InputKind;
using tavorlin::Key;
using tavorlin::Target;
using namespace tavorlin::win32;

// An input in words, so that a row that fails says what it got.
std::string describe(const std::optional<Input>& event)
{
    // An empty optional gets a word of its own, so rows that expect no input go through the same
    // string comparison as the others.
    if (!event)
        return "none";
    const Input& e = *event;
    // Control and index as numbers, "control/index". The enums have no names to print here, so a
    // failure is read against their declarations.
    auto target = [](const Target& t) {
        return std::to_string(static_cast<int>(t.control)) + "/" + std::to_string(t.index);
    };
    // The tests compare these strings in place of the inputs, so each field that matters has to
    // appear. A field added to Input and not to this text would go unchecked. A modifier is
    // written only when it is set; the amount appears even when it is 0.
    return "kind " + std::to_string(static_cast<int>(e.kind)) + " at " + target(e.target) + " key " +
           std::to_string(static_cast<int>(e.key)) + (e.shift ? " shift" : "") + (e.ctrl ? " ctrl" : "") +
           (e.alt ? " alt" : "") + " amount " + std::to_string(e.amount) + " focus " + target(e.focus);
}

// Sets what the kinds have in common. Key, modifiers and amount keep the defaults of Input, and
// since describe() prints them, a row built from this alone also demands that they are unset.
Input expected(InputKind kind, Target target, Target focus)
{
    Input event;
    event.kind = kind;
    event.target = target;
    event.focus = focus;
    return event;
}

// A key goes to the control with the focus, so one argument serves as target and focus. The
// modifiers come in the order shift, ctrl, alt.
Input key(Key pressed, Target target, bool shift = false, bool ctrl = false, bool alt = false)
{
    Input event = expected(InputKind::KeyPressed, target, target);
    event.key = pressed;
    event.shift = shift;
    event.ctrl = ctrl;
    event.alt = alt;
    return event;
}

// The amount keeps the system's sign and scale. It arrives in the high word of wParam and has to
// be read as signed: a turn of -120 is stored there as 65416. Parts of a notch pass through
// unrounded, as the row with 30 shows.
Input wheel(long long amount, Target over, Target focus, bool ctrl = false)
{
    Input event = expected(InputKind::WheelTurned, over, focus);
    event.amount = amount;
    event.ctrl = ctrl;
    return event;
}

// No control: the place of a message on the window itself, and the focus when no control has it.
constexpr Target Window{};
constexpr Target Button{Control::Button, 0};
// Here the number in the name is the index itself, as with Item4.
constexpr Target Field1{Control::Field, 1};
constexpr Target Item4{Control::Item, 4};
// The context code of a key pressed with Alt.
constexpr LPARAM AltDown = LPARAM{KF_ALTDOWN} << 16;

// What the message loop sees before any control: keys go to the control
// with the focus, the wheel turns over the control under the pointer.
struct LoopCase {
    // Also the test's name, so it must be unique in its table and hold nothing but letters, digits
    // and underscores.
    const char* name;
    // The message number, its wParam and its lParam, as the loop takes them from the queue. For a
    // key, wParam is the virtual key and the high word of lParam holds the flags, Alt's among
    // them.
    Message message;
    // Shift, Ctrl, and whether the key types a character, in this order. Alt is not among them,
    // because it is read from the message. The third is what makes 'Z' a Character while Home
    // without it is Other; VK_PACKET becomes a Character even without it.
    KeyState keys;
    Target target;
    Target focus;
    // What keyInput() or wheelInput() must make of the message; empty when neither takes it, as
    // for a WM_CHAR, whose key press was reported before it.
    std::optional<Input> input;
    // Independent of the input above: a pointer press makes no input here but counts as acting,
    // while a wheel turn makes an input and does not count.
    bool userActed;
};

// clang-format off
const LoopCase LoopCases[] = {
    {"UpInAField", {WM_KEYDOWN, VK_UP, 0}, {}, Field1, Field1, key(Key::Up, Field1), true},
    {"DownOnAnItem", {WM_KEYDOWN, VK_DOWN, 0}, {}, Item4, Item4, key(Key::Down, Item4), true},
    {"LeftOnTheButton", {WM_KEYDOWN, VK_LEFT, 0}, {}, Button, Button, key(Key::Left, Button), true},
    {"RightOnTheButton", {WM_KEYDOWN, VK_RIGHT, 0}, {}, Button, Button, key(Key::Right, Button), true},
    {"PageUp", {WM_KEYDOWN, VK_PRIOR, 0}, {}, Field1, Field1, key(Key::PageUp, Field1), true},
    {"CtrlPageDown", {WM_KEYDOWN, VK_NEXT, 0}, {false, true}, Field1, Field1, key(Key::PageDown, Field1, false, true), true},
    {"EnterOnTheButton", {WM_KEYDOWN, VK_RETURN, 0}, {}, Button, Button, key(Key::Enter, Button), true},
    {"EscapeWithNoControlFocused", {WM_KEYDOWN, VK_ESCAPE, 0}, {}, Window, Window, key(Key::Escape, Window), true},
    {"ShiftTab", {WM_KEYDOWN, VK_TAB, 0}, {true}, Item4, Item4, key(Key::Tab, Item4, true), true},
    {"ALetterTypesACharacter", {WM_KEYDOWN, 'Z', 0}, {false, false, true}, Field1, Field1, key(Key::Character, Field1), true},
    {"SpaceOnTheButton", {WM_KEYDOWN, VK_SPACE, 0}, {false, false, true}, Button, Button, key(Key::Character, Button), true},
    {"CtrlLetter", {WM_KEYDOWN, 'C', 0}, {false, true, true}, Field1, Field1, key(Key::Character, Field1, false, true), true},
    {"HomeTypesNothing", {WM_KEYDOWN, VK_HOME, 0}, {}, Field1, Field1, key(Key::Other, Field1), true},
    {"BackspaceTypesNothing", {WM_KEYDOWN, VK_BACK, 0}, {}, Field1, Field1, key(Key::Other, Field1), true},
    {"TypedBySendInput", {WM_KEYDOWN, VK_PACKET, 0}, {}, Field1, Field1, key(Key::Character, Field1), true},
    {"AltDigit", {WM_SYSKEYDOWN, '5', AltDown}, {false, false, true}, Field1, Field1, key(Key::Character, Field1, false, false, true), true},
    {"AltUp", {WM_SYSKEYDOWN, VK_UP, AltDown}, {}, Field1, Field1, key(Key::Up, Field1, false, false, true), true},
    {"F10IsASystemKeyWithoutAlt", {WM_SYSKEYDOWN, VK_F10, 0}, {}, Button, Button, key(Key::Other, Button), true},
    {"AutoRepeatIsAnotherPress", {WM_KEYDOWN, VK_UP, LPARAM{KF_REPEAT} << 16}, {}, Field1, Field1, key(Key::Up, Field1), true},
    {"TheCharacterFollowsItsKey", {WM_CHAR, '5', 0}, {}, Field1, Field1, std::nullopt, false},
    {"AltCharacterFollowsItsKey", {WM_SYSCHAR, '5', AltDown}, {}, Field1, Field1, std::nullopt, false},
    {"KeyUp", {WM_KEYUP, VK_UP, 0}, {}, Field1, Field1, std::nullopt, false},
    {"WheelAwayOverAField", {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0}, {}, Field1, Item4, wheel(120, Field1, Item4), false},
    {"WheelTowardsWithCtrl", {WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -WHEEL_DELTA), 0}, {}, Field1, Field1, wheel(-120, Field1, Field1, true), false},
    {"APartOfANotch", {WM_MOUSEWHEEL, MAKEWPARAM(0, 30), 0}, {}, Window, Field1, wheel(30, Window, Field1), false},
    {"PointerPressed", {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)}, {}, Item4, Item4, std::nullopt, true},
    {"DoubleClick", {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)}, {}, Item4, Item4, std::nullopt, true},
    {"OnTheFrame", {WM_NCLBUTTONDOWN, HTCAPTION, 0}, {}, Window, Item4, std::nullopt, true},
    {"PointerMoved", {WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)}, {}, Item4, Item4, std::nullopt, false},
};
// clang-format on

class LoopMessages : public testing::TestWithParam<LoopCase> {};

TEST_P(LoopMessages, BecomeTheirInput)
{
    const LoopCase& c = GetParam();
    std::optional<Input> got = keyInput(c.message, c.keys, c.target, c.focus);
    // Both functions get the same message and the first to answer wins. A key message is settled
    // by keyInput(), so wheelInput() sees only what that one declined.
    if (!got)
        got = wheelInput(c.message, c.target, c.focus);
    EXPECT_EQ(describe(got), describe(c.input));
    // Asked of the message alone, apart from the input it became, because a single message can
    // give both: a key press is a KeyPressed and a UserActed.
    const std::optional<Input> acted = userActed(c.message);
    EXPECT_EQ(acted.has_value(), c.userActed);
    if (acted) {
        // The report says only that the user did something. An empty target and focus are expected
        // even when the row names a control.
        EXPECT_EQ(describe(acted), describe(expected(InputKind::UserActed, {}, {})));
    }
}

INSTANTIATE_TEST_SUITE_P(InputMap, LoopMessages, testing::ValuesIn(LoopCases),
                         [](const auto& row) { return std::string(row.param.name); });

// What the controls report to the window, and the window's own size.
enum class Report { Command, DeltaPos, Released, Size };
// One table for four functions with different arguments. The report selects the function, and the
// fields it has no use for stay at {} or false.
struct ReportCase {
    const char* name;
    Report report;
    // The notification code, the up-down's change or WM_SIZE's kind.
    int value;
    // Read for DeltaPos alone. It tells the first step of a press from the repeats while the
    // button is held, which the up-down's change in value does not show.
    StepPhase phase;
    // A released button the up one, a size after minimised.
    bool flag;
    // For the step reports this is the field, and the function under test turns it into the
    // button: Field2 with an upward step must come out as StepUp with the same index, 2.
    Target target;
    std::optional<Input> input;
};

// Different from Field1, which the test passes as the focus throughout, so that a function mixing
// up target and focus fails its row.
constexpr Target Field2{Control::Field, 2};

// clang-format off
const ReportCase ReportCases[] = {
    {"ButtonClicked", Report::Command, BN_CLICKED, {}, false, Button, expected(InputKind::Clicked, Button, Field1)},
    {"ItemClicked", Report::Command, BN_CLICKED, {}, false, Item4, expected(InputKind::Clicked, Item4, Field1)},
    {"DoubleClickedIsTheSecondClick", Report::Command, BN_DOUBLECLICKED, {}, false, Button, expected(InputKind::Clicked, Button, Field1)},
    {"FieldLeft", Report::Command, EN_KILLFOCUS, {}, false, Field2, expected(InputKind::FocusLost, Field2, Field1)},
    {"FieldEntered", Report::Command, EN_SETFOCUS, {}, false, Field2, expected(InputKind::FocusGained, Field2, Field1)},
    {"ButtonFocused", Report::Command, BN_SETFOCUS, {}, false, Button, expected(InputKind::FocusGained, Button, Field1)},
    {"ItemLeft", Report::Command, BN_KILLFOCUS, {}, false, Item4, expected(InputKind::FocusLost, Item4, Field1)},
    {"TextEdited", Report::Command, EN_CHANGE, {}, false, Field2, expected(InputKind::TextEdited, Field2, Field1)},
    {"TextAboutToShow", Report::Command, EN_UPDATE, {}, false, Field2, std::nullopt},
    {"UpPressed", Report::DeltaPos, 1, StepPhase::Pressed, false, Field2, expected(InputKind::StepPressed, {Control::StepUp, 2}, Field1)},
    {"DownPressed", Report::DeltaPos, -1, StepPhase::Pressed, false, Field2, expected(InputKind::StepPressed, {Control::StepDown, 2}, Field1)},
    {"DownHeld", Report::DeltaPos, -1, StepPhase::Held, false, Field2, expected(InputKind::StepHeld, {Control::StepDown, 2}, Field1)},
    {"UpHeldAccelerated", Report::DeltaPos, 5, StepPhase::Held, false, Field2, expected(InputKind::StepHeld, {Control::StepUp, 2}, Field1)},
    {"UpReleased", Report::Released, 0, {}, true, Field2, expected(InputKind::StepReleased, {Control::StepUp, 2}, Field1)},
    {"DownReleased", Report::Released, 0, {}, false, Field2, expected(InputKind::StepReleased, {Control::StepDown, 2}, Field1)},
    {"RestoredFromMinimised", Report::Size, SIZE_RESTORED, {}, true, Window, expected(InputKind::Restored, {}, {})},
    {"MaximisedFromMinimised", Report::Size, SIZE_MAXIMIZED, {}, true, Window, expected(InputKind::Restored, {}, {})},
    {"Resized", Report::Size, SIZE_RESTORED, {}, false, Window, std::nullopt},
    {"Minimised", Report::Size, SIZE_MINIMIZED, {}, false, Window, std::nullopt},
    {"MinimisedAgain", Report::Size, SIZE_MINIMIZED, {}, true, Window, std::nullopt},
};
// clang-format on

class Reports : public testing::TestWithParam<ReportCase> {};

TEST_P(Reports, BecomeTheirInput)
{
    const ReportCase& c = GetParam();
    // Stays empty unless a case below fills it.
    std::optional<Input> got;
    switch (c.report) {
    case Report::Command:
        // The button and item rows use BN_ codes, the field rows EN_ codes. One function takes
        // both kinds, and the code decides between a click, a change of focus and an edited text.
        got = commandInput(c.value, c.target, Field1);
        break;
    case Report::DeltaPos:
        // Only the sign of the change picks the button: 1 and 5 are both StepUp, -1 is StepDown.
        // The size, which grows as the up-down accelerates, must not reach the input, whose amount
        // is expected to stay 0.
        got = stepInput(c.phase, c.value, c.target, Field1);
        break;
    case Report::Released:
        // A release brings no change whose sign could tell the buttons apart, so the flag does it:
        // true for the up button, false for the down one.
        got = stepReleased(c.target, c.flag, Field1);
        break;
    case Report::Size:
        // The flag says whether the window was minimised before. SIZE_RESTORED also arrives for a
        // plain resize, so only the two together mean Restored: with true it is expected, with
        // false there is no input, and SIZE_MINIMIZED gives none either way.
        got = sizeInput(static_cast<WPARAM>(c.value), c.flag);
        break;
    }
    EXPECT_EQ(describe(got), describe(c.input));
}

// The same prefix as the suite above is allowed, because the fixture's name is part of the full
// name: InputMap/Reports.BecomeTheirInput/UpPressed stands beside
// InputMap/LoopMessages.BecomeTheirInput/ShiftTab.
INSTANTIATE_TEST_SUITE_P(InputMap, Reports, testing::ValuesIn(ReportCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
