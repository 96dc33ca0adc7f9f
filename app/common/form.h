// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The control table: the main window as every front-end builds it.

#include "colour_schemes.h"
#include "picture_generator.h"
#include "picture_parameters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Every control with its place, size, text, range, initial value, font and
// colour, what assistive tools read of it, the order the keyboard visits the
// controls and where the focus starts. Texts are UTF-8. Nothing here knows a
// toolkit; front-ends build their controls by walking these tables.
//
// The controls keep the names the window was designed with (TForm1, Panel1 ..
// Panel3, Spin1 .. Spin4, Label1 .. Label6, Button1, Radiogroup1, Paintbox1):
// they are the names its users and its documents know, and the names that
// find a control in the code and in the tests. A number says nothing of the
// role: Label4 names Spin1. docs/design.md has the glossary.
namespace tavorlin::form {

// The entries are inline: one object each in the whole program, so a front-end
// may tell them apart by their address.

// 0xRRGGBB.
using Rgb = std::uint32_t;

// Left, top, width, height in pixels within the parent; a width and height of
// 0 mean "as large as the text".
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const Point&, const Point&) = default;
};

// How far a control's inner part stays from each of its edges, in pixels.
struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// What a control is to assistive tools.
enum class Role { Window, Label, Field, Button, Group, Item, Picture };

// What assistive tools read of a control: its role, the name they announce
// and a description they offer on request (empty: none).
struct AccessibleText {
    Role role;
    std::string name;
    std::string description;
};

// A text as it is read aloud: the line breaks and blanks that only serve the
// layout become single blanks, and none stands at either end.
inline std::string spokenText(std::string_view text)
{
    std::string words;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            blank = !words.empty();
            continue;
        }
        if (blank)
            words += ' ';
        blank = false;
        words += c;
    }
    return words;
}

inline constexpr const char* Title = "Tavorlin-Bilder";
// The error box's one button.
inline constexpr const char* OkText = "OK";
// What the page says while its script loads.
inline constexpr const char* LoadingText = "Tavorlin-Bilder wird geladen …";
// What the page says in a browser that runs no scripts.
inline constexpr const char* NoScriptText = "Tavorlin-Bilder braucht JavaScript.";
// What the program says where its window cannot stand. In these texts %1
// and %2 stand for what the front-end names: the program as started, the
// command that starts it on a virtual display; the missing file; what the
// browser lacks.
inline constexpr const char* NoDisplayText =
    "%1: Hier steht keine grafische Anzeige zur Verfügung\n"
    "(weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).\n"
    "Starten Sie das Programm auf einem Desktop oder auf einer virtuellen Anzeige:\n"
    "    xvfb-run %2\n";
struct StartFailureTexts {
    const char* heading;
    const char* currentBrowser;
    const char* detail;        // before a technical detail
    const char* openElsewhere; // %1: currentBrowser
    const char* failed;
    const char* reload;      // %1: currentBrowser
    const char* fileMissing; // %1: the file
    const char* reloadOrUnpack;
    const char* noWebAssembly;
    const char* lacking; // %1: what the browser lacks, by comma
};
inline constexpr StartFailureTexts StartFailure{
    "Tavorlin-Bilder kann nicht starten",
    "einem aktuellen Browser, etwa Firefox, Chrome, Edge oder Safari in einer neuen Version",
    "Technisch: ",
    "Bitte öffnen Sie die Seite in %1.",
    "Beim Start ist ein Fehler aufgetreten.",
    "Bitte laden Sie die Seite neu. Bleibt der Fehler, öffnen Sie sie bitte in %1.",
    "Eine Datei der Seite fehlt: %1.",
    "Bitte laden Sie die Seite neu, oder entpacken Sie alle Dateien der Seite in einen Ordner.",
    "Dieser Browser führt kein WebAssembly aus, oder es ist in ihm abgeschaltet.",
    "Diesem Browser fehlt, was die Seite braucht: %1.",
};

// The object names of the window and its class.
inline constexpr const char* FormName = "Form1";
inline constexpr const char* FormClass = "TForm1";

// The outer size it was designed with, which places the first showing, and
// the client area that frame left.
constexpr int OuterWidth = 987;
constexpr int OuterHeight = 704;
constexpr int ClientWidth = 971;
constexpr int ClientHeight = 665;

