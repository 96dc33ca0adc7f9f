// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The control table's own rules: the group's items and arrow keys, the order of
// building Panel3, the focus at first, the panels' fill and what assistive tools read.

#include "activation_focus.h"
#include "form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace form = tavorlin::form;

// One row holds an item's index, counted from 0, its expected place and the items its neighbours
// must be. The rows cover indexes 0 to 8, so both ends of the group, where the arrows wrap, are
// among them.
struct ItemCase {
    int item;
    int left, top, width, height; // within the group's frame
    int next, previous;           // where Right/Down and Left/Up lead
};

// The fixture has no state of its own; it exists so that each row runs as a separate test and a
// wrong item is reported by itself.
class GroupItems : public testing::TestWithParam<ItemCase> {};

// Items fill a column from top to bottom before the next column starts, so with three rows the
// column is item / 3 and the row item % 3. Item 5 is in column 1, row 2: left 8 + 37 = 45, top 17
// + 2 * 20 = 57.
TEST_P(GroupItems, PlacedColumnByColumnBelowTheCaptionArrowsWrap)
{
    const ItemCase& c = GetParam();
    const form::Place place = form::Radiogroup1.itemPlace(c.item);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.width, c.width);
    EXPECT_EQ(place.height, c.height);
    // A step of 1 goes on by index, from the foot of a column to the head of the next (2 to 3),
    // and from the last item back to the first (8 to 0). The step of -1 below is the exact
    // reverse, 0 leading to 8.
    EXPECT_EQ(form::Radiogroup1.neighbour(c.item, 1), c.next);
    EXPECT_EQ(form::Radiogroup1.neighbour(c.item, -1), c.previous);
}

// The 121 x 81 frame less 8 and 2 at the sides, 17 for the caption and 4 at
// the bottom: three columns of 37, three rows of 20.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Radiogroup1, GroupItems,
                         testing::Values(ItemCase{0, 8, 17, 37, 20, 1, 8},
                                         ItemCase{1, 8, 37, 37, 20, 2, 0},
                                         ItemCase{2, 8, 57, 37, 20, 3, 1},
                                         ItemCase{3, 45, 17, 37, 20, 4, 2},
                                         ItemCase{4, 45, 37, 37, 20, 5, 3},
                                         ItemCase{5, 45, 57, 37, 20, 6, 4},
                                         ItemCase{6, 82, 17, 37, 20, 7, 5},
                                         ItemCase{7, 82, 37, 37, 20, 8, 6},
                                         ItemCase{8, 82, 57, 37, 20, 0, 7}));
// clang-format on

TEST(GroupItems, NineInThreeColumnsAllInsideTheFrame)
{
    const form::RadioGroupEntry& group = form::Radiogroup1;
    // The count and the columns are asserted, not merely expected, because the loop below runs
    // over itemCount: with a wrong count its results would say nothing about the nine items.
    ASSERT_EQ(group.itemCount, 9);
    ASSERT_EQ(group.columns, 3);
    for (int i = 0; i < group.itemCount; ++i) {
        const form::Place p = group.itemPlace(i);
        EXPECT_GE(p.left, 0) << i;
        EXPECT_GE(p.top, 0) << i;
        // Item 8 comes closest to both limits: its right edge is 82 + 37 = 119 of 121 and its
        // bottom 57 + 20 = 77 of 81.
        EXPECT_LE(p.left + p.width, group.place.width) << i;
        EXPECT_LE(p.top + p.height, group.place.height) << i;
    }
}

// Records the order in which buildPanel3 asks for the controls.
struct OrderRecorder {
    // Names are copied into strings in the order of the calls. Nothing clears the list, so a
    // recorder serves one build; each test makes its own.
    std::vector<std::string> built;
    void label(const form::LabelEntry& entry) { built.emplace_back(entry.name); }
    void group(const form::RadioGroupEntry& entry) { built.emplace_back(entry.name); }
    void button(const form::ButtonEntry& entry) { built.emplace_back(entry.name); }
    // A field arrives as an index into Spins, unlike the other controls, which arrive as their
    // entries, so its name has to be looked up here.
    void field(int index) { built.emplace_back(form::Spins[index]->name); }
};

