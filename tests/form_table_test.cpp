// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The control table's own rules: the group's items and arrow keys, the order of
// building Panel3, the focus at first, the panels' fill and what assistive tools read.

#include "activation_focus.h"
#include "form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace form = tavorlin::form;

struct ItemCase {
    int item;
    int left, top, width, height; // within the group's frame
    int next, previous;           // where Right/Down and Left/Up lead
};

class GroupItems : public testing::TestWithParam<ItemCase> {};

TEST_P(GroupItems, PlacedColumnByColumnBelowTheCaptionArrowsWrap)
{
    const ItemCase& c = GetParam();
    const form::Place place = form::Radiogroup1.itemPlace(c.item);
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
    EXPECT_EQ(place.width, c.width);
    EXPECT_EQ(place.height, c.height);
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
    ASSERT_EQ(group.itemCount, 9);
    ASSERT_EQ(group.columns, 3);
    for (int i = 0; i < group.itemCount; ++i) {
        const form::Place p = group.itemPlace(i);
        EXPECT_GE(p.left, 0) << i;
        EXPECT_GE(p.top, 0) << i;
        EXPECT_LE(p.left + p.width, group.place.width) << i;
        EXPECT_LE(p.top + p.height, group.place.height) << i;
    }
}

// Records the order in which buildPanel3 asks for the controls.
struct OrderRecorder {
    std::vector<std::string> built;
    void label(const form::LabelEntry& entry) { built.emplace_back(entry.name); }
    void group(const form::RadioGroupEntry& entry) { built.emplace_back(entry.name); }
    void button(const form::ButtonEntry& entry) { built.emplace_back(entry.name); }
    void field(int index) { built.emplace_back(form::Spins[index]->name); }
};

TEST(BuildPanel3, LabelsOfNoFieldThenTheTabOrderEachFieldAfterItsLabel)
{
    OrderRecorder recorder;
    form::buildPanel3(recorder);
    const std::vector<std::string> expected = {"Label6", "Label1", "Radiogroup1", "Button1",
                                               "Label4", "Spin1",  "Label5",      "Spin2",
                                               "Label2", "Spin3",  "Label3",      "Spin4"};
    EXPECT_EQ(recorder.built, expected);
}

TEST(FirstFocus, TheGroupAtItsSelectedItem)
{
    EXPECT_STREQ(form::FirstFocus, "Radiogroup1");
    EXPECT_EQ(form::Radiogroup1.selected, 0);
}

TEST(ActivationFocus, BackWhereItWasAtFirstTheFirstFocus)
{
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

TEST(PanelFill, TheWindowsFaceOnlyUnderTheSystemsVisualStyles)
{
    EXPECT_EQ(form::panelFill(true), form::PanelFill::WindowFace);
    EXPECT_EQ(form::panelFill(false), form::PanelFill::OwnColour);
}

TEST(Wheel, StepsOnlyTheFieldThatHasTheFocus)
{
    EXPECT_TRUE(form::wheelSteps(true));
    EXPECT_FALSE(form::wheelSteps(false));
}

struct ArrowCase {
    form::Arrow key;
    int fieldSteps;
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

TEST_P(SpokenText, OneLineOfWords) { EXPECT_EQ(form::spokenText(GetParam().text), GetParam().spoken); }

INSTANTIATE_TEST_SUITE_P(
    Texts, SpokenText,
    testing::Values(SpokenCase{"Anzahl", "Anzahl"},
                    SpokenCase{"Konstruktion von \r\nBildern im Stil von \r\nQuimo Tavorlin",
                               "Konstruktion von Bildern im Stil von Quimo Tavorlin"},
                    SpokenCase{"  Weiß-%\t", "Weiß-%"}, SpokenCase{"a\n\nb", "a b"}, SpokenCase{"", ""}));

struct AccessibleCase {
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
    {"Item1", [] { return form::itemAccessibleText(form::Radiogroup1, 0); }, form::Role::Item, "1", "Farbmuster 1"},
    {"Item9", [] { return form::itemAccessibleText(form::Radiogroup1, 8); }, form::Role::Item, "9", "Farbmuster 9"},
    {"Paintbox1", [] { return form::accessibleText(form::Paintbox1); }, form::Role::Picture, "Bild",
     "Zeigt das zuletzt konstruierte Bild aus Rechtecken, mittig dargestellt"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Controls, Accessible, testing::ValuesIn(accessibleCases),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