// All fonts are this face at a fixed pixel height, not rescaled for the
// screen's text size. Where it is missing, the fallback's metrics keep the
// texts inside their places.
inline constexpr const char* FontFace = "Verdana";
inline constexpr const char* FallbackFontFace = "DejaVu Sans";
constexpr int FormFontPixels = 12;
constexpr int PanelFontPixels = 13;

constexpr Rgb White = 0xffffff;
constexpr Rgb PanelGrey = 0xf0f0f0;
constexpr Rgb Navy = 0x000080;
// A label's colour when it names none: the system's text colour.
constexpr Rgb DefaultText = 0x000000;

// Panel2 holds Panel1, Panel1 holds tavorlin, each filling its parent;
// tavorlin holds Panel3 at its left edge and the paint box on the rest.
struct PanelEntry {
    const char* name;
    const char* parent;
    Rgb colour;
};
inline constexpr PanelEntry Panel2{"Panel2", FormName, White};
inline constexpr PanelEntry Panel1{"Panel1", "Panel2", White};
inline constexpr PanelEntry tavorlin{"tavorlin", "Panel1", White};
inline constexpr PanelEntry Panel3{"Panel3", "tavorlin", PanelGrey};
constexpr int Panel3Width = 161;

// The colour a panel is filled with. While the system draws its controls in
// its visual styles, the controls show the window's face colour around them
// (`visualStylesFace`, where the system has such styles in force), and the
// panels show it too rather than their own colours, so that no control sits
// on a patch of another grey. A system without such styles, or a toolkit
// that draws its own (no face given), keeps the panels' colours.
constexpr Rgb panelColour(const PanelEntry& panel, std::optional<Rgb> visualStylesFace)
{
    return visualStylesFace ? *visualStylesFace : panel.colour;
}

// The visible drawing surface, on tavorlin beside Panel3.
struct PaintBoxEntry {
    const char* name;
    const char* accessibleName;
    const char* description;
};
inline constexpr PaintBoxEntry Paintbox1{
    "Paintbox1", "Bild", "Zeigt das zuletzt konstruierte Bild aus Rechtecken, mittig dargestellt"};

// The labels, in Panel3; they take its font unless they name their own.
struct LabelEntry {
    const char* name;
    const char* text;
    Place place;
    int fontPixels = PanelFontPixels;
    bool bold = false;
    Rgb colour = DefaultText;
};
inline constexpr LabelEntry Label6{"Label6", "Parameter", {16, 16}, PanelFontPixels, true, Navy};
inline constexpr LabelEntry Label4{"Label4", "Anzahl", {16, 48}};
inline constexpr LabelEntry Label5{"Label5", "x-Größe", {19, 80}};
inline constexpr LabelEntry Label2{"Label2", "y-Größe", {19, 112}};
inline constexpr LabelEntry Label3{"Label3", "Weiß-%", {16, 144}};
// Three lines, CR LF between them.
inline constexpr LabelEntry Label1{"Label1",
                                   "Konstruktion von \r\nBildern im Stil von \r\nQuimo Tavorlin",
                                   {16, 312, 115, 42},
                                   FormFontPixels};
inline constexpr const LabelEntry* Labels[] = {&Label6, &Label4, &Label5, &Label2, &Label3, &Label1};

// An integer field with small up and down buttons, in Panel3, named by the
// label before it; a generation reads its value into `parameter`.
struct SpinEntry {
    const char* name;
    const LabelEntry* label;
    Place place;
    int minimum;
    int maximum;
    int value;
    int PictureParameters::*parameter;
};
inline constexpr SpinEntry Spin1{"Spin1", &Label4, {80, 44, 57, 26}, 5, 100, 40, &PictureParameters::count};
inline constexpr SpinEntry Spin2{"Spin2", &Label5, {80, 76, 57, 26},         100,
                                 1000,    750,     &PictureParameters::width};
inline constexpr SpinEntry Spin3{"Spin3", &Label2, {80, 108, 57, 26},         100,
                                 1000,    600,     &PictureParameters::height};
inline constexpr SpinEntry Spin4{
    "Spin4", &Label3, {80, 140, 57, 26}, 0, 100, 0, &PictureParameters::whiteShare};