// Label6 and Label1 belong to no field and come first. The group, the button and the four fields
// then follow in the Tab order, each field directly preceded by its label. The numbers of a pair
// differ: Label4 goes with Spin1 and Label2 with Spin3, so the pairing can't be taken from the
// names.
TEST(BuildPanel3, LabelsOfNoFieldThenTheTabOrderEachFieldAfterItsLabel)
{
    OrderRecorder recorder;
    form::buildPanel3(recorder);
    const std::vector<std::string> expected = {"Label6", "Label1", "Radiogroup1", "Button1",
                                               "Label4", "Spin1",  "Label5",      "Spin2",
                                               "Label2", "Spin3",  "Label3",      "Spin4"};
    EXPECT_EQ(recorder.built, expected);
}

// The same twelve controls as in buildPanel3, but ordered by where they stand on the panel: the
// button and the group come after the fields and Label1 comes last. The pairs of label and field
// stay together in both orders.
TEST(BuildPanel3, AsSeenTopToBottomEachFieldAfterItsLabel)
{
    OrderRecorder recorder;
    form::buildPanel3AsSeen(recorder);
    const std::vector<std::string> expected = {"Label6", "Label4",  "Spin1",       "Label5",
                                               "Spin2",  "Label2",  "Spin3",       "Label3",
                                               "Spin4",  "Button1", "Radiogroup1", "Label1"};
    EXPECT_EQ(recorder.built, expected);
    // PanelHeading has to name the control that this order puts first. The macro compares the
    // characters, not the pointers.
    EXPECT_STREQ(form::PanelHeading, "Label6");
}

// The second argument of tabNeighbour is true for going backwards. Both directions are checked
// from each control in the chain, so the wrap at either end is included: Spin4 leads on to
// Radiogroup1, and Radiogroup1 back to Spin4.
TEST(TabOrder, EachNeighbourBothWaysWrappingAndFromElsewhereTheEnds)
{
    const std::vector<std::string> chain(std::begin(form::TabOrder), std::end(form::TabOrder));
    const std::vector<std::string> expected = {"Radiogroup1", "Button1", "Spin1", "Spin2", "Spin3", "Spin4"};
    // The loop takes its expected values from the chain itself, so the chain must first be shown
    // to be the right one.
    ASSERT_EQ(chain, expected);
    for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(form::tabNeighbour(chain[i], false), chain[(i + 1) % chain.size()]) << chain[i];
        // The size is added before 1 is taken away because i is unsigned: at i = 0 this gives (0 +
        // 6 - 1) % 6 = 5, the last control, where 0 - 1 would become a huge number.
        EXPECT_EQ(form::tabNeighbour(chain[i], true), chain[(i + chain.size() - 1) % chain.size()])
            << chain[i];
    }
    // A name outside the chain has no neighbour in it, so going forwards enters at the first
    // control and going backwards at the last.
    EXPECT_STREQ(form::tabNeighbour("Label6", false), "Radiogroup1");
    EXPECT_STREQ(form::tabNeighbour("", true), "Spin4");
}

// FirstFocus names the group as a whole; which of its items that means follows from selected, an
// index from 0, so here it is the item captioned 1.
TEST(FirstFocus, TheGroupAtItsSelectedItem)
{
    EXPECT_STREQ(form::FirstFocus, "Radiogroup1");
    EXPECT_EQ(form::Radiogroup1.selected, 0);
}

// windowEntered returns the remembered control and windowLeft replaces it, unless it is given a
// null pointer. The steps build on each other: the last check has a meaning only because field was
// remembered before.
TEST(ActivationFocus, BackWhereItWasAtFirstTheFirstFocus)
{
    // Two pointers stand for controls. EXPECT_EQ on them compares addresses, which suffices
    // because only their identity matters here.
    const char* const item = "item";
    const char* const field = "field";
    tavorlin::ActivationFocus<const char*> focus(item);
    EXPECT_EQ(focus.windowEntered(), item);
    focus.windowLeft(field);
    EXPECT_EQ(focus.windowEntered(), field);
    // Left while none of its controls had the focus: the last one stays.
    focus.windowLeft(nullptr);
    EXPECT_EQ(focus.windowEntered(), field);
}

