// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The window's cases that the shared window's tests and each front-end's
// window tests (Qt, Win32, the page) run: where each control is and what it
// says, the keyboard's way through the window, and what each key draws,
// beeps or leaves in a field. Written out here, not taken from the
// control table, so that a wrong entry there fails.

#include "pixel_image.h"

#include <string>

namespace tavorlin::test_support {

// One control of the window: its parent, place (a width of 0: as large as its
// text), text, range, font and colour.
struct ControlCase {
    const char* name;
    const char* parent;
    int left, top, width, height;
    const char* text; // lines joined by LF
    int minimum, maximum;
    int fontPixels; // 0: not a control with a text font of its own
    bool bold;
    long colour; // 0xRRGGBB: a panel's fill, a label's text; -1: the system's
};

// clang-format off
inline constexpr ControlCase Controls[] = {
    {"Label6", "Panel3", 16, 16, 0, 0, "Parameter", 0, 0, 13, true, 0x000080},
    {"Label4", "Panel3", 16, 48, 0, 0, "Anzahl", 0, 0, 13, false, -1},
    {"Spin1", "Panel3", 80, 44, 57, 26, "40", 5, 100, 13, false, -1},
    {"Label5", "Panel3", 19, 80, 0, 0, "x-Größe", 0, 0, 13, false, -1},
    {"Spin2", "Panel3", 80, 76, 57, 26, "750", 100, 1000, 13, false, -1},
    {"Label2", "Panel3", 19, 112, 0, 0, "y-Größe", 0, 0, 13, false, -1},
    {"Spin3", "Panel3", 80, 108, 57, 26, "600", 100, 1000, 13, false, -1},
    {"Label3", "Panel3", 16, 144, 0, 0, "Weiß-%", 0, 0, 13, false, -1},
    {"Spin4", "Panel3", 80, 140, 57, 26, "0", 0, 100, 13, false, -1},
    {"Button1", "Panel3", 16, 176, 124, 25, "Zeichnen", 0, 0, 13, false, -1},
    {"Radiogroup1", "Panel3", 16, 216, 121, 81, "Farbmuster", 0, 0, 13, false, -1},
    {"Label1", "Panel3", 16, 312, 115, 42, "Konstruktion von \nBildern im Stil von \nQuimo Tavorlin", 0, 0, 12, false, -1},
    {"Panel3", "tavorlin", 0, 0, 161, 665, "", 0, 0, 0, false, 0xf0f0f0},
    {"Paintbox1", "tavorlin", 161, 0, 810, 665, "", 0, 0, 0, false, -1},
    {"tavorlin", "Panel1", 0, 0, 971, 665, "", 0, 0, 0, false, 0xffffff},
    {"Panel1", "Panel2", 0, 0, 971, 665, "", 0, 0, 0, false, 0xffffff},
    {"Panel2", "Form1", 0, 0, 971, 665, "", 0, 0, 0, false, 0xffffff},
};
// clang-format on

// An item of "Farbmuster": its caption, its place in Panel3, whether it is
// the selected one at first, and what its colours are, as assistive tools
// read it and its tooltip shows it. Three to a column, filled column by
// column, in the frame below its caption.
struct ItemCase {
    const char* caption;
    int left, top, width, height;
    bool selected;
    const char* description;
};
// clang-format off
inline constexpr ItemCase Items[] = {
    {"1", 24, 233, 37, 20, true, "Volles Rot mit zufälligem Grün und Blau: Rot, Orange, Gelb, Rosa und Pink"},
    {"2", 24, 253, 37, 20, false, "Volles Grün mit zufälligem Rot und Blau: Grün, Gelbgrün, Gelb, Türkis und Blassgrün"},
    {"3", 24, 273, 37, 20, false, "Volles Blau mit zufälligem Rot und Grün: Blau, Violett, Pink, Türkis und Hellblau"},
    {"4", 61, 233, 37, 20, false, "Grautöne von Dunkelgrau bis fast Weiß"},
    {"5", 61, 253, 37, 20, false, "Rot und Blau halb, Grün zufällig: von Purpur über Grau bis Hellgrün"},
    {"6", 61, 273, 37, 20, false, "Grün und Blau halb, Rot zufällig: von Petrol über Grau bis Lachsrot"},
    {"7", 98, 233, 37, 20, false, "Sechs feste Gelbtöne von Oliv bis Blassgelb, reihum"},
    {"8", 98, 253, 37, 20, false, "Sieben feste Grüntöne von Dunkelgrün bis Blassgrün, reihum"},
    {"9", 98, 273, 37, 20, false, "Sieben feste Violetttöne von Dunkelviolett bis Flieder, reihum"},
};
// clang-format on

// What the picture's description says once the window shows its first
// picture: the fields' start values and the first scheme.
inline constexpr const char* StartPictureDescription =
    "40 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß";

// What the user does before the picture's description is read.
enum class PictureEvent {
    Zeichnen, // the fields hold the texts below, then "Zeichnen" is pressed
    Scheme,   // the item `scheme` is chosen
    Resize,   // the paint box grows while "Anzahl" holds the count typed, not yet left
};

// An event on a window showing its first picture (StartPictureDescription):
// what the picture's description then says, and whether a screen reader is
// told it at once. A picture the user asked for is announced, one a repaint
// makes is only described, and a picture too slender to cut is not made, so
// the description stays and nothing is said.
struct PictureCase {
    const char* name;
    PictureEvent event;
    const char* fields[4]; // Anzahl, x-Größe, y-Größe, Weiß-%
    int scheme;
    bool presents;
    const char* description;
    bool announced;
};
// clang-format off
inline constexpr PictureCase PictureCases[] = {
    {"ZeichnenWithOtherFields", PictureEvent::Zeichnen, {"12", "300", "200", "25"}, 0, true,
     "12 Rechtecke, 300 × 200 Pixel, Farbmuster 1, 25 % Weiß", true},
    {"AnotherScheme", PictureEvent::Scheme, {"40", "750", "600", "0"}, 3, true,
     "40 Rechtecke, 750 × 600 Pixel, Farbmuster 4, 0 % Weiß", true},
    {"ResizeWithACountTyped", PictureEvent::Resize, {"500", "750", "600", "0"}, 0, true,
     "100 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß", false},
    {"ZeichnenTooSlender", PictureEvent::Zeichnen, {"40", "100", "1000", "0"}, 0, false,
     StartPictureDescription, false},
};
// clang-format on

// The fields, each with the label that names it.
struct FieldCase {
    const char* field;
    const char* label;
};
inline constexpr FieldCase Fields[] = {
    {"Spin1", "Label4"}, {"Spin2", "Label5"}, {"Spin3", "Label2"}, {"Spin4", "Label3"}};

// The two fields the cases below work in, by name: "Anzahl" (the count) and
// "Weiß-%" (the white share).
inline constexpr const char* CountField = "Spin1";
inline constexpr const char* WhiteShareField = "Spin4";

// What Tab visits after the selected item of "Farbmuster", in order; it then
// wraps around to the item.
inline constexpr const char* TabChain[] = {"Button1", "Spin1", "Spin2", "Spin3", "Spin4"};

struct TabCase {
    const char* name;
    int selected;
    bool backwards;
};
inline constexpr TabCase TabCases[] = {{"Item1Forwards", 0, false},
                                       {"Item1Backwards", 0, true},
                                       {"Item5Forwards", 4, false},
                                       {"Item9Backwards", 8, true}};

enum class Arrow { Up, Down, Left, Right };

// An arrow key on an item of "Farbmuster": the selection and the focus move,
// in item order across the columns, wrapping around; a new picture follows.
struct ArrowCase {
    const char* name;
    int from;
    Arrow key;
    int to;
};
inline constexpr ArrowCase ArrowCases[] = {
    {"Right", 0, Arrow::Right, 1},
    {"DownCrossesColumns", 2, Arrow::Down, 3},
    {"RightCrossesColumns", 2, Arrow::Right, 3},
    {"Up", 4, Arrow::Up, 3},
    {"RightWraps", 8, Arrow::Right, 0},
    {"DownWraps", 8, Arrow::Down, 0},
    {"LeftWraps", 0, Arrow::Left, 8},
    {"UpWraps", 0, Arrow::Up, 8},
};

// Every arrow key with the focus on "Zeichnen": nothing happens. The focus
// stays on the button, the selection in "Farbmuster" stays, and no picture
// is drawn.
inline constexpr Arrow ButtonArrows[] = {Arrow::Up, Arrow::Down, Arrow::Left, Arrow::Right};

enum class Key { Enter, KeypadEnter, Escape };
enum class Where { Item, Button, Field };

// A key where the focus is: what it draws and beeps. The focus stays, and
// the field's text and the selection do not change.
struct KeyCase {
    const char* name;
    Where focus;
    Key key;
    int generations;
    int beeps;
};
inline constexpr KeyCase KeyCases[] = {
    {"EnterOnTheButton", Where::Button, Key::Enter, 1, 0},
    {"KeypadEnterOnTheButton", Where::Button, Key::KeypadEnter, 1, 0},
    {"EnterOnAnItem", Where::Item, Key::Enter, 1, 0},
    {"KeypadEnterOnAnItem", Where::Item, Key::KeypadEnter, 1, 0},
    {"EnterInAField", Where::Field, Key::Enter, 0, 1},
    {"KeypadEnterInAField", Where::Field, Key::KeypadEnter, 0, 1},
    {"EscapeOnTheButton", Where::Button, Key::Escape, 0, 0},
    {"EscapeOnAnItem", Where::Item, Key::Escape, 0, 0},
    {"EscapeInAField", Where::Field, Key::Escape, 0, 0},
};

// A text typed into "Anzahl" (Spin1), then a repaint while the field keeps
// the focus: the count read as typed, and the picture's count, clamped.
struct TypedCase {
    const char* name;
    const char* text;
    int read;
    int rectangles;
};
inline constexpr TypedCase TypedCases[] = {
    {"InRange", "42", 42, 42},    {"AboveTheRange", "500", 500, 100},   {"BelowTheRange", "-3", -3, 5},
    {"Letters", "abc", 5, 5},     {"DigitsThenLetters", "12a", 5, 5},   {"Empty", "", 5, 5},
    {"LeadingBlank", " 7", 7, 7}, {"Beyond32Bits", "2147483648", 5, 5},
};

enum class StepKey { Up, Down, Tab };

// A key in "Weiß-%" (Spin4, 0 .. 100) holding `text`: a step, or leaving the
// field by Tab. Nothing is drawn.
struct StepCase {
    const char* name;
    const char* text;
    StepKey key;
    const char* after;
};
inline constexpr StepCase StepCases[] = {
    {"Up", "50", StepKey::Up, "51"},
    {"Down", "50", StepKey::Down, "49"},
    {"UpAtTheMaximum", "100", StepKey::Up, "100"},
    {"DownAtTheMinimum", "0", StepKey::Down, "0"},
    {"DownFromAboveTheRange", "500", StepKey::Down, "100"},
    {"UpFromBelowTheRange", "-7", StepKey::Up, "0"},
    {"UpFromNoNumber", "abc", StepKey::Up, "1"},
    {"UpFromAboveTheRange", "500", StepKey::Up, "100"},
    {"DownFromBelowTheRange", "-7", StepKey::Down, "0"},
    {"DownFromNoNumber", "abc", StepKey::Down, "0"},
    {"LeavingAboveTheRange", "500", StepKey::Tab, "100"},
    {"LeavingBelowTheRange", "-7", StepKey::Tab, "0"},
    {"LeavingNoNumber", "abc", StepKey::Tab, "abc"},
    {"LeavingInRange", "42", StepKey::Tab, "42"},
    {"LeavingAtTheMaximum", "100", StepKey::Tab, "100"},
    {"LeavingEmpty", "", StepKey::Tab, ""},
};

// A turn of the wheel with the pointer over "Anzahl" (Spin1, at 40), while
// that field or "Weiß-%" (Spin4, at 0) has the focus; the turn in eighths of
// a degree, Ctrl held or not. Only the field that has the focus steps, by one
// however far the wheel turns; nothing is drawn.
struct WheelCase {
    const char* name;
    bool overTheFocus;
    int delta;
    bool ctrl;
    const char* spin1After;
    const char* spin4After;
};
inline constexpr WheelCase WheelCases[] = {
    {"Up", true, 120, false, "41", "0"},
    {"Down", true, -120, false, "39", "0"},
    {"WithCtrl", true, 120, true, "41", "0"},
    {"TwoNotchesAtOnce", true, 240, false, "41", "0"},
    {"HalfANotch", true, 60, false, "40", "0"},
    {"OverAnotherField", false, 120, false, "40", "0"},
    {"DownOverAnotherField", false, -120, false, "40", "0"},
    {"WithCtrlOverAnotherField", false, 120, true, "40", "0"},
};

// What the pointer and the focus do between turns of the wheel in a row.
enum class WheelMove {
    Turn,                 // a turn over "Anzahl", which has the focus
    TurnOverAnotherField, // a turn over "Weiß-%" (Spin4), which has not
    LeaveAndComeBack,     // the focus goes to "Zeichnen" and back to "Anzahl"
};
struct WheelTurn {
    WheelMove move;
    int delta; // in 120ths of a notch; none for LeaveAndComeBack
};

// Turns of the wheel one after another, "Anzahl" (Spin1, at 40) having the
// focus: a notch's worth in one direction steps once, and whatever is beyond
// the notch goes with the step; what is short of a notch waits for the next
// turn, unless the turn goes the other way or the field is left. A turn over
// another field changes nothing, neither there nor what waits. Nothing is
// drawn.
struct WheelTurnsCase {
    const char* name;
    WheelTurn turns[4];
    int turnCount;
    const char* spin1After;
};
inline constexpr WheelTurnsCase WheelTurnsCases[] = {
    {"TwoHalves", {{WheelMove::Turn, 60}, {WheelMove::Turn, 60}}, 2, "41"},
    {"FourQuarters",
     {{WheelMove::Turn, 30}, {WheelMove::Turn, 30}, {WheelMove::Turn, 30}, {WheelMove::Turn, 30}},
     4,
     "41"},
    {"TwoHalvesDown", {{WheelMove::Turn, -60}, {WheelMove::Turn, -60}}, 2, "39"},
    {"AHalfAndAHalfBack", {{WheelMove::Turn, 60}, {WheelMove::Turn, -60}}, 2, "40"},
    {"AHalfThenANotchBack", {{WheelMove::Turn, 60}, {WheelMove::Turn, -120}}, 2, "39"},
    {"TheRestGoesWithTheStep",
     {{WheelMove::Turn, 90}, {WheelMove::Turn, 90}, {WheelMove::Turn, 60}},
     3,
     "41"},
    {"TwoNotchesOneAfterTheOther", {{WheelMove::Turn, 120}, {WheelMove::Turn, 120}}, 2, "42"},
    {"LeavingDropsTheHalf",
     {{WheelMove::Turn, 60}, {WheelMove::LeaveAndComeBack, 0}, {WheelMove::Turn, 60}},
     3,
     "40"},
    {"KeptAcrossATurnOverAnotherField",
     {{WheelMove::Turn, 60}, {WheelMove::TurnOverAnotherField, 60}, {WheelMove::Turn, 60}},
     3,
     "41"},
};

// A key pressed in "Weiß-%" (Spin4) holding "50", the cursor at its end.
// Steps come from the arrow keys only, and Alt with a character is a
// command, never text. Nothing is drawn, nothing beeps.
enum class FieldKeyPress { PageUp, PageDown, AltLetter, AltDigit, Digit };
struct FieldKeyCase {
    const char* name;
    FieldKeyPress key;
    const char* after;
};
inline constexpr FieldKeyCase FieldKeyCases[] = {
    {"PageUpDoesNothing", FieldKeyPress::PageUp, "50"},
    {"PageDownDoesNothing", FieldKeyPress::PageDown, "50"},
    {"AltLetterTypesNothing", FieldKeyPress::AltLetter, "50"},
    {"AltDigitTypesNothing", FieldKeyPress::AltDigit, "50"},
    {"ADigitIsTyped", FieldKeyPress::Digit, "505"},
};

// A value an assistive tool sets in "Weiß-%" (Spin4, 0 .. 100, at 0): the
// field shows it as if typed and left, in range. Nothing is drawn. (A
// window whose fields offer no value to set skips these.)
struct ValueSetCase {
    const char* name;
    int value;
    const char* after;
};
inline constexpr ValueSetCase ValueSetCases[] = {
    {"InRange", 42, "42"},
    {"AtTheMaximum", 100, "100"},
    {"AboveTheRange", 500, "100"},
    {"BelowTheRange", -7, "0"},
};

// A text pasted into "Anzahl" (Spin1, 5 .. 100) over its whole text: what the
// field then holds and what a generation reads from it. Nothing is drawn.
struct PasteCase {
    const char* name;
    const char* pasted;
    const char* stands;
    int read;
};
inline constexpr PasteCase PasteCases[] = {
    {"Digits", "42", "42", 42},
    {"AboveTheRange", "500", "500", 500},
    {"Negative", "-5", "-5", -5},
    {"BlanksAround", " 12 ", " 12 ", 12},
    {"Letters", "abc", "abc", 5},
    {"FullWidthDigits", "\xef\xbc\x91\xef\xbc\x92", "\xef\xbc\x91\xef\xbc\x92", 5},
    {"Beyond32Bits", "2147483648", "2147483648", 5},
};

// A paint request's clip of two rectangles that make an L, in the paint box's
// pixels: its bounding box holds pixels outside it.
struct Area {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
inline constexpr Area LShape[] = {{100, 100, 400, 160}, {100, 160, 160, 500}};

inline bool inLShape(int x, int y)
{
    for (const Area& area : LShape)
        if (area.contains(x, y))
            return true;
    return false;
}

// Where `shown` is not the new picture `fresh` inside the L and the old one
// everywhere else; empty when it is that everywhere.
inline std::string lShapeMismatch(const PixelImage& shown, const PixelImage& fresh, const PixelImage& old)
{
    if (shown.size() != fresh.size() || shown.size() != old.size())
        return "the sizes differ";
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const bool inside = inLShape(x, y);
            if (shown.pixel(x, y) != (inside ? fresh : old).pixel(x, y))
                return "at " + std::to_string(x) + ", " + std::to_string(y) +
                       (inside ? ", inside" : ", outside");
        }
    return {};
}

// How many pixels inside the L the new picture changed: none would mean no new picture.
inline int changedInLShape(const PixelImage& fresh, const PixelImage& old)
{
    int changed = 0;
    for (const Area& area : LShape)
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                changed += fresh.pixel(x, y) != old.pixel(x, y);
    return changed;
}

} // namespace tavorlin::test_support