// The fields in the order the keyboard visits them; a field is known by its
// index here.
inline constexpr const SpinEntry* Spins[] = {&Spin1, &Spin2, &Spin3, &Spin4};
constexpr int FieldCount = static_cast<int>(std::size(Spins));
// The pixels between a field's inner edge and its text, at the left and at
// the right: a toolkit's usual margins leave too little of the narrow field
// for four digits and the cursor.
constexpr int FieldTextMargin = 1;
// A field's step buttons where a front-end draws them itself (the page):
// this wide, over the field's right end, one above the other.
constexpr int StepButtonWidth = 14;

// An entry's index in its table, or -1 for one that is not in it.
template <typename Entry, std::size_t Size>
constexpr int indexIn(const Entry* const (&table)[Size], const Entry* entry)
{
    for (std::size_t i = 0; i < Size; ++i)
        if (table[i] == entry)
            return static_cast<int>(i);
    return -1;
}
constexpr int indexOf(const SpinEntry& field) { return indexIn(Spins, &field); }
constexpr int indexOf(const LabelEntry& label) { return indexIn(Labels, &label); }
// The field a label names, or -1 for a label that names none.
constexpr int fieldOf(const LabelEntry& label)
{
    for (int i = 0; i < FieldCount; ++i)
        if (Spins[i]->label == &label)
            return i;
    return -1;
}

// The window's default button, in Panel3.
struct ButtonEntry {
    const char* name;
    const char* text;
    Place place;
};
inline constexpr ButtonEntry Button1{"Button1", "Zeichnen", {16, 176, 124, 25}};
// The button a toolkit shows as the default one. What Enter does is the
// window's own rule (FormCore::input), not the default button's.
inline constexpr const char* DefaultButton = Button1.name;

// The colour schemes, in Panel3: items in columns, filled column by column,
// sharing the frame's inside below its caption in equal cells.
struct RadioGroupEntry {
    const char* name;
    const char* caption;
    Place place;
    int itemCount;
    int columns;
    int selected;
    // The items' area within the frame: clear of its edges and, at the top,
    // of its caption.
    Insets itemArea;

    constexpr int rows() const { return (itemCount + columns - 1) / columns; }
    constexpr int columnOf(int item) const { return item / rows(); }
    constexpr int rowOf(int item) const { return item % rows(); }
    // An item's place within the frame (not within Panel3).
    constexpr Place itemPlace(int item) const
    {
        const int width = (place.width - itemArea.left - itemArea.right) / columns;
        const int height = (place.height - itemArea.top - itemArea.bottom) / rows();
        return {itemArea.left + columnOf(item) * width, itemArea.top + rowOf(item) * height, width, height};
    }
    // The item an arrow key moves to: the next (+1) or previous (-1) one in
    // item order, wrapping around at either end.
    constexpr int neighbour(int item, int step) const
    {
        return ((item + (step > 0 ? 1 : -1)) % itemCount + itemCount) % itemCount;
    }
};
// One item per colour scheme, captioned "1" .. "9".
inline constexpr RadioGroupEntry Radiogroup1{
    "Radiogroup1", "Farbmuster", {16, 216, 121, 81}, SchemeCount, 3, 0, {8, 17, 2, 4}};
inline std::string itemCaption(int item) { return std::to_string(item + 1); }
// What colours each item gives, in the items' order, as assistive tools and
// the tooltips tell it; each says in words what its rule in
// picture/colour_schemes.cpp draws.
inline constexpr const char* SchemeDescriptions[] = {
    "Volles Rot mit zufälligem Grün und Blau: Rot, Orange, Gelb, Rosa und Pink",
    "Volles Grün mit zufälligem Rot und Blau: Grün, Gelbgrün, Gelb, Türkis und Blassgrün",
    "Volles Blau mit zufälligem Rot und Grün: Blau, Violett, Pink, Türkis und Hellblau",
    "Grautöne von Dunkelgrau bis fast Weiß",
    "Rot und Blau halb, Grün zufällig: von Purpur über Grau bis Hellgrün",
    "Grün und Blau halb, Rot zufällig: von Petrol über Grau bis Lachsrot",
    "Sechs feste Gelbtöne von Oliv bis Blassgelb, reihum",
    "Sieben feste Grüntöne von Dunkelgrün bis Blassgrün, reihum",
    "Sieben feste Violetttöne von Dunkelviolett bis Flieder, reihum",
};
static_assert(std::size(SchemeDescriptions) == SchemeCount, "a description for every scheme");