// The second argument is an optional colour. Panel3 takes it when it is there and falls back to
// PanelGrey when it is not, while Panel1 is white without it.
TEST(PanelFill, TheWindowsFaceOnlyUnderTheSystemsVisualStyles)
{
    EXPECT_EQ(form::panelColour(form::Panel3, 0xece9d8), 0xece9d8u);
    EXPECT_EQ(form::panelColour(form::Panel3, std::nullopt), form::PanelGrey);
    EXPECT_EQ(form::panelColour(form::Panel1, std::nullopt), form::White);
}

// For Up and Down the two counts have opposite signs: Up raises a field's value by a step but
// leads to the item before.
struct ArrowCase {
    form::Arrow key;
    // 0 means that the key does not step a field, as for Left and Right.
    int fieldSteps;
    // Has the same sense as the step given to neighbour: 1 for the next item, -1 for the previous
    // one.
    int itemSteps;
};

class Arrows : public testing::TestWithParam<ArrowCase> {};

TEST_P(Arrows, UpAndDownStepAFieldAllFourMoveInTheGroup)
{
    EXPECT_EQ(form::fieldSteps(GetParam().key), GetParam().fieldSteps);
    EXPECT_EQ(form::itemSteps(GetParam().key), GetParam().itemSteps);
}

INSTANTIATE_TEST_SUITE_P(Keys, Arrows,
                         testing::Values(ArrowCase{form::Arrow::Up, 1, -1},
                                         ArrowCase{form::Arrow::Down, -1, 1},
                                         ArrowCase{form::Arrow::Left, 0, -1},
                                         ArrowCase{form::Arrow::Right, 0, 1}));

struct SpokenCase {
    const char* text;
    const char* spoken;
};

class SpokenText : public testing::TestWithParam<SpokenCase> {};

// Each run of spaces, tabs and line breaks becomes a single space, and none is left at the ends.
// In the second row "von \r\nBildern" has three such characters in a row and must still give one
// space.
TEST_P(SpokenText, OneLineOfWords) { EXPECT_EQ(form::spokenText(GetParam().text), GetParam().spoken); }

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenText,
    testing::Values(SpokenCase{"Anzahl", "Anzahl"},
                    SpokenCase{"Konstruktion von \r\nBildern im Stil von \r\nQuimo Tavorlin",
                               "Konstruktion von Bildern im Stil von Quimo Tavorlin"},
                    SpokenCase{"  Weiß-%\t", "Weiß-%"}, SpokenCase{"a\n\nb", "a b"}, SpokenCase{"", ""}));

// A row holds a function instead of a finished text because the entries are of different types,
// each with its own call; the lambdas capture nothing, so they all convert to this one pointer
// type.
struct AccessibleCase {
    // Becomes part of the test's name, for which GoogleTest needs unique names of ASCII letters,
    // digits and underscores. The items are numbered as their captions are, so Item1 is index 0.
    const char* name;
    form::AccessibleText (*of)();
    form::Role role;
    const char* spoken;
    const char* description;
};

class Accessible : public testing::TestWithParam<AccessibleCase> {};

TEST_P(Accessible, RoleNameAndDescriptionInGerman)
{
    const AccessibleCase& c = GetParam();
    // The text is made here, while the test runs, and not when the table of rows is initialised.
    const form::AccessibleText text = c.of();
    EXPECT_EQ(text.role, c.role);
    EXPECT_EQ(text.name, c.spoken);
    EXPECT_EQ(text.description, c.description);
}

