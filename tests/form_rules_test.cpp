// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "form_rules.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace form = tavorlin::form;

struct Reading {
    const char* text;
    int value;
};

class SpinReading : public testing::TestWithParam<Reading> {};

TEST_P(SpinReading, IntegerInTheTextOrTheMinimum)
{
    EXPECT_EQ(tavorlin::spinValue(GetParam().text, form::Spin1), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinReading,
                         testing::Values(Reading{"42", 42}, Reading{"500", 500}, Reading{"-5", -5},
                                         Reading{"+7", 7}, Reading{" 12 ", 12}, Reading{"007", 7},
                                         Reading{"", 5}, Reading{" ", 5}, Reading{"-", 5}, Reading{"abc", 5},
                                         Reading{"12a", 5}, Reading{"1 2", 5}, Reading{"1.5", 5},
                                         Reading{"2147483647", 2147483647},
                                         Reading{"-2147483648", -2147483647 - 1}, Reading{"2147483648", 5},
                                         Reading{"99999999999999999999", 5}, Reading{"\xef\xbc\x91", 5}));

struct Step {
    const char* text;
    int step;
    int value;
};

class SpinStepping : public testing::TestWithParam<Step> {};

TEST_P(SpinStepping, OneStepKeptInRange)
{
    // Spin2: 100 .. 1000.
    EXPECT_EQ(tavorlin::steppedValue(GetParam().text, form::Spin2, GetParam().step), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Steps, SpinStepping,
                         testing::Values(Step{"750", 1, 751}, Step{"750", -1, 749}, Step{"1000", 1, 1000},
                                         Step{"100", -1, 100}, Step{"5000", 1, 1000}, Step{"5000", -1, 1000},
                                         Step{"7", 1, 100}, Step{"7", -1, 100}, Step{"abc", 1, 101},
                                         Step{"abc", -1, 100}, Step{"750", 10, 751}, Step{"750", -10, 749}));

struct Leaving {
    const char* text;
    std::optional<int> value;
};

class SpinLeaving : public testing::TestWithParam<Leaving> {};

TEST_P(SpinLeaving, OutOfRangeComesBackOtherTextsStay)
{
    // Spin4: 0 .. 100.
    EXPECT_EQ(tavorlin::valueOnLeaving(GetParam().text, form::Spin4), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, SpinLeaving,
                         testing::Values(Leaving{"50", std::nullopt}, Leaving{"0", std::nullopt},
                                         Leaving{"100", std::nullopt}, Leaving{"101", 100}, Leaving{"-1", 0},
                                         Leaving{"abc", std::nullopt}, Leaving{"", std::nullopt}));

TEST(GenerationParameters, EachFieldReadWithItsOwnMinimumAndTheScheme)
{
    const tavorlin::PictureParameters typed = tavorlin::generationParameters("500", "1200", "-3", "x", 7);
    EXPECT_EQ(typed.count, 500); // the picture logic clamps it
    EXPECT_EQ(typed.width, 1200);
    EXPECT_EQ(typed.height, -3);
    EXPECT_EQ(typed.whiteShare, 0);
    EXPECT_EQ(typed.scheme, 7);

    const tavorlin::PictureParameters garbage = tavorlin::generationParameters("a", "b", "c", "d", 0);
    EXPECT_EQ(garbage.count, form::Spin1.minimum);
    EXPECT_EQ(garbage.width, form::Spin2.minimum);
    EXPECT_EQ(garbage.height, form::Spin3.minimum);
    EXPECT_EQ(garbage.whiteShare, form::Spin4.minimum);
}

struct ErrorText {
    const char* message;
    const char* text;
};

class ErrorBoxText : public testing::TestWithParam<ErrorText> {};

TEST_P(ErrorBoxText, DotAfterWhatSortsAfterIt)
{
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
    EXPECT_EQ(tavorlin::errorMessage(std::make_exception_ptr(std::runtime_error("Kein Speicher"))),
              "Kein Speicher");
    EXPECT_EQ(tavorlin::errorMessage(std::make_exception_ptr(42)), "Unbekannter Fehler");
}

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

INSTANTIATE_TEST_SUITE_P(Screens, FirstShowPosition,
                         testing::Values(Screen{0, 0, 1280, 800, {146, 48}},
                                         Screen{0, 0, 1920, 1080, {466, 188}},
                                         Screen{0, 0, 1000, 705, {6, 0}}, Screen{0, 0, 800, 600, {0, 0}},
                                         Screen{100, 50, 1280, 800, {246, 98}}));

TEST(Arrangement, PanelAtTheLeftPaintBoxOnTheRest)
{
    const form::Arrangement designed = form::arrange(form::ClientWidth, form::ClientHeight);
    EXPECT_EQ(designed.panel3.left, 0);
    EXPECT_EQ(designed.panel3.width, 161);
    EXPECT_EQ(designed.panel3.height, 665);
    EXPECT_EQ(designed.paintbox1.left, 161);
    EXPECT_EQ(designed.paintbox1.width, 810);
    EXPECT_EQ(designed.paintbox1.height, 665);

    const form::Arrangement narrow = form::arrange(100, 50);
    EXPECT_EQ(narrow.paintbox1.width, 0);
    EXPECT_EQ(narrow.panel3.height, 50);
}

TEST(RadioGroupEntry, NineItemsThreeColumnsFilledColumnByColumn)
{
    const form::RadioGroupEntry& group = form::Radiogroup1;
    ASSERT_EQ(group.itemCount, 9);
    ASSERT_EQ(group.columns, 3);
    const int columns[] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    const int rows[] = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int i = 0; i < group.itemCount; ++i) {
        EXPECT_EQ(group.columnOf(i), columns[i]) << "item " << i + 1;
        EXPECT_EQ(group.rowOf(i), rows[i]) << "item " << i + 1;
    }
}

// A window core whose fields hold texts the test sets, and whose picture
// logic fails while `failing` is set.
class FakeForm : public tavorlin::FormCore {
public:
    explicit FakeForm(tavorlin::RandomSource& rng) : FormCore(rng) {}

    std::string texts[4] = {"40", "750", "600", "0"};
    int scheme = 0;
    bool failing = false;
    std::uint32_t seed = 1234;

protected:
    void generate(const tavorlin::PictureParameters& params) override
    {
        if (failing)
            throw std::runtime_error("kaputt");
        FormCore::generate(params);
    }
    std::uint32_t clockSeed() const override { return seed; }
    std::string spinText(const form::SpinEntry& spin) const override
    {
        for (int i = 0; i < 4; ++i)
            if (form::Spins[i] == &spin)
                return texts[i];
        return {};
    }
    int selectedScheme() const override { return scheme; }
};

TEST(FormCore, FormCreateSeedsFromTheClockThenGeneratesOnce)
{
    tavorlin::RandomSource rng(99);
    FakeForm form(rng);
    form.FormCreate();
    EXPECT_EQ(form.generationCount(), 1);
    EXPECT_EQ(form.picture().RectCount, 40);

    // The same seed gives the same first picture, whatever the generator held.
    tavorlin::RandomSource other(7);
    FakeForm again(other);
    again.FormCreate();
    EXPECT_EQ(again.picture().offScreen().image(), form.picture().offScreen().image());
}

TEST(FormCore, ReadsTheFieldsAndTheSchemeAtEachGeneration)
{
    tavorlin::RandomSource rng(1);
    FakeForm form(rng);
    form.texts[0] = "500";
    form.texts[1] = "300";
    form.texts[2] = "200";
    form.scheme = 4;
    form.Button1Click();
    EXPECT_EQ(form.picture().RectCount, 100);
    EXPECT_EQ(form.picture().offScreen().width(), 300);
    EXPECT_EQ(form.picture().offScreen().height(), 200);
    EXPECT_EQ(form.readParameters().scheme, 4);
}

TEST(FormCore, AFailingPaintIsReportedOnceUntilAGoodGeneration)
{
    tavorlin::RandomSource rng(1);
    FakeForm form(rng);
    form.failing = true;
    EXPECT_TRUE(form.paintGeneration());
    EXPECT_FALSE(form.paintGeneration());
    EXPECT_FALSE(form.paintGeneration());
    EXPECT_EQ(form.generationCount(), 3);

    form.failing = false;
    EXPECT_FALSE(form.paintGeneration());
    form.failing = true;
    const std::exception_ptr again = form.paintGeneration();
    ASSERT_TRUE(again);
    EXPECT_EQ(tavorlin::errorMessage(again), "kaputt");
    // Any other event's failure goes to its caller, every time.
    EXPECT_THROW(form.Button1Click(), std::runtime_error);
}

} // namespace