// The controls that take the focus, in Tab order; Tab wraps around. The radio
// group is visited at its selected item only.
inline constexpr const char* TabOrder[] = {"Radiogroup1", "Button1", "Spin1", "Spin2", "Spin3", "Spin4"};

// Where Tab (Shift+Tab: `backwards`) moves the focus from the control of
// TabOrder named `from`, wrapping around; from anywhere else, to the first
// control (the last one).
constexpr const char* tabNeighbour(std::string_view from, bool backwards)
{
    constexpr int count = static_cast<int>(std::size(TabOrder));
    for (int i = 0; i < count; ++i)
        if (from == TabOrder[i])
            return TabOrder[(i + (backwards ? count - 1 : 1)) % count];
    return TabOrder[backwards ? count - 1 : 0];
}

// The control that has the focus when the window first becomes active: the
// group, at its selected item. When the window becomes active again, the
// focus is back where it was when another window took it (see
// ActivationFocus, for a toolkit that does not do so itself).
inline constexpr const char* FirstFocus = Radiogroup1.name;

// A field's value goes up or down by this much at each step, however many
// steps the toolkit asks for at once. Its up and down buttons and its arrow
// keys step it, and so does the wheel, but only over the field that has the
// focus: scrolling past the panel changes no value.
constexpr int FieldStep = 1;

// A held step button of a toolkit that has no repeat of its own (the page)
// steps again after this many milliseconds, then every interval, as the
// desktop's spin controls do.
constexpr int StepRepeatDelay = 400;
constexpr int StepRepeatInterval = 100;
// A turn of the wheel is counted in parts of a notch, this many to a notch,
// as the desktop toolkits report it; turned away from the user is positive.
constexpr int WheelNotch = 120;

// The arrow keys, as the window's rules know them.
enum class Arrow { Up, Down, Left, Right };
// The step an arrow key asks of the field that has the focus: Up +1, Down
// -1; Left and Right move within its text (0).
constexpr int fieldSteps(Arrow key) { return key == Arrow::Up ? 1 : key == Arrow::Down ? -1 : 0; }
// The step an arrow key takes in the group, for RadioGroupEntry::neighbour:
// Right and Down to the next item, Left and Up to the previous one.
constexpr int itemSteps(Arrow key) { return key == Arrow::Right || key == Arrow::Down ? 1 : -1; }

// What assistive tools read of each control. The labels, the button and the
// group are named by the texts they show; a field by the label that names it
// (a front-end relates the two, as its toolkit does); an item by its caption,
// described by its scheme's colours, which a front-end also shows as the
// item's tooltip; the window by its title.
inline AccessibleText accessibleText(const LabelEntry& label)
{
    return {Role::Label, spokenText(label.text), {}};
}
inline AccessibleText accessibleText(const SpinEntry& field)
{
    return {Role::Field, spokenText(field.label->text), {}};
}
inline AccessibleText accessibleText(const ButtonEntry& button) { return {Role::Button, button.text, {}}; }
inline AccessibleText accessibleText(const RadioGroupEntry& group)
{
    return {Role::Group, group.caption, {}};
}
inline AccessibleText itemAccessibleText(const RadioGroupEntry& /*group*/, int item)
{
    return {Role::Item, itemCaption(item), SchemeDescriptions[item]};
}
// The paint box's description until a picture is presented; from then on
// pictureDescription's.
inline AccessibleText accessibleText(const PaintBoxEntry& box)
{
    return {Role::Picture, box.accessibleName, box.description};
}
// What a picture presented from `params` shows: its rectangles (the count as
// the generation clamps it), its size, its scheme and its white share, which
// beyond 0 .. 100 gives no white or all white.
inline std::string pictureDescription(const PictureParameters& params)
{
    return std::to_string(std::clamp(params.count, CountMinimum, CountMaximum)) + " Rechtecke, " +
           std::to_string(params.width) + " × " + std::to_string(params.height) + " Pixel, " +
           Radiogroup1.caption + ' ' + itemCaption(params.scheme) + ", " +
           std::to_string(std::clamp(params.whiteShare, 0, 100)) + " % Weiß";
}
inline AccessibleText windowAccessibleText() { return {Role::Window, Title, {}}; }