// clang-format off
const AccessibleCase accessibleCases[] = {
    {"Window", [] { return form::windowAccessibleText(); }, form::Role::Window, "Tavorlin-Bilder", ""},
    {"Label6", [] { return form::accessibleText(form::Label6); }, form::Role::Label, "Parameter", ""},
    {"Label1", [] { return form::accessibleText(form::Label1); }, form::Role::Label,
     "Konstruktion von Bildern im Stil von Quimo Tavorlin", ""},
    {"Spin1", [] { return form::accessibleText(form::Spin1); }, form::Role::Field, "Anzahl", ""},
    {"Spin2", [] { return form::accessibleText(form::Spin2); }, form::Role::Field, "x-Größe", ""},
    {"Spin3", [] { return form::accessibleText(form::Spin3); }, form::Role::Field, "y-Größe", ""},
    {"Spin4", [] { return form::accessibleText(form::Spin4); }, form::Role::Field, "Weiß-%", ""},
    {"Button1", [] { return form::accessibleText(form::Button1); }, form::Role::Button, "Zeichnen", ""},
    {"Radiogroup1", [] { return form::accessibleText(form::Radiogroup1); }, form::Role::Group, "Farbmuster", ""},
    {"Item1", [] { return form::itemAccessibleText(form::Radiogroup1, 0); }, form::Role::Item, "1",
     "Volles Rot mit zufälligem Grün und Blau: Rot, Orange, Gelb, Rosa und Pink"},
    {"Item2", [] { return form::itemAccessibleText(form::Radiogroup1, 1); }, form::Role::Item, "2",
     "Volles Grün mit zufälligem Rot und Blau: Grün, Gelbgrün, Gelb, Türkis und Blassgrün"},
    {"Item3", [] { return form::itemAccessibleText(form::Radiogroup1, 2); }, form::Role::Item, "3",
     "Volles Blau mit zufälligem Rot und Grün: Blau, Violett, Pink, Türkis und Hellblau"},
    {"Item4", [] { return form::itemAccessibleText(form::Radiogroup1, 3); }, form::Role::Item, "4",
     "Grautöne von Dunkelgrau bis fast Weiß"},
    {"Item5", [] { return form::itemAccessibleText(form::Radiogroup1, 4); }, form::Role::Item, "5",
     "Rot und Blau halb, Grün zufällig: von Purpur über Grau bis Hellgrün"},
    {"Item6", [] { return form::itemAccessibleText(form::Radiogroup1, 5); }, form::Role::Item, "6",
     "Grün und Blau halb, Rot zufällig: von Petrol über Grau bis Lachsrot"},
    {"Item7", [] { return form::itemAccessibleText(form::Radiogroup1, 6); }, form::Role::Item, "7",
     "Sechs feste Gelbtöne von Oliv bis Blassgelb, reihum"},
    {"Item8", [] { return form::itemAccessibleText(form::Radiogroup1, 7); }, form::Role::Item, "8",
     "Sieben feste Grüntöne von Dunkelgrün bis Blassgrün, reihum"},
    {"Item9", [] { return form::itemAccessibleText(form::Radiogroup1, 8); }, form::Role::Item, "9",
     "Sieben feste Violetttöne von Dunkelviolett bis Flieder, reihum"},
    {"Paintbox1", [] { return form::accessibleText(form::Paintbox1); }, form::Role::Picture, "Bild",
     "Zeigt das zuletzt konstruierte Bild aus Rechtecken, mittig dargestellt"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, Accessible, testing::ValuesIn(accessibleCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The expected description is written out in full, so a change to its wording, its order or its
// signs, such as × and the space before %, shows up here.
struct PictureText {
    const char* name;
    // The values are in the order count, width, height, white share, scheme. Empty braces leave
    // the defaults, which must give the start picture. The scheme counts from 0 but is described
    // from 1, so 8 reads as "Farbmuster 9".
    tavorlin::PictureParameters params;
    const char* description;
};

class PictureDescription : public testing::TestWithParam<PictureText> {};

// The count is held to 5 to 100 and the white share to 0 to 100, so 500 reads as 100, -3 as 5 and
// -7 % as 0 %. The size is not limited in this way: a width of 1500 is described as 1500.
TEST_P(PictureDescription, CountSizeSchemeAndWhiteShareAsThePictureHasThem)
{
    EXPECT_EQ(form::pictureDescription(GetParam().params), GetParam().description);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pictures, PictureDescription, testing::Values(
    PictureText{"StartValues", {}, "40 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß"},
    PictureText{"LastScheme", {5, 100, 1000, 100, 8}, "5 Rechtecke, 100 × 1000 Pixel, Farbmuster 9, 100 % Weiß"},
    // As a repaint reads fields typed and not yet left: the count as the
    // generation clamps it, the size as drawn, the white share as it works.
    PictureText{"CountAboveTheRange", {500, 750, 600, 0, 0}, "100 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß"},
    PictureText{"CountBelowTheRange", {-3, 750, 600, 0, 0}, "5 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß"},
    PictureText{"SizeAboveTheRange", {40, 1500, 600, 0, 2}, "40 Rechtecke, 1500 × 600 Pixel, Farbmuster 3, 0 % Weiß"},
    PictureText{"AllWhite", {40, 750, 600, 150, 0}, "40 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 100 % Weiß"},
    PictureText{"NoWhite", {40, 750, 600, -7, 0}, "40 Rechtecke, 750 × 600 Pixel, Farbmuster 1, 0 % Weiß"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

struct ArrangeCase {
    const char* name;
    // The client area to be divided, which may be smaller than the panel or even 0 by 0.
    int width, height;
    // Fixed keeps the content as high as the client area, even if that cuts the panel. Scrolling
    // lets the content grow beyond it, so that the panel keeps its full height.
    form::Flow flow;
    // Multiplies the panel's measures: at 2 the panel is 322 wide beside the picture, needs a
    // height of 740, and is stacked below a width of 644.
    int scale;
    // Both places are measured from the top left of the content, not of the visible part, so a
    // picture under the panel starts at the panel's height.
    form::Place panel3, paintbox1;
    int contentHeight;
    // Says where the picture stays while the content scrolls: at the top when it is beside the
    // panel, at the bottom when it is below it. Scrolls goes with content that fits and has
    // nothing to scroll.
    form::Held picture;
};

class Arrange : public testing::TestWithParam<ArrangeCase> {};

TEST_P(Arrange, PanelBesideOrAboveThePictureContentTallEnoughForThePanel)
{
    const ArrangeCase& c = GetParam();
    // Take 321 by 600 at scale 1: too narrow for two columns of 161, so the panel gets the full
    // width and a height of 370. The remaining 230 is less than the picture's share, the smaller
    // of the width 321 and half the height 300, so the picture is 300 high. The content is then
    // 670, more than 600, and the picture is held at the bottom.
    const form::Arrangement at = form::arrange(c.width, c.height, c.flow, c.scale);
    const auto same = [](const form::Place& a, const form::Place& b) {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    };
    // EXPECT_TRUE alone would report no more than false, so the place that arrange gave is added
    // to the message, here and for the picture.
    EXPECT_TRUE(same(at.panel3, c.panel3))
        << at.panel3.left << "," << at.panel3.top << " " << at.panel3.width << "x" << at.panel3.height;
    EXPECT_TRUE(same(at.paintbox1, c.paintbox1)) << at.paintbox1.left << "," << at.paintbox1.top << " "
                                                 << at.paintbox1.width << "x" << at.paintbox1.height;
    EXPECT_EQ(at.contentHeight, c.contentHeight);
    EXPECT_EQ(at.picture, c.picture);
    // A page never scrolls sideways: nothing reaches past its width.
    if (c.flow == form::Flow::Scrolling) {
        EXPECT_LE(at.panel3.left + at.panel3.width, c.width);
        EXPECT_LE(at.paintbox1.left + at.paintbox1.width, c.width);
    }
    // Holds with equality where the picture ends the content, as in stacked layouts; a picture
    // held beside a taller panel ends earlier, at 266 of 370 for Zoom300.
    EXPECT_LE(at.paintbox1.top + at.paintbox1.height, at.contentHeight);
    // Only content that scrolls holds its picture, and a held picture fits the client area.
    EXPECT_EQ(at.picture != form::Held::Scrolls, at.contentHeight > c.height);
    if (at.picture != form::Held::Scrolls) {
        EXPECT_LE(at.paintbox1.height, c.height);
    }
}

using form::Flow;
using form::Held;
// The panel's controls reach down to 354 (Label1), so it needs 370, twice
// that on a touch screen. 322 is the narrowest width with the picture beside
// the panel at least as wide as the panel.
// clang-format off
const ArrangeCase arrangeCases[] = {
    {"Designed", 971, 665, Flow::Fixed, 1, {0, 0, 161, 665}, {161, 0, 810, 665}, 665, Held::Scrolls},
    {"DesktopTooSmallCutsThePanel", 100, 50, Flow::Fixed, 1, {0, 0, 161, 50}, {161, 0, 0, 50}, 50, Held::Scrolls},
    {"DesktopNarrowKeepsThePanelBeside", 300, 700, Flow::Fixed, 1, {0, 0, 161, 700}, {161, 0, 139, 700}, 700,
     Held::Scrolls},
    {"Laptop", 1280, 800, Flow::Scrolling, 1, {0, 0, 161, 800}, {161, 0, 1119, 800}, 800, Held::Scrolls},
    {"FourK", 3840, 2160, Flow::Scrolling, 1, {0, 0, 161, 2160}, {161, 0, 3679, 2160}, 2160, Held::Scrolls},
    {"PhoneWithAMouse", 390, 844, Flow::Scrolling, 1, {0, 0, 161, 844}, {161, 0, 229, 844}, 844, Held::Scrolls},
    {"NarrowestBeside", 322, 600, Flow::Scrolling, 1, {0, 0, 161, 600}, {161, 0, 161, 600}, 600, Held::Scrolls},
    // Half the height, not the width, where the square would leave the panel less than half.
    {"WidestStacked", 321, 600, Flow::Scrolling, 1, {0, 0, 321, 370}, {0, 370, 321, 300}, 670, Held::AtBottom},
    {"Zoom400", 320, 200, Flow::Scrolling, 1, {0, 0, 320, 370}, {0, 370, 320, 100}, 470, Held::AtBottom},
    {"Zoom300HoldsThePictureBesideThePanel", 426, 266, Flow::Scrolling, 1, {0, 0, 161, 370}, {161, 0, 265, 266},
     370, Held::AtTop},
    {"StackedTallWindowScrollsNot", 320, 1000, Flow::Scrolling, 1, {0, 0, 320, 370}, {0, 370, 320, 630}, 1000,
     Held::Scrolls},
    {"StackedJustTallEnough", 320, 690, Flow::Scrolling, 1, {0, 0, 320, 370}, {0, 370, 320, 320}, 690,
     Held::Scrolls},
    {"PhoneTouch", 390, 844, Flow::Scrolling, 2, {0, 0, 390, 740}, {0, 740, 390, 390}, 1130, Held::AtBottom},
    {"SmallerPhoneTouch", 360, 780, Flow::Scrolling, 2, {0, 0, 360, 740}, {0, 740, 360, 360}, 1100, Held::AtBottom},
    {"SmallestPhoneTouch", 320, 568, Flow::Scrolling, 2, {0, 0, 320, 740}, {0, 740, 320, 284}, 1024,
     Held::AtBottom},
    {"PhoneSidewaysTouch", 844, 390, Flow::Scrolling, 2, {0, 0, 322, 740}, {322, 0, 522, 390}, 740, Held::AtTop},
    {"LaptopTouch", 1280, 800, Flow::Scrolling, 2, {0, 0, 322, 800}, {322, 0, 958, 800}, 800, Held::Scrolls},
    {"NoArea", 0, 0, Flow::Scrolling, 1, {0, 0, 0, 370}, {0, 370, 0, 0}, 370, Held::AtBottom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sizes, Arrange, testing::ValuesIn(arrangeCases),
                         [](const testing::TestParamInfo<ArrangeCase>& c) { return c.param.name; });

// A phone's screen in CSS pixels, touched: the panel at its touch scale.
struct PhoneScreen {
    const char* name;
    int width, height;
};

class PictureInView : public testing::TestWithParam<PhoneScreen> {};

// Scrolled no further than it takes to show "Zeichnen" whole, the page shows
// the button and, on at least 40 % of the screen, the picture; and each
// control, the tallest being the group, fits the part the picture leaves the
// panel, so the focus never goes under the picture.
TEST_P(PictureInView, ZeichnenWholeBesideAPictureOfAtLeastFortyPercent)
{
    const PhoneScreen& screen = GetParam();
    const int scale = form::panelScale(true);
    const form::Arrangement at = form::arrange(screen.width, screen.height, Flow::Scrolling, scale);
    // The height left for the panel to be seen in. A picture held at the bottom covers its own
    // height: 844 - 390 = 454 on the upright phone at scale 2. A picture beside the panel takes
    // away none.
    const int panelView = at.picture == Held::AtBottom ? screen.height - at.paintbox1.height : screen.height;
    ASSERT_GE(panelView, form::Radiogroup1.place.height * scale);
    // The entries give places within the panel at scale 1, so they are scaled before the panel's
    // own top is added.
    const int buttonTop = at.panel3.top + form::Button1.place.top * scale;
    const int buttonBottom = buttonTop + form::Button1.place.height * scale;
    // The least scrolling that brings the button's lower edge into the panel's view; 0 when it is
    // there already.
    const int scrolled = std::max(0, buttonBottom - panelView);
    // Scrolling for the lower edge must not push the upper edge out at the top, which would happen
    // if the button were taller than the view.
    EXPECT_GE(buttonTop, scrolled);
    // A held picture is wholly in view; one that scrolls shows what of it is in the screen.
    int pictureTop = at.paintbox1.top - scrolled;
    if (at.picture == Held::AtTop)
        pictureTop = 0;
    if (at.picture == Held::AtBottom)
        pictureTop = screen.height - at.paintbox1.height;
    // The rows shared by the picture and the screen: the lower of the two bottoms less the higher
    // of the two tops. The outer max turns a picture wholly outside the screen into 0 instead of a
    // negative count.
    const int shown =
        std::max(0, std::min(screen.height, pictureTop + at.paintbox1.height) - std::max(0, pictureTop));
    // The cast comes first so that the division isn't done in integers, which would make any share
    // below 1 a 0. With 390 rows of 390 on a screen of 390 by 844 it is about 0.46.
    const double share = static_cast<double>(shown) * at.paintbox1.width / (screen.width * screen.height);
    EXPECT_GE(share, 0.4) << shown << " rows of " << at.paintbox1.width << " after scrolling " << scrolled;
    // The panel, scrolled to its end, shows its last control.
    const int lowest = at.panel3.top + form::Panel3ContentHeight * scale;
    // The left side is the last row of the content that can be seen above a picture held at the
    // bottom. On the upright phone at scale 2 it is 1130 - (844 - 454) = 740, exactly the panel's
    // height, so the panel's end just comes into view.
    EXPECT_GE(at.contentHeight - (screen.height - panelView), lowest);
}

// clang-format off
const PhoneScreen phoneScreens[] = {
    {"Upright", 390, 844},
    {"SmallerUpright", 360, 780},
    {"Sideways", 844, 390},
    {"Smallest", 320, 568},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Phones, PictureInView, testing::ValuesIn(phoneScreens),
                         [](const testing::TestParamInfo<PhoneScreen>& c) { return c.param.name; });

// Panel3ContentHeight is a value of its own that does not follow the entries, so this test ties it
// to them: a control moved or enlarged past it fails here.
TEST(Arrange, ThePanelHeightReachesBelowTheLowestControl)
{
    int lowest = form::Button1.place.top + form::Button1.place.height;
    for (const form::LabelEntry* label : form::Labels)
        lowest = std::max(lowest, label->place.top + label->place.height);
    for (const form::SpinEntry* field : form::Spins)
        lowest = std::max(lowest, field->place.top + field->place.height);
    lowest = std::max(lowest, form::Radiogroup1.place.top + form::Radiogroup1.place.height);
    // Strictly greater, so some space must remain under the lowest control; one that ends exactly
    // at the panel's height fails too.
    EXPECT_GT(form::Panel3ContentHeight, lowest);
}

} // namespace
