// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The window's shared rules: field readings, steps and leaving, the error box's text,
// the first position, the layout, and the events of FormCore against a recording front-end.

#include "control_lookup.h"
#include "failing_form.h"
#include "form_core.h"
#include "form_rules.h"
#include "front_end.h"
#include "presentation.h"
#include "random_source.h"
#include "window_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <iterator>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

namespace form = tavorlin::form;
namespace cases = tavorlin::test_support;

// A field's text and the integer expected from it. Where the text is no integer, `value` holds 5,
// the minimum of Spin1, whose rules the test reads it with.
struct Reading {
    const char* text;
    int value;
};

class SpinReading : public testing::TestWithParam<Reading> {};

TEST_P(SpinReading, IntegerInTheTextOrTheMinimum)
{
    // Reading does not clamp: with Spin1 the text "500" comes back as 500 and "-5" as -5, although
    // "abc" becomes the minimum 5. Bringing a value into range is left to later steps, so a caller
    // must not take this result as already in range.
    EXPECT_EQ(tavorlin::spinValue(GetParam().text, form::Spin1), GetParam().value);
}

// Blanks around the number, a plus sign and leading zeros are accepted, while a blank inside, a
// trailing letter or a fraction spoils the whole text instead of giving the digits before it. The
// limits of int are still read; 2147483648, one past the largest, becomes the minimum 5 rather
// than wrapping round. The smallest int is written as a subtraction because 2147483648 on its own
// does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(Texts, SpinReading,
                         testing::Values(Reading{"42", 42}, Reading{"500", 500}, Reading{"-5", -5},
                                         Reading{"+7", 7}, Reading{" 12 ", 12}, Reading{"007", 7},
                                         Reading{"", 5}, Reading{" ", 5}, Reading{"-", 5}, Reading{"abc", 5},
                                         Reading{"12a", 5}, Reading{"1 2", 5}, Reading{"1.5", 5},
                                         Reading{"2147483647", 2147483647},
                                         Reading{"-2147483648", -2147483647 - 1}, Reading{"2147483648", 5},
                                         Reading{"99999999999999999999", 5}, Reading{"\xef\xbc\x91", 5}));

// A request for `steps` steps, and the single step or none that should come of it: 1, 0 or -1.
struct Direction {
    int steps;
    int direction;
};

class StepDirection : public testing::TestWithParam<Direction> {};

TEST_P(StepDirection, OneStepWhateverTheToolkitAsksFor)
{
    EXPECT_EQ(tavorlin::stepDirection(GetParam().steps), GetParam().direction);
}

// Just the sign of the request counts, so 1, 10 and 120 all give 1. The last row is the smallest
// int, which has no positive counterpart in int; code that negated the request or took its
// absolute value would overflow there.
INSTANTIATE_TEST_SUITE_P(Requests, StepDirection,
                         testing::Values(Direction{1, 1}, Direction{10, 1}, Direction{120, 1},
                                         Direction{0, 0}, Direction{-1, -1}, Direction{-10, -1},
                                         Direction{-2147483647 - 1, -1}));

TEST(GenerationParameters, EachFieldReadWithItsOwnMinimumAndTheScheme)
{
    // The texts stand in the order count, width, height, white share. "x" is no integer and
    // becomes Spin4's minimum 0, while -3 is an integer and stays as typed even though it makes no
    // sense as a height. The scheme is handed through unread.
    const tavorlin::PictureParameters typed = tavorlin::generationParameters({"500", "1200", "-3", "x"}, 7);
    EXPECT_EQ(typed.count, 500); // the picture logic clamps it
    EXPECT_EQ(typed.width, 1200);
    EXPECT_EQ(typed.height, -3);
    EXPECT_EQ(typed.whiteShare, 0);
    EXPECT_EQ(typed.scheme, 7);

    // Four unreadable texts show which minimum each field falls back to. A reading that used
    // Spin1's bounds throughout would turn the width into 5 here and pass the checks above, where
    // the width was a proper number.
    const tavorlin::PictureParameters garbage = tavorlin::generationParameters({"a", "b", "c", "d"}, 0);
    EXPECT_EQ(garbage.count, form::Spin1.minimum);
    EXPECT_EQ(garbage.width, form::Spin2.minimum);
    EXPECT_EQ(garbage.height, form::Spin3.minimum);
    EXPECT_EQ(garbage.whiteShare, form::Spin4.minimum);
}

// An error message and the text the box should show for it, with or without a dot added.
struct ErrorText {
    const char* message;
    const char* text;
};

class ErrorBoxText : public testing::TestWithParam<ErrorText> {};