// Has `builder` create Panel3's controls in the one order that is both their
// z-order and, for those that take the focus, their Tab order: the labels that
// name no field; then, as TabOrder has them, the group, the button, and each
// field right after the label that names it, since screen readers name a field
// by the text before it. The builder offers label(LabelEntry), group(
// RadioGroupEntry), button(ButtonEntry) and field(index in Spins).
template <typename Builder>
void buildPanel3(Builder& builder)
{
    for (const LabelEntry* entry : Labels)
        if (fieldOf(*entry) < 0)
            builder.label(*entry);
    for (const char* name : TabOrder) {
        const std::string_view control = name;
        if (control == Radiogroup1.name)
            builder.group(Radiogroup1);
        else if (control == Button1.name)
            builder.button(Button1);
        for (int i = 0; i < FieldCount; ++i) {
            if (control == Spins[i]->name) {
                builder.label(*Spins[i]->label);
                builder.field(i);
            }
        }
    }
}

// Has `builder` create Panel3's controls in the order they are seen, from
// top to bottom and, within a row, from left to right, each field right
// after the label that names it: the order a reader goes through a document.
// For a toolkit whose Tab order is not its controls' order (the page, which
// carries out TabOrder itself); the builder is buildPanel3's.
template <typename Builder>
void buildPanel3AsSeen(Builder& builder)
{
    // A row is a control with the label that names it, if any.
    struct Row {
        Place place;
        const LabelEntry* label = nullptr;
        int field = -1;
        bool button = false;
        bool group = false;
    };
    Row rows[std::size(Labels) + 2];
    std::size_t count = 0;
    for (const LabelEntry* entry : Labels)
        if (fieldOf(*entry) < 0)
            rows[count++] = {entry->place, entry};
    for (int i = 0; i < FieldCount; ++i)
        rows[count++] = {Spins[i]->place, Spins[i]->label, i};
    rows[count++] = {Button1.place, nullptr, -1, true};
    rows[count++] = {Radiogroup1.place, nullptr, -1, false, true};
    const auto before = [](const Row& a, const Row& b) {
        return a.place.top != b.place.top ? a.place.top < b.place.top : a.place.left < b.place.left;
    };
    for (std::size_t i = 1; i < count; ++i)
        for (std::size_t j = i; j > 0 && before(rows[j], rows[j - 1]); --j)
            std::swap(rows[j], rows[j - 1]);
    for (std::size_t i = 0; i < count; ++i) {
        const Row& row = rows[i];
        if (row.label)
            builder.label(*row.label);
        if (row.field >= 0)
            builder.field(row.field);
        else if (row.button)
            builder.button(Button1);
        else if (row.group)
            builder.group(Radiogroup1);
    }
}

// The label that heads Panel3, for a toolkit that tells assistive tools of
// headings.
inline constexpr const char* PanelHeading = Label6.name;

// How a window's content may flow. A desktop window's client area has no
// scroll bar, so it is never made smaller than the panel needs (below). A
// page scrolls up and down, so where it is small the panel stays whole and
// the page scrolls to every control.
enum class Flow { Fixed, Scrolling };

// The panel's height for its controls: down to the lowest one (Label1), with
// the margin it keeps above the first (Label6 at 16).
constexpr int Panel3ContentHeight = Label1.place.top + Label1.place.height + Label6.place.top;

// On a touch screen the panel is drawn at this scale: its step buttons, half
// a field's height, become 24 px and its items' buttons more, the size a
// finger hits, and its text stays in proportion to them.
constexpr int TouchPanelScale = 2;
constexpr int panelScale(bool coarsePointer) { return coarsePointer ? TouchPanelScale : 1; }

// Where the picture stays while the content scrolls. A held picture keeps
// its place in the client area, at its top or bottom edge, while the panel
// moves beside or under it, so the finger on the panel never moves the
// picture away; its place in the arrangement is where it stands when the
// content is scrolled to that edge. Drawn over the panel where it holds
// the bottom edge, it leaves the panel the client area above it, which is
// where a control taking the focus is brought.
enum class Held { Scrolls, AtTop, AtBottom };

// Panel3 and the paint box within a client area of the given size; the
// panels above them fill it, and contentHeight is how tall they are: the
// client area's height, or more where the content scrolls.
struct Arrangement {
    Place panel3;
    Place paintbox1;
    int contentHeight;
    Held picture = Held::Scrolls;
    // How much of the client area's bottom a control brought into view
    // stays clear of: a picture held there, and the panel's own margin, so
    // that the focus mark around the control is not under the picture.
    int clearBelow = 0;
};
constexpr Arrangement arrange(int clientWidth, int clientHeight, Flow flow = Flow::Fixed, int panelScale = 1)
{
    const int width = clientWidth > 0 ? clientWidth : 0;
    const int height = clientHeight > 0 ? clientHeight : 0;
    const int scale = panelScale > 1 ? panelScale : 1;
    const int panelWidth = Panel3Width * scale;
    const int panelHeight = Panel3ContentHeight * scale;
    const int rest = width > panelWidth ? width - panelWidth : 0;
    if (flow == Flow::Fixed)
        return {{0, 0, panelWidth, height}, {panelWidth, 0, rest, height}, height};
    // A picture beside the panel narrower than the panel itself shows too
    // little of the picture to be worth the panel's side: a phone held
    // upright, or a window zoomed to 400 %. There the panel stands above the
    // picture, across the width. The picture takes the height left below the
    // panel; where that is too little, it is as tall as it is wide, but no
    // more than half the client area, and held at the bottom edge: so the
    // other half shows the panel as it scrolls, and each of its controls
    // comes into view above the picture.
    if (rest < panelWidth) {
        const int left = height - panelHeight;
        const int half = width < height / 2 ? width : height / 2;
        const int below = left > half ? left : half;
        const int content = panelHeight + below;
        const bool held = content > height;
        return {{0, 0, width, panelHeight},
                {0, panelHeight, width, below},
                content,
                held ? Held::AtBottom : Held::Scrolls,
                held ? below + Label6.place.top : 0};
    }
    // Beside the panel the picture is the client area's height, held at
    // the top while a taller panel scrolls.
    const int content = height > panelHeight ? height : panelHeight;
    return {{0, 0, panelWidth, content},
            {panelWidth, 0, rest, height},
            content,
            content > height ? Held::AtTop : Held::Scrolls};
}

// The smallest client area a desktop window takes: the whole panel, every
// control in view, beside a paint box of at least one pixel. Each desktop
// front-end has its toolkit refuse a size below it; the first showing and
// the designed size lie well above it.
constexpr int MinimumPaintBoxWidth = 1;
constexpr int MinimumClientWidth = Panel3Width + MinimumPaintBoxWidth;
constexpr int MinimumClientHeight = Panel3ContentHeight;
static_assert(MinimumClientWidth <= ClientWidth && MinimumClientHeight <= ClientHeight);

// The window's top-left corner at its first showing: centred on the screen
// whose area is given by the designed outer size, never off its top-left.
constexpr Point firstShowPosition(int screenLeft, int screenTop, int screenWidth, int screenHeight)
{
    const int dx = (screenWidth - OuterWidth) / 2;
    const int dy = (screenHeight - OuterHeight) / 2;
    return {screenLeft + (dx > 0 ? dx : 0), screenTop + (dy > 0 ? dy : 0)};
}

// The table and the picture logic agree: the count field's range is the one
// the generator clamps to, each field starts at its parameter's default, and
// the group has one item per colour scheme.
static_assert(Spin1.minimum == CountMinimum && Spin1.maximum == CountMaximum);
constexpr bool fieldsStartAtTheDefaults()
{
    for (const SpinEntry* field : Spins)
        if (PictureParameters{}.*(field->parameter) != field->value)
            return false;
    return true;
}
static_assert(fieldsStartAtTheDefaults());
static_assert(Radiogroup1.itemCount == SchemeCount && Radiogroup1.selected == PictureParameters{}.scheme);
constexpr bool takesTheFocus(std::string_view control)
{
    for (const char* name : TabOrder)
        if (control == name)
            return true;
    return false;
}
static_assert(takesTheFocus(FirstFocus));

} // namespace tavorlin::form