TEST_P(ErrorBoxText, DotAfterWhatSortsAfterIt)
{
    // The last byte decides: a dot is added when it sorts after '.'. So "a/" gets one, since '/'
    // directly follows '.' in ASCII, while ',', ')', '!' and the blank come before it and get
    // none. The "Größ" row needs the bytes compared as unsigned, because the last byte of "ß" in
    // UTF-8 is above 0x7F and would be negative in a signed char. An empty message has no last
    // byte and stays empty.
    EXPECT_EQ(tavorlin::errorBoxText(GetParam().message), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText,
                         testing::Values(ErrorText{"Ungültige Zahl", "Ungültige Zahl."},
                                         ErrorText{"Fehler 42", "Fehler 42."}, ErrorText{"a/", "a/."},
                                         ErrorText{"Fertig.", "Fertig."}, ErrorText{"Halt!", "Halt!"},
                                         ErrorText{"a,", "a,"}, ErrorText{"(x)", "(x)"},
                                         ErrorText{"x ", "x "}, ErrorText{"Größ", "Größ."},
                                         ErrorText{"", ""}));

TEST(ErrorMessage, AnExceptionsOwnTextOrAPlainLine)
{
    // The text comes back without a closing dot; adding it is the work of errorBoxText, so the two
    // have to be applied one after the other to get what the box shows.
    EXPECT_EQ(tavorlin::errorMessage(std::make_exception_ptr(std::runtime_error("Kein Speicher"))),
              "Kein Speicher");
    // An int can be thrown but is no std::exception and has no what(), so the fixed line takes its
    // place.
    EXPECT_EQ(tavorlin::errorMessage(std::make_exception_ptr(42)), "Unbekannter Fehler");
}

// An area of the screen, by its corner and size, and the window's expected top left corner in it.
struct Screen {
    int left, top, width, height;
    form::Point position;
};

class FirstShowPosition : public testing::TestWithParam<Screen> {};

TEST_P(FirstShowPosition, CentredByTheOuterSizeNeverOffTheTopLeft)
{
    const Screen& s = GetParam();
    EXPECT_EQ(form::firstShowPosition(s.left, s.top, s.width, s.height), s.position);
}

// The rows fit an outer size of 988 by 704: (1280 - 988) / 2 is 146 and (800 - 704) / 2 is 48. On
// 800 by 600 the same sum would give -94 and -52, and both become 0 so that the title bar stays
// reachable. In the last row the area starts at 100, 50, which is added to the centred position:
// 146 + 100 is 246 and 48 + 50 is 98.
INSTANTIATE_TEST_SUITE_P(Screens, FirstShowPosition,
                         testing::Values(Screen{0, 0, 1280, 800, {146, 48}},
                                         Screen{0, 0, 1920, 1080, {466, 188}},
                                         Screen{0, 0, 1000, 705, {6, 0}}, Screen{0, 0, 800, 600, {0, 0}},
                                         Screen{100, 50, 1280, 800, {246, 98}}));

TEST(Arrangement, PanelAtTheLeftPaintBoxOnTheRest)
{
    // At the designed size the two parts fill the client area without a gap: the panel takes 161
    // pixels and the paint box starts at 161 and takes the other 810.
    const form::Arrangement designed = form::arrange(form::ClientWidth, form::ClientHeight);
    EXPECT_EQ(designed.panel3.left, 0);
    EXPECT_EQ(designed.panel3.width, 161);
    EXPECT_EQ(designed.panel3.height, 665);
    EXPECT_EQ(designed.paintbox1.left, 161);
    EXPECT_EQ(designed.paintbox1.width, 810);
    EXPECT_EQ(designed.paintbox1.height, 665);

    // A client area of 100 is narrower than the panel's 161. The paint box then gets width 0, not
    // -61, which would be no usable size for an image.
    const form::Arrangement narrow = form::arrange(100, 50);
    EXPECT_EQ(narrow.paintbox1.width, 0);
    EXPECT_EQ(narrow.panel3.height, 50);
}

// A front-end that records what the shared window asks of it. Its picture
// logic fails while `failing` is set.
class RecordingForm : public tavorlin::FrontEnd, public tavorlin::FormCore {
public:
    // A clock that always reads the same: the same first picture each time.
    static std::uint32_t knownClock() { return 1234; }

    // FrontEnd is the first base, so that part of the object exists before FormCore is built from
    // `*this`. The members below, `texts` among them, are built after both bases, which is why the
    // start values are filled in the body.
    explicit RecordingForm(tavorlin::RandomSource& rng) : FormCore(*this, rng, &knownClock)
    {
        // Each field holds its start value, as a front-end's field does.
        for (int i = 0; i < form::FieldCount; ++i)
            texts[i] = std::to_string(form::Spins[i]->value);
    }

    // What the editors hold. Tests write here directly to stand for typing; that sends no event,
    // so a test that needs the core to hear of the change also passes a TextEdited input.
    std::string texts[form::FieldCount];
    // The field whose whole text is selected, or -1. Setting a text clears it, so a test that
    // finds a field here after a step knows that the text was selected after it was set, not
    // before.
    int selectedText = -1;
    // The item last passed to markSelected, or -1 while there was no such call. As 0 is a real
    // item, a test can tell "item 0 was marked" from "nothing was marked".
    int marked = -1;
    // Starts with index -1, which no button, field or item used here has. An index still at -1 at
    // the end of a test therefore shows that the core never asked to move the focus.
    tavorlin::Target focused{tavorlin::Control::PaintBox, -1};
    std::vector<tavorlin::Target> revealed;
    // One call of describeFieldValue. The defaulted comparison lets a test compare the whole
    // sequence of calls at once, order included.
    struct FieldValue {
        int field;
        int value;
        std::string text;
        friend bool operator==(const FieldValue&, const FieldValue&) = default;
    };
    std::vector<FieldValue> fieldValues;
    int beeps = 0;
    std::vector<std::pair<std::string, std::string>> errors;
    // The paint box's size at the designed client size. A test changes it to stand for a resize;
    // nothing is told to the core, which asks for it through paintBoxSize.
    tavorlin::Size box{810, 665};
    // What reached the screen, and each call's area.
    tavorlin::PixelImage screen;
    // Its length also counts the draws, which is how a test sees that a picture reached the screen
    // exactly once.
    std::vector<tavorlin::Region> shown;
    // Makes generate throw before it reaches FormCore's, so the previous picture stays as it was.
    // The attempt is still counted by generationCount.
    bool failing = false;
    // Duties that throw, as a toolkit's call might.
    bool markingFails = false;
    bool beepFails = false;
    // Whether the error box stays open after showError returns.
    bool boxWaits = true;

    std::string fieldText(int field) const override { return texts[field]; }
    void setFieldText(int field, const std::string& text) override
    {
        // Replacing an editor's text drops its selection, and this order imitates that. A core
        // that selected first and set the text afterwards would leave selectedText at -1 and fail
        // the step tests.
        texts[field] = text;
        selectedText = -1;
    }
    void selectFieldText(int field) override { selectedText = field; }
    void markSelected(int item) override
    {
        // Thrown before the item is recorded, so `marked` keeps its old value when the duty fails.
        if (markingFails)
            throw std::runtime_error("kein Haken");
        marked = item;
    }
    void focusControl(const tavorlin::Target& target) override { focused = target; }
    void revealControl(const tavorlin::Target& target) override { revealed.push_back(target); }
    void describeFieldValue(int field, int value, const std::string& text) override
    {
        // The value and the text are kept apart because they can differ: "abc" in the width field
        // is described with the value 100.
        fieldValues.push_back({field, value, text});
    }
    void beep() override
    {
        if (beepFails)
            throw std::runtime_error("kein Ton");
        ++beeps;
    }
    // Tells the core what the return of showError means. True: the box is closed by then. False:
    // the box is still open, and the core has to wait for an ErrorBoxClosed input before it shows
    // another.
    bool showErrorWaitsForClose() const override { return boxWaits; }
    void showError(const std::string& title, const std::string& text) override
    {
        errors.emplace_back(title, text);
    }
    // Each description of the picture, and whether it was to be announced.
    std::vector<std::pair<std::string, bool>> described;
    void describePicture(const std::string& text, bool announce) override
    {
        described.emplace_back(text, announce);
    }
    tavorlin::Size paintBoxSize() const override { return box; }
    void showPixels(const tavorlin::PresentationBitmap& bitmap, const tavorlin::Region& area) override
    {
        // Both ways to the screen meet in draw, so `shown` and `screen` cover pictures made by a
        // click as well as those made by a paint request.
        draw(bitmap.image(), area);
    }
    // What the front-end's painting does with a paint request's answer, and
    // showPixels with a picture made outside one.
    void draw(const tavorlin::PixelImage& image, const tavorlin::Region& area)
    {
        // After a resize the screen starts as a new image of the new size. Without this step the
        // loops below would write beyond the old image; with it, what stood on the old screen is
        // gone and has to come from `area` again.
        if (screen.size() != image.size())
            screen = tavorlin::PixelImage(image.size());
        // Only pixels of `area` are copied, so whatever lies outside keeps its earlier content, as
        // under a toolkit's clip. The right and bottom edges are not part of a rectangle: one from
        // 0 to 810 covers the columns 0 to 809.
        for (const tavorlin::Rect& rect : area)
            for (int y = rect.top; y < rect.bottom; ++y)
                for (int x = rect.left; x < rect.right; ++x)
                    screen.setPixel(x, y, image.pixel(x, y));
        shown.push_back(area);
    }

protected:
    void generate(const tavorlin::PictureParameters& params) override
    {
        // The message has no closing dot on purpose of the checks: the box must show "kaputt.",
        // which proves that the dot rule was applied on the way.
        if (failing)
            throw std::runtime_error("kaputt");
        FormCore::generate(params);
    }
};

using tavorlin::Control;
using tavorlin::Input;
using tavorlin::InputKind;
using tavorlin::Key;
using tavorlin::Outcome;
using tavorlin::Target;

constexpr Target button{Control::Button, 0};
constexpr Target field(int index) { return {Control::Field, index}; }
constexpr Target item(int index) { return {Control::Item, index}; }

// A control of cases::TabChain by its name: the button or a field.
Target chained(std::string_view name)
{
    // The button is the answer for every name that no field has, so callers pass names from the
    // chain, where nothing else occurs.
    for (int i = 0; i < form::FieldCount; ++i)
        if (name == form::Spins[i]->name)
            return field(i);
    return button;
}
// Where Tab leads from the control `from` of cases::TabChain: the next one,
// or round to the group's selected item, `selected`.
Target tabbedFrom(std::string_view from, int selected)
{
    // `from` must be a name in the chain, because the position found is advanced by one without a
    // check. The chain holds no items: after its last name the way leads to the group, and there
    // to the item that is selected rather than to the first.
    const auto at = std::find(std::begin(cases::TabChain), std::end(cases::TabChain), from);
    return at + 1 == std::end(cases::TabChain) ? item(selected) : chained(*(at + 1));
}

// An input of `kind` at `target`, which also has the focus.
Input at(InputKind kind, Target target)
{
    // Fields not set here keep the defaults of Input: no modifier keys, no amount. Helpers below
    // override what their event needs, for instance the focus when the wheel turns over another
    // control.
    Input event;
    event.kind = kind;
    event.target = target;
    event.focus = target;
    return event;
}

Outcome press(RecordingForm& form, Target target, Key key, bool alt = false, bool shift = false)
{
    // The outcome goes back to the test because it is half of the behaviour: it tells a front-end
    // whether its toolkit may still handle the key itself.
    Input event = at(InputKind::KeyPressed, target);
    event.key = key;
    event.alt = alt;
    event.shift = shift;
    return form.input(event);
}

Outcome click(RecordingForm& form, Target target) { return form.input(at(InputKind::Clicked, target)); }

Outcome leave(RecordingForm& form, int index) { return form.input(at(InputKind::FocusLost, field(index))); }

// A turn of the wheel over `over` while `focus` has the focus.
Outcome wheel(RecordingForm& form, Target over, Target focus, long long parts)
{
    // The target is what the pointer is over and may differ from the focus. `parts` counts
    // fractions of a notch: 120 make a whole one and positive values step up.
    Input event = at(InputKind::WheelTurned, over);
    event.focus = focus;
    event.amount = parts;
    return form.input(event);
}

// A field's step button: pressed, or held for a repeat, or let go.
Outcome stepButton(RecordingForm& form, int index, bool up, InputKind kind = InputKind::StepPressed)
{
    return form.input(at(kind, {up ? Control::StepUp : Control::StepDown, index}));
}

void paint(RecordingForm& form, const tavorlin::Region& clip)
{
    // The core makes the picture and answers with the image and the clip, and drawing it is the
    // front-end's part. paintEnded is left to the caller, since an error of this paint is shown
    // only there and some tests look at the state in between.
    const tavorlin::FormCore::Painting painting = form.paint(clip);
    form.draw(painting.shown.image(), painting.clip);
}

tavorlin::PixelImage presented(const RecordingForm& form)
{
    // What the screen should show, composed afresh from the current picture and box size instead
    // of taken from what the form keeps. It follows the form's latest picture, so a test that
    // needs the old one must save it before the next generation.
    tavorlin::PixelImage expected;
    tavorlin::composePresentation(form.picture().offScreen().image(), form.box, expected);
    return expected;
}

TEST(FormCore, FormCreateSeedsFromTheClockThenGeneratesOnce)
{
    // The two sources start from different seeds, 99 here and 7 below. Equal first pictures are
    // then possible only if FormCreate seeds the source again from the clock, which knownClock
    // holds still.
    tavorlin::RandomSource rng(99);
    RecordingForm form(rng);
    form.FormCreate();
    EXPECT_EQ(form.generationCount(), 1);
    EXPECT_EQ(form.picture().RectCount, 40);

    // The same seed gives the same first picture, whatever the source held.
    tavorlin::RandomSource other(7);
    RecordingForm again(other);
    again.FormCreate();
    EXPECT_EQ(again.picture().offScreen().image(), form.picture().offScreen().image());
    // A picture made outside a paint request goes on screen at once.
    ASSERT_EQ(form.shown.size(), 1u);
    EXPECT_EQ(form.screen, presented(form));
}

TEST(FormCore, ReadsTheFieldsAndTheSchemeAtEachGeneration)
{
    tavorlin::RandomSource rng(1);
    RecordingForm form(rng);
    // 500 is above the count's maximum, so the picture ends up with 100 rectangles, while 300 and
    // 200 are used as they are. The click on item 4 causes the generation and provides the scheme.
    form.texts[0] = "500";
    form.texts[1] = "300";
    form.texts[2] = "200";
    click(form, item(4));
    EXPECT_EQ(form.picture().RectCount, 100);
    EXPECT_EQ(form.picture().offScreen().width(), 300);
    EXPECT_EQ(form.picture().offScreen().height(), 200);
    EXPECT_EQ(form.picture().parameters().scheme, 4);
}

// One event on a window whose Spin4 ("Weiß-%", 0 .. 100) holds `text` and whose
// group has item 2 selected; then what it drew, beeped and shows.
struct EventCase {
    const char* name;
    const char* text;
    void (*event)(RecordingForm&);
    int generations;
    int beeps;
    const char* textAfter;
    bool textSelected;
    int selected;
    int marked; // -1: no item marked
};

class Events : public testing::TestWithParam<EventCase> {};

TEST_P(Events, DrawBeepOrSetTheField)
{
    const EventCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // Selecting item 2 draws a picture and marks the item. The mark is reset and the generations
    // are counted only after that, so the checks below see the effect of the event alone.
    click(form, item(2));
    form.marked = -1;
    form.texts[3] = c.text;
    const int before = form.generationCount();

    // Traced for HeldStepsAgain: the press takes 50 to 51 and the repeat to 52. In
    // ReleasedStepsNoMore the press gives 49, and the repeat after the release finds no pressed
    // button. A repeat counts only for the very button that was pressed, and leaving that button's
    // field ends it, while another field losing the focus does not. Indices just outside the
    // fields and items are ignored without a beep.
    c.event(form);
    EXPECT_EQ(form.generationCount() - before, c.generations);
    EXPECT_EQ(form.beeps, c.beeps);
    EXPECT_EQ(form.texts[3], c.textAfter);
    EXPECT_EQ(form.selectedText == 3, c.textSelected);
    EXPECT_EQ(form.selectedItem(), c.selected);
    EXPECT_EQ(form.marked, c.marked);
    EXPECT_TRUE(form.errors.empty());
}

// clang-format off
const EventCase eventCases[] = {
    {"ButtonDraws", "50", [](RecordingForm& f) { click(f, button); }, 1, 0, "50", false, 2, -1},
    {"AnotherItemDraws", "50", [](RecordingForm& f) { click(f, item(7)); }, 1, 0, "50", false, 7, 7},
    {"TheSelectedItemAgainDrawsNothing", "50", [](RecordingForm& f) { click(f, item(2)); }, 0, 0, "50", false, 2, 2},
    {"NoSuchItem", "50", [](RecordingForm& f) { click(f, item(form::Radiogroup1.itemCount)); }, 0, 0, "50", false, 2, -1},
    {"NoItemBeforeTheFirst", "50", [](RecordingForm& f) { click(f, item(-1)); }, 0, 0, "50", false, 2, -1},
    {"StepOfNoSuchField", "500", [](RecordingForm& f) { stepButton(f, form::FieldCount, true); stepButton(f, -1, true); }, 0, 0, "500", false, 2, -1},
    {"LeavingNoSuchField", "500", [](RecordingForm& f) { leave(f, form::FieldCount); leave(f, -1); }, 0, 0, "500", false, 2, -1},
    {"AHeldButtonNeverPressed", "50", [](RecordingForm& f) { stepButton(f, 3, true, InputKind::StepHeld); }, 0, 0, "50", false, 2, -1},
    {"HeldStepsAgain", "50", [](RecordingForm& f) { stepButton(f, 3, true); stepButton(f, 3, true, InputKind::StepHeld); }, 0, 0, "52", true, 2, -1},
    {"ReleasedStepsNoMore", "50", [](RecordingForm& f) { stepButton(f, 3, false); stepButton(f, 3, false, InputKind::StepReleased); stepButton(f, 3, false, InputKind::StepHeld); }, 0, 0, "49", true, 2, -1},
    {"LeavingStopsTheRepeat", "50", [](RecordingForm& f) { stepButton(f, 3, true); leave(f, 3); stepButton(f, 3, true, InputKind::StepHeld); }, 0, 0, "51", true, 2, -1},
    {"PressedWhileAnotherFieldLosesTheFocus", "50", [](RecordingForm& f) { stepButton(f, 3, true); leave(f, 0); stepButton(f, 3, true, InputKind::StepHeld); }, 0, 0, "52", true, 2, -1},
    {"HeldAnotherButton", "50", [](RecordingForm& f) { stepButton(f, 3, true); stepButton(f, 3, false, InputKind::StepHeld); }, 0, 0, "51", true, 2, -1},
    {"EnterOnTheWindow", "50", [](RecordingForm& f) { press(f, {}, Key::Enter); }, 0, 0, "50", false, 2, -1},
    {"SpaceOnTheButtonIsTheToolkits", "50", [](RecordingForm& f) { press(f, button, Key::Character); }, 0, 0, "50", false, 2, -1},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Window, Events, testing::ValuesIn(eventCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The window's shared cases, through the core's one way in as a front-end
// passes its toolkit's events on: the same rows every front-end's window runs.
class Steps : public testing::TestWithParam<cases::StepCase> {};

TEST_P(Steps, StepOrLeaveTheFieldNothingDrawn)
{
    const cases::StepCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    const int spin4 = form::indexOf(form::Spin4);
    form.texts[spin4] = c.text;
    // The recording form only notes where the focus should go and sends no events of its own.
    // After Tab the test therefore reports the loss of focus itself, as a toolkit would, and it is
    // this leaving that may correct the field's text.
    switch (c.key) {
    case cases::StepKey::Up:
        EXPECT_EQ(press(form, field(spin4), Key::Up), Outcome::Taken);
        break;
    case cases::StepKey::Down:
        EXPECT_EQ(press(form, field(spin4), Key::Down), Outcome::Taken);
        break;
    case cases::StepKey::Tab:
        EXPECT_EQ(press(form, field(spin4), Key::Tab), Outcome::Taken);
        EXPECT_EQ(form.focused, tabbedFrom(cases::WhiteShareField, 0));
        leave(form, spin4);
        break;
    }
    EXPECT_EQ(form.texts[spin4], c.after);
    // Typing right after a step replaces the value.
    EXPECT_EQ(form.selectedText == spin4, c.key != cases::StepKey::Tab);
    EXPECT_EQ(form.generationCount(), 0);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Window, Steps, testing::ValuesIn(cases::StepCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Keys : public testing::TestWithParam<cases::KeyCase> {};

TEST_P(Keys, EnterDrawsOrBeepsWhereTheFocusIs)
{
    const cases::KeyCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    form.texts[1] = "750";
    // Field 1 stands for any field here. Its text is set to "750" beforehand so that the check
    // below can show that neither key rewrites it.
    const Target where = c.focus == cases::Where::Item     ? item(0)
                         : c.focus == cases::Where::Button ? button
                                                           : field(1);
    // Both Enter keys are one key to the window; the front-ends' maps tell
    // that the keypad's is Enter too.
    EXPECT_EQ(press(form, where, c.key == cases::Key::Escape ? Key::Escape : Key::Enter), Outcome::Taken);
    EXPECT_EQ(form.generationCount(), c.generations);
    EXPECT_EQ(form.beeps, c.beeps);
    EXPECT_EQ(form.texts[1], "750");
    EXPECT_EQ(form.selectedItem(), 0);
    // focusControl would have set an index of 0 or more, so -1 means that it was not called.
    EXPECT_EQ(form.focused.index, -1) << "the focus stays";
}

INSTANTIATE_TEST_SUITE_P(Window, Keys, testing::ValuesIn(cases::KeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

class ButtonArrows : public testing::TestWithParam<cases::Arrow> {};

TEST_P(ButtonArrows, ChangeNothing)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // The shared cases have their own names for the arrows, so that they do not depend on the
    // core's Key. The last branch stands for Right.
    const Key key = GetParam() == cases::Arrow::Up     ? Key::Up
                    : GetParam() == cases::Arrow::Down ? Key::Down
                    : GetParam() == cases::Arrow::Left ? Key::Left
                                                       : Key::Right;
    // Outcome::Taken matters although nothing happens: a key left to the toolkit could move the
    // focus to a neighbouring control.
    EXPECT_EQ(press(form, button, key), Outcome::Taken) << "the toolkit must not move the focus either";
    EXPECT_EQ(form.generationCount(), 0);
    EXPECT_EQ(form.selectedItem(), 0);
    EXPECT_EQ(form.marked, -1);
    EXPECT_EQ(form.focused.index, -1);
}

INSTANTIATE_TEST_SUITE_P(Window, ButtonArrows, testing::ValuesIn(cases::ButtonArrows));

// Tab goes round the window's order, from wherever the focus is; from none
// of the controls it enters at the first or the last.
struct TabRow {
    const char* name;
    Target from;
    bool backwards;
    Target to;
};
class Tab : public testing::TestWithParam<TabRow> {};

TEST_P(Tab, MovesTheFocusInTheWindowsOrder)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // With item 4 selected, entering the group must lead to item 4. With the start selection a
    // core that went to item 0 regardless would pass.
    click(form, item(4));
    EXPECT_EQ(press(form, GetParam().from, Key::Tab, false, GetParam().backwards), Outcome::Taken);
    EXPECT_EQ(form.focused, GetParam().to);
    // Typing in a field that Tab reached replaces its text.
    EXPECT_EQ(form.selectedText, GetParam().to.control == Control::Field ? GetParam().to.index : -1);
}

// The wrap rows take the last name from the shared chain instead of repeating it, so they follow a
// change of the order. A step button counts as its field: from the upper button of field 1 Tab
// goes on to field 2, not to field 1's own editor.
INSTANTIATE_TEST_SUITE_P(
    Window, Tab,
    testing::Values(TabRow{"ItemToButton", item(4), false, button},
                    TabRow{"ButtonBackToTheSelectedItem", button, true, item(4)},
                    TabRow{"LastFieldWraps", chained(std::end(cases::TabChain)[-1]), false, item(4)},
                    TabRow{"FromAStepButton", {Control::StepUp, 1}, false, field(2)},
                    TabRow{"FromNoneToTheFirst", {}, false, item(4)},
                    TabRow{"FromNoneBackToTheLast", {}, true, chained(std::end(cases::TabChain)[-1])}),
    [](const auto& row) { return std::string(row.param.name); });

class Typed : public testing::TestWithParam<cases::TypedCase> {};

TEST_P(Typed, ReadAsItStandsAndTheCountClamped)
{
    const cases::TypedCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    form.texts[form::indexOf(form::Spin1)] = c.text;
    // The parameters carry the number as read; the clamping shows up in RectCount after the
    // generation, and the field's text is left alone by both. A paint must not correct the text,
    // as the user may still be typing.
    EXPECT_EQ(form.readParameters().count, c.read);
    paint(form, tavorlin::Rect{0, 0, 810, 665});
    EXPECT_EQ(form.generationCount(), 1);
    EXPECT_EQ(form.picture().RectCount, c.rectangles);
    EXPECT_EQ(form.texts[form::indexOf(form::Spin1)], c.text);
}

INSTANTIATE_TEST_SUITE_P(Window, Typed, testing::ValuesIn(cases::TypedCases),
                         [](const auto& row) { return std::string(row.param.name); });

class WheelTurns : public testing::TestWithParam<cases::WheelTurnsCase> {};

TEST_P(WheelTurns, AStepAtEachWholeNotchTheRestWaitsOrGoes)
{
    const cases::WheelTurnsCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    const int spin1 = form::indexOf(form::Spin1);
    const int spin4 = form::indexOf(form::Spin4);
    for (int i = 0; i < c.turnCount; ++i) {
        const cases::WheelTurn& turn = c.turns[i];
        // Over the focused field the core takes the turn. Over another field nothing steps and the
        // event goes on to the window. For the third move only the loss of focus is sent; coming
        // back needs no event, since the next turn names the focus itself.
        switch (turn.move) {
        case cases::WheelMove::Turn:
            EXPECT_EQ(wheel(form, field(spin1), field(spin1), turn.delta), Outcome::Taken);
            break;
        case cases::WheelMove::TurnOverAnotherField:
            EXPECT_EQ(wheel(form, field(spin4), field(spin1), turn.delta), Outcome::ToWindow);
            break;
        case cases::WheelMove::LeaveAndComeBack:
            leave(form, spin1);
            break;
        }
    }
    EXPECT_EQ(form.texts[spin1], c.spin1After);
    // Spin4 keeps its start value 0 even though turns passed over it: the pointer's place alone
    // never makes a field step.
    EXPECT_EQ(form.texts[spin4], "0");
    EXPECT_EQ(form.generationCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, WheelTurns, testing::ValuesIn(cases::WheelTurnsCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Wheel : public testing::TestWithParam<cases::WheelCase> {};

TEST_P(Wheel, OnlyTheFieldWithTheFocusSteps)
{
    const cases::WheelCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    const Target spin1 = field(form::indexOf(form::Spin1));
    // The pointer is over Spin1 in every row; what changes is whether Spin1 or Spin4 has the
    // focus.
    const Target focus = c.overTheFocus ? spin1 : field(form::indexOf(form::Spin4));
    Input event = at(InputKind::WheelTurned, spin1);
    event.focus = focus;
    event.amount = c.delta;
    event.ctrl = c.ctrl;
    EXPECT_EQ(form.input(event), c.overTheFocus ? Outcome::Taken : Outcome::ToWindow)
        << "held over the focused field, else the system's (a page scrolls)";
    EXPECT_EQ(form.texts[0], c.spin1After);
    EXPECT_EQ(form.texts[3], c.spin4After);
}

INSTANTIATE_TEST_SUITE_P(Window, Wheel, testing::ValuesIn(cases::WheelCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Wheel, OverAStepButtonOfTheFocusedFieldStepsIt)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // The wheel decides the direction, not the button under the pointer: a turn up over the lower
    // button takes 40 to 41. Over the button or outside the controls the field keeps 41, although
    // it has the focus.
    EXPECT_EQ(wheel(form, {Control::StepDown, 0}, field(0), 120), Outcome::Taken);
    EXPECT_EQ(form.texts[0], "41");
    EXPECT_EQ(wheel(form, button, field(0), 120), Outcome::ToWindow);
    EXPECT_EQ(wheel(form, {}, field(0), 120), Outcome::ToWindow);
    EXPECT_EQ(form.texts[0], "41");
}

TEST(Focus, BroughtIntoViewOnlyOnceTheUserHasActed)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // The first focus, however late the toolkit reports it, leaves the view.
    EXPECT_EQ(form.input(at(InputKind::FocusGained, item(0))), Outcome::ToControl);
    EXPECT_TRUE(form.revealed.empty());
    form.input(at(InputKind::UserActed, {}));
    form.input(at(InputKind::FocusGained, field(2)));
    form.input(at(InputKind::FocusGained, {}));
    EXPECT_EQ(form.revealed, (std::vector<Target>{field(2)}));
}

TEST(Window, BackInViewOrOnAnotherDensityThePaintBoxIsPaintedAnew)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // The core answers with a request for a repaint and makes no picture itself. Drawing here as
    // well would generate twice, once now and once in the paint request that follows.
    EXPECT_EQ(form.input(at(InputKind::Restored, {})), Outcome::Repaint);
    EXPECT_EQ(form.input(at(InputKind::DensityChanged, {})), Outcome::Repaint);
    EXPECT_EQ(form.generationCount(), 0) << "the paint request draws";
}

TEST(Fields, WhatToolsReadFollowsEveryChangeOfTheText)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    using Value = RecordingForm::FieldValue;
    // Three changes, three descriptions: the step takes 750 to 751; the typed "abc" is described
    // with its raw text and the value 100, the width's minimum; leaving with "5000" corrects it to
    // 1000 and describes that. The text is assigned before each input, because the core reads it
    // back from the field.
    stepButton(form, 1, true);
    form.texts[1] = "abc";
    form.input(at(InputKind::TextEdited, field(1)));
    form.texts[1] = "5000";
    leave(form, 1);
    EXPECT_EQ(form.fieldValues, (std::vector<Value>{{1, 751, "751"}, {1, 100, "abc"}, {1, 1000, "1000"}}));
    EXPECT_EQ(form.focused, field(1)) << "a step button's press focuses its field";
}

TEST(WheelTurnsOfAnotherField, StartAfresh)
{
    // Parts add up per field. The 60 of field 0 are dropped once field 1 turns, so field 1 needs
    // its own 120 for a step. A single turn gives at most one step however large it is: the
    // smallest int comes to -1, not to some 17.9 million steps down.
    tavorlin::WheelTurns turns;
    EXPECT_EQ(turns.turned(0, 60), 0);
    EXPECT_EQ(turns.turned(1, 60), 0);
    EXPECT_EQ(turns.turned(1, 60), 1);
    EXPECT_EQ(turns.turned(1, 0), 0) << "a sideways turn";
    EXPECT_EQ(turns.turned(1, -2147483647 - 1), -1);
}

class FieldKeys : public testing::TestWithParam<cases::FieldKeyCase> {};

TEST_P(FieldKeys, StepsComeFromTheArrowsAltTypesNothing)
{
    const cases::FieldKeyCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    const int spin4 = form::indexOf(form::Spin4);
    form.texts[spin4] = "50";
    // A letter and a digit both arrive as Key::Character; the core does not learn which one it
    // was, only whether Alt was held. That is enough to keep Alt combinations from being typed.
    const Key key = c.key == cases::FieldKeyPress::PageUp     ? Key::PageUp
                    : c.key == cases::FieldKeyPress::PageDown ? Key::PageDown
                                                              : Key::Character;
    const bool alt = c.key == cases::FieldKeyPress::AltLetter || c.key == cases::FieldKeyPress::AltDigit;
    // The editor types what the outcome leaves to it, as a toolkit's does.
    if (press(form, field(spin4), key, alt) == Outcome::ToControl)
        form.texts[spin4] += '5';
    // Where the key was left to the editor the simulated typing makes "50" into "505"; where the
    // core took it the text is still "50".
    EXPECT_EQ(form.texts[spin4], c.after);
    EXPECT_EQ(form.beeps, 0);
    EXPECT_EQ(form.generationCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Window, FieldKeys, testing::ValuesIn(cases::FieldKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

// A key with or without Alt, its expected effect, and the signed number of steps, which is 0
// unless the effect is Step.
struct KeyRule {
    tavorlin::Key key;
    bool alt;
    tavorlin::KeyEffect effect;
    int steps;
};

class KeyInField : public testing::TestWithParam<KeyRule> {};

TEST_P(KeyInField, WhatAKeyDoesInAField)
{
    const tavorlin::KeyInField rule = tavorlin::keyInField(GetParam().key, GetParam().alt);
    EXPECT_EQ(rule.effect, GetParam().effect);
    EXPECT_EQ(rule.steps, GetParam().steps);
}

using tavorlin::KeyEffect;
// Alt does not stop Up from stepping. Left and Right are left to the editor for the caret, while
// Enter, Tab and Escape belong to the window even when a field has the focus.
INSTANTIATE_TEST_SUITE_P(Keys, KeyInField,
                         testing::Values(KeyRule{Key::Up, false, KeyEffect::Step, 1},
                                         KeyRule{Key::Down, false, KeyEffect::Step, -1},
                                         KeyRule{Key::Up, true, KeyEffect::Step, 1},
                                         KeyRule{Key::Left, false, KeyEffect::Edit, 0},
                                         KeyRule{Key::Right, false, KeyEffect::Edit, 0},
                                         KeyRule{Key::Enter, false, KeyEffect::Window, 0},
                                         KeyRule{Key::Tab, false, KeyEffect::Window, 0},
                                         KeyRule{Key::Escape, false, KeyEffect::Window, 0},
                                         KeyRule{Key::Other, true, KeyEffect::Edit, 0}));

class ValuesSet : public testing::TestWithParam<cases::ValueSetCase> {};

TEST_P(ValuesSet, AsTypedAndLeftInRange)
{
    const cases::ValueSetCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    const int spin4 = form::indexOf(form::Spin4);
    // The value travels in `amount`, the member that carries the parts of a wheel turn in other
    // events. No text is typed, so the core has to set both the field and its description.
    Input event = at(InputKind::ValueSet, field(spin4));
    event.amount = c.value;
    EXPECT_EQ(form.input(event), Outcome::Taken);
    EXPECT_EQ(form.texts[spin4], c.after);
    // back() on an empty vector is undefined, so the test must stop here if nothing was described.
    ASSERT_FALSE(form.fieldValues.empty());
    EXPECT_EQ(form.fieldValues.back().text, c.after) << "what tools read follows";
    EXPECT_EQ(form.generationCount(), 0);
    EXPECT_TRUE(form.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Window, ValuesSet, testing::ValuesIn(cases::ValueSetCases),
                         [](const auto& row) { return std::string(row.param.name); });

class ItemArrows : public testing::TestWithParam<cases::ArrowCase> {};

TEST_P(ItemArrows, TheFocusAndTheSelectionMoveAndANewPicture)
{
    const cases::ArrowCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // Selects the row's starting item. If that is the item selected from the start, the click
    // draws nothing, so the generations are counted after it and not assumed to be 1.
    click(form, item(c.from));
    const int before = form.generationCount();
    const Key key = c.key == cases::Arrow::Up     ? Key::Up
                    : c.key == cases::Arrow::Down ? Key::Down
                    : c.key == cases::Arrow::Left ? Key::Left
                                                  : Key::Right;
    EXPECT_EQ(press(form, item(c.from), key), Outcome::Taken) << "the toolkit must not move the check itself";
    EXPECT_EQ(form.focused, item(c.to));
    EXPECT_EQ(form.marked, c.to);
    EXPECT_EQ(form.selectedItem(), c.to);
    EXPECT_EQ(form.generationCount(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Window, ItemArrows, testing::ValuesIn(cases::ArrowCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ItemDescriptions, EachItemsColoursAsTheCasesSayThem)
{
    // Stops the test when the lengths differ; the loop uses one index for both tables and would
    // otherwise read past the shorter one.
    ASSERT_EQ(std::size(cases::Items), static_cast<std::size_t>(form::Radiogroup1.itemCount));
    for (int i = 0; i < form::Radiogroup1.itemCount; ++i)
        EXPECT_EQ(form::itemAccessibleText(form::Radiogroup1, i).description, cases::Items[i].description)
            << cases::Items[i].caption;
}

class PictureDescribed : public testing::TestWithParam<cases::PictureCase> {};

// Each case gives every field of the table a text.
static_assert(std::extent_v<decltype(cases::PictureCase::fields)> == form::FieldCount);

TEST_P(PictureDescribed, WhatThePictureShowsAnnouncedOnlyWhenAskedFor)
{
    const cases::PictureCase& c = GetParam();
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    form.FormCreate();
    using Told = std::pair<std::string, bool>;
    // The first picture is described but not announced, since nobody asked for it. This entry
    // stays at the front of `described`, which is why the sizes below are 2 and 1.
    ASSERT_EQ(form.described, (std::vector<Told>{{cases::StartPictureDescription, false}}));
    for (int i = 0; i < form::FieldCount; ++i)
        form.texts[i] = c.fields[i];
    switch (c.event) {
    case cases::PictureEvent::Zeichnen:
        click(form, button);
        break;
    case cases::PictureEvent::Scheme:
        click(form, item(c.scheme));
        break;
    case cases::PictureEvent::Resize:
        // The new size is set before the paint, because the core asks for it while it makes the
        // picture's presentation.
        form.box = {1000, 700};
        paint(form, tavorlin::Rect{0, 0, 1000, 700});
        form.paintEnded();
        break;
    }
    EXPECT_EQ(form.generationCount(), 2);
    // A row whose picture is not presented still generates once, hence the fixed count of 2 above,
    // but adds no description. back() is then still the start picture's.
    ASSERT_EQ(form.described.size(), c.presents ? 2u : 1u);
    EXPECT_EQ(form.described.back(), (Told{c.description, c.announced}));
}

INSTANTIATE_TEST_SUITE_P(Window, PictureDescribed, testing::ValuesIn(cases::PictureCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PictureDescribed, EnterAndTheArrowKeysAnnounceAsTheButtonAndAChoiceDo)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    // Enter draws with item 0, described as Farbmuster 1; Right moves to item 1, described as
    // Farbmuster 2. The spoken number is the index plus one.
    press(form, item(0), Key::Enter);
    press(form, item(0), Key::Right);
    click(form, item(1)); // the selected one again: no picture, nothing said
    using Told = std::pair<std::string, bool>;
    EXPECT_EQ(form.described,
              (std::vector<Told>{{"40 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß", true},
                                 {"40 Rechtecke, 750 × 600 Pixel, Farbmuster 2, 0 % Weiß", true}}));
}

TEST(PictureDescribed, AFailedGenerationLeavesTheDescription)
{
    tavorlin::RandomSource rng(5);
    RecordingForm form(rng);
    form.FormCreate();
    form.failing = true;
    click(form, button);
    // The one entry comes from FormCreate. A description of the failed attempt would tell of a
    // picture that is not on screen.
    EXPECT_EQ(form.described.size(), 1u);
    EXPECT_EQ(form.errors.size(), 1u);
}

// A front-end's handles, here numbers: the button 10, the items 20 + i, each
// field's editor 30 + i and its buttons 40 + i.
TEST(ControlLookup, NamesToHandlesAndHandlesToControls)
{
    tavorlin::ControlLookup<int> controls;
    controls.addButton(10);
    for (int i = 0; i < form::Radiogroup1.itemCount; ++i)
        controls.addItem(i, 20 + i);
    for (int i = 0; i < form::FieldCount; ++i) {
        // Both handles go in under the same index, and the order matters: the first one added is
        // where the focus goes, the editor, while either one leads back to the field. For field 3
        // the handles 33 and 43 both mean the field.
        controls.addField(i, 30 + i);
        controls.addField(i, 40 + i);
    }
    EXPECT_EQ(controls.focusTarget(form::FirstFocus, 4), 24) << "the group at its selected item";
    EXPECT_EQ(controls.focusTarget(form::DefaultButton, 0), 10);
    EXPECT_EQ(controls.focusTarget(form::Spin3.name, 0), 32) << "a field at its editor";
    // 0 is the value-initialised int and means no handle, as a null pointer would for a toolkit's
    // handles. A label's name and an empty Target give it too.
    EXPECT_EQ(controls.focusTarget("Label4", 0), 0) << "no control that takes the focus";
    EXPECT_EQ(controls.targetOf(42), field(2));
    EXPECT_NE(controls.targetOf(22).control, Control::Field);
    EXPECT_EQ(controls.targetOf(22), item(2));
    EXPECT_EQ(controls.targetOf(43), field(3)) << "a field's button is the field";
    EXPECT_EQ(controls.targetOf(10), button);
    EXPECT_EQ(controls.targetOf(28), item(8));
    EXPECT_EQ(controls.targetOf(0), Target{}) << "none: the window";
    EXPECT_EQ(controls.targetOf(99), Target{});
    EXPECT_EQ(controls.focusTarget(field(1)), 31);
    EXPECT_EQ(controls.focusTarget(Target{Control::StepDown, 1}), 31);
    EXPECT_EQ(controls.focusTarget(item(6)), 26);
    EXPECT_EQ(controls.focusTarget(button), 10);
    EXPECT_EQ(controls.focusTarget(Target{}), 0);
}

// A paint request through a clip of two rectangles that make an L: the new
// picture inside, the old one everywhere else, on screen and in what the
// paint box keeps.
TEST(PaintRequest, NewPictureOnlyInsideItsClip)
{
    tavorlin::RandomSource rng(3);
    RecordingForm form(rng);
    form.FormCreate();
    // A copy, taken before the paint request replaces parts of the kept image; with a reference
    // the old picture would change along with the form's.
    const tavorlin::PixelImage old = form.shownImage();
    ASSERT_EQ(form.screen, old);

    tavorlin::Region clip;
    for (const cases::Area& area : cases::LShape)
        clip.add(tavorlin::Rect{area.left, area.top, area.right, area.bottom});
    paint(form, clip);
    form.paintEnded();
    EXPECT_EQ(form.generationCount(), 2);
    ASSERT_EQ(form.shown.size(), 2u);
    EXPECT_EQ(form.shown.back().rects(), clip.rects());

    // Composed for the whole box, although only the clip was painted. The comparison takes from it
    // what lies inside the L and from `old` the rest.
    const tavorlin::PixelImage fresh = presented(form);
    EXPECT_EQ(cases::lShapeMismatch(form.shownImage(), fresh, old), "") << "kept";
    EXPECT_EQ(cases::lShapeMismatch(form.screen, fresh, old), "") << "on screen";
    // Keeps the two checks above meaningful: if the new picture happened to equal the old one
    // inside the L, they would pass without anything having been painted.
    EXPECT_GT(cases::changedInLShape(fresh, old), 0);
}

TEST(PaintRequest, WholeBoxAfterAResizeCentresTheNewPicture)
{
    tavorlin::RandomSource rng(3);
    RecordingForm form(rng);
    form.FormCreate();
    form.box = {1000, 700};
    // The clip covers the new size completely, so no part of the old picture may remain and the
    // result must equal a fresh composition for 1000 by 700.
    paint(form, tavorlin::Rect{0, 0, 1000, 700});
    EXPECT_EQ(form.shownImage(), presented(form));
    EXPECT_EQ(form.screen, presented(form));
}

TEST(PaintRequest, AnEmptyClipDrawsNothingAndKeepsTheOldPictureAtItsPlace)
{
    tavorlin::RandomSource rng(3);
    RecordingForm form(rng);
    form.FormCreate();
    const tavorlin::PixelImage old = form.shownImage();
    form.box = {900, 700};
    paint(form, tavorlin::Region());
    EXPECT_EQ(form.generationCount(), 1);
    // The kept image follows the box to 900 by 700 even though nothing was drawn. The size is
    // checked with an ASSERT because the loops below read pixels up to these bounds.
    ASSERT_EQ(form.shownImage().size(), (tavorlin::Size{900, 700}));
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 900; ++x) {
            // The old image is 810 by 665 and stays at the top left, not centred anew: pixel 809,
            // 664 is the old one, and 810, 664 already holds the fill value.
            const tavorlin::Pixel want = x < old.width() && y < old.height() ? old.pixel(x, y) : 0xffffffffu;
            // ASSERT ends the test at the first wrong pixel; EXPECT could report up to 630000 of
            // them.
            ASSERT_EQ(form.shownImage().pixel(x, y), want) << x << ", " << y;
        }
}

TEST(Errors, AFailingEventIsShownEveryTimeWithTheTitleAndTheDotRule)
{
    tavorlin::RandomSource rng(1);
    RecordingForm form(rng);
    form.failing = true;
    form.FormCreate();
    click(form, button);
    click(form, item(3));
    using Box = std::pair<std::string, std::string>;
    // Three failures, three boxes: the creation, the button and the item. Failing events outside a
    // paint are not held back after the first one.
    EXPECT_EQ(form.errors, (std::vector<Box>(3, Box{"Tavorlin-Bilder", "kaputt."})));
    // The choice stands although its picture failed.
    EXPECT_EQ(form.selectedItem(), 3);
    // What fails in the handler itself goes to its caller.
    EXPECT_THROW(form.Button1Click(), std::runtime_error);
}

TEST(Errors, ADutyThatFailsIsShownLikeAnyError)
{
    tavorlin::RandomSource rng(1);
    RecordingForm form(rng);
    form.markingFails = true;
    // The generation would succeed here; the exception comes from markSelected. Each fault is
    // switched on by itself, so that the two boxes can be told apart by their messages.
    click(form, item(3));
    form.markingFails = false;
    form.beepFails = true;
    // Enter in a field beeps, and the beep throws. The error still ends in a box, which does not
    // need the sound that just failed.
    press(form, field(0), Key::Enter);
    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(form.errors,
              (std::vector<Box>{{"Tavorlin-Bilder", "kein Haken."}, {"Tavorlin-Bilder", "kein Ton."}}));
}

TEST(Errors, EscapedFromAToolkitHandlerShownAsAnyOther)
{
    tavorlin::RandomSource rng(1);
    RecordingForm form(rng);
    // For exceptions that a toolkit caught itself and hands over as a pointer. They take the same
    // route as others, dot rule included.
    form.errorEscaped(std::make_exception_ptr(std::runtime_error("Zugriffsverletzung")));
    ASSERT_EQ(form.errors.size(), 1u);
    EXPECT_EQ(form.errors[0].second, "Zugriffsverletzung.");
}

// The core's own window, made as a toolkit's is, for the shared error cases.
class CoreWindow : public RecordingForm {
public:
    // FailingForm declares no constructor, so its base must be constructible without arguments.
    // The random source is therefore the process-wide one, and the shared cases check counts and
    // texts, not particular pixels.
    CoreWindow() : RecordingForm(tavorlin::processRandom()) {}
};

TEST(Errors, WhileABoxIsOpenAFurtherErrorBeeps)
{
    // FailingForm's `failing`, `errors` and `beeps` hide the recording form's members of the same
    // names, and its overrides are the ones the core calls. Assertions on this object therefore
    // see FailingForm's records.
    cases::FailingForm<CoreWindow> form;
    // The lambda runs twice in a nested way: boxOpenFault clicks, showError calls the lambda while
    // that click is still being handled, and input is entered again from inside itself. The core
    // must stand this without losing track of the open box.
    EXPECT_EQ(cases::boxOpenFault<CoreWindow>(form, [&form] { click(form, button); }), "");
}

TEST(Errors, ABoxThatOutlivesShowErrorIsOpenUntilClosed)
{
    tavorlin::RandomSource rng(1);
    RecordingForm form(rng);
    // With this off, the return of showError closes nothing. The second click finds the box still
    // open and beeps; only the ErrorBoxClosed input frees the way for the box of the third.
    form.boxWaits = false;
    form.failing = true;
    click(form, button);
    click(form, button);
    EXPECT_EQ(form.errors.size(), 1u);
    EXPECT_EQ(form.beeps, 1);
    form.input(at(InputKind::ErrorBoxClosed, {}));
    click(form, button);
    EXPECT_EQ(form.errors.size(), 2u);
}

// Alerts whose box, and then whose beep, can be made to fail.
struct FailingAlerts : tavorlin::Alerts {
    bool boxFails = false;
    bool beepFails = false;
    std::vector<std::pair<std::string, std::string>> boxes;
    int beeps = 0;

    void beep() override
    {
        if (beepFails)
            throw std::runtime_error("no sound");
        ++beeps;
    }
    void showError(const std::string& title, const std::string& text) override
    {
        if (boxFails)
            throw std::bad_alloc();
        boxes.emplace_back(title, text);
    }
};

// An exception, which of the two ways of reporting fail, and what should remain: the text of a
// box, a beep, or neither.
struct EscapedCase {
    const char* name;
    std::exception_ptr error;
    bool boxFails;
    bool beepFails;
    const char* text; // in the box; nullptr: no box
    int beeps;
};

class ReportError : public testing::TestWithParam<EscapedCase> {};

TEST_P(ReportError, TheBoxOrElseABeepAndNothingEscapes)
{
    const EscapedCase& c = GetParam();
    FailingAlerts alerts;
    alerts.boxFails = c.boxFails;
    alerts.beepFails = c.beepFails;
    // Must return normally in every row, as an exception leaving it would fail the test. It falls
    // back step by step: box, else beep, else silence. With a failing box alone one beep is
    // counted; with both failing the count stays 0.
    tavorlin::reportError(alerts, c.error);
    if (c.text) {
        ASSERT_EQ(alerts.boxes.size(), 1u);
        EXPECT_EQ(alerts.boxes[0].first, "Tavorlin-Bilder");
        EXPECT_EQ(alerts.boxes[0].second, c.text);
    } else {
        EXPECT_TRUE(alerts.boxes.empty());
    }
    EXPECT_EQ(alerts.beeps, c.beeps);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Escaped, ReportError,
    testing::Values(
        EscapedCase{"StandardError", std::make_exception_ptr(std::runtime_error("Zugriffsverletzung")), false, false, "Zugriffsverletzung.", 0},
        EscapedCase{"AnythingElse", std::make_exception_ptr(42), false, false, "Unbekannter Fehler.", 0},
        EscapedCase{"TheBoxFails", std::make_exception_ptr(std::runtime_error("x")), true, false, nullptr, 1},
        EscapedCase{"TheBeepFailsToo", std::make_exception_ptr(std::runtime_error("x")), true, true, nullptr, 0}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST(Errors, AFailingPaintIsShownOnceAfterThePaintUntilAGoodGeneration)
{
    tavorlin::RandomSource rng(1);
    RecordingForm form(rng);
    form.failing = true;
    const tavorlin::Rect whole{0, 0, 810, 665};
    // The error is kept and not shown yet, because a box opened during a paint would itself ask
    // for painting. paintEnded is where it comes out.
    paint(form, whole);
    EXPECT_TRUE(form.errors.empty()) << "shown in the middle of the paint";
    form.paintEnded();
    EXPECT_EQ(form.errors.size(), 1u);
    // Two more failing paints add no box, but the count of 3 below shows that each paint still
    // tried to generate. Only the report is held back, not the attempt.
    for (int i = 0; i < 2; ++i) {
        paint(form, whole);
        form.paintEnded();
    }
    EXPECT_EQ(form.errors.size(), 1u);
    EXPECT_EQ(form.generationCount(), 3);

    // One successful generation lifts the restraint, so the failure after it counts as new and
    // gets the second box.
    form.failing = false;
    paint(form, whole);
    form.paintEnded();
    form.failing = true;
    paint(form, whole);
    form.paintEnded();
    ASSERT_EQ(form.errors.size(), 2u);
    EXPECT_EQ(form.errors.back().second, "kaputt.");
}

} // namespace
