// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What the documents for users say of the window's fields against the control
// table: every range and start value they state, and every count of fields
// and colour schemes they give in words; and the pictures that cannot be cut
// against what the generator does.

#include "form.h"
#include "picture_generator.h"
#include "random_source.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace form = tavorlin::form;

// Each row becomes one test of Counts, and one of Ranges too if statesRanges is set.
struct Document {
    const char* path;
    // Whether it states each field's range, or only counts.
    bool statesRanges;
    // Where it states them: from this heading to the next one of its level;
    // nullptr: anywhere.
    const char* rangesIn = nullptr;
};

// Paths are relative to TAVORLIN_SOURCE_DIR. They also become test names, so two rows must still
// differ once their punctuation is replaced by underscores.
const Document Documents[] = {
    {"packaging/windows/README.txt.in", true},
    {"README.md", true, "## Using it"},
    {"packaging/doc/tavorlin-bilder.1", true},
    {"packaging/doc/de/tavorlin-bilder.1", true},
    {"packaging/de.tavorlinbilder.TavorlinBilder.metainfo.xml", false},
    // The Debian package's description.
    {"packaging/CMakeLists.txt", false},
};

// A file that cannot be opened gives an empty string rather than an error; the tests assert on
// that before they look at the text.
std::string read(const std::string& path)
{
    std::ifstream in(std::string(TAVORLIN_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search resumes behind the inserted text, so a replacement that contained `from` would
    // not be replaced again. `from` must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The text as a reader sees it: the man pages' escapes for umlauts, hyphens,
// the times sign and spaces that do not break written out.
std::string asRead(std::string text)
{
    const std::pair<const char*, const char*> escapes[] = {
        {"\\-", "-"},   {"\\(:a", "ä"}, {"\\(:o", "ö"}, {"\\(:u", "ü"}, {"\\(:A", "Ä"},
        {"\\(:O", "Ö"}, {"\\(:U", "Ü"}, {"\\(ss", "ß"}, {"\\(mu", "×"}, {"\\~", " "},
    };
    for (const auto& [escape, letter] : escapes)
        replaceAll(text, escape, letter);
    return text;
}

std::string sectionOf(const std::string& text, const char* heading)
{
    if (!heading)
        return text;
    // The newlines on both sides make the heading match only as a whole line, not as a mention
    // within a sentence or as the start of a longer heading.
    const std::string start = std::string("\n") + heading + "\n";
    const std::size_t from = text.find(start);
    if (from == std::string::npos)
        return {};
    // The marker up to and including the first space: "## Using it" gives "## ". A "### "
    // subheading does not match that and so stays inside the section.
    const std::string level = std::string(heading).substr(0, std::string(heading).find(' ') + 1);
    const std::size_t to = text.find("\n" + level, from + start.size());
    return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// A control the documents give a range for: its name there and what the
// table says of it.
struct Stated {
    std::string name;
    int minimum;
    int maximum;
    int start;
};

// The names are the form's own label texts and caption, so a document must spell a control exactly
// as the window does to be matched.
std::vector<Stated> controls()
{
    std::vector<Stated> result;
    for (const form::SpinEntry* field : form::Spins)
        result.push_back({field->label->text, field->minimum, field->maximum, field->value});
    // The group's items are captioned from 1.
    result.push_back(
        {form::Radiogroup1.caption, 1, form::Radiogroup1.itemCount, form::Radiogroup1.selected + 1});
    return result;
}

// The control named last before `at`, on its line or the one before; -1 for none.
int namedBefore(const std::string& text, std::size_t at, const std::vector<Stated>& named)
{
    std::size_t lineStart = text.rfind('\n', at);
    if (lineStart != std::string::npos && lineStart > 0)
        lineStart = text.rfind('\n', lineStart - 1);
    const std::size_t from = lineStart == std::string::npos ? 0 : lineStart;
    int found = -1;
    std::size_t foundAt = 0;
    for (std::size_t i = 0; i < named.size(); ++i) {
        // Finds the last occurrence starting no later than `at`. The nearest name wins across all
        // controls; if two start at the same place, the earlier in the list is kept.
        const std::size_t position = text.rfind(named[i].name, at);
        if (position != std::string::npos && position >= from && (found < 0 || position > foundAt)) {
            found = static_cast<int>(i);
            foundAt = position;
        }
    }
    return found;
}

std::vector<Document> statingRanges()
{
    std::vector<Document> result;
    for (const Document& document : Documents)
        if (document.statesRanges)
            result.push_back(document);
    return result;
}

template <typename Row>
std::string testName(const testing::TestParamInfo<Row>& row)
{
    std::string name = row.param.path;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

void PrintTo(const Document& document, std::ostream* out) { *out << document.path; }

class Ranges : public testing::TestWithParam<Document> {};

// Finds every "minimum to maximum" phrase, assigns it to the control named nearest before it and
// compares the numbers. The pattern allows only spaces between its parts, so a range broken across
// lines is not recognised. The en dash is several bytes in UTF-8, which is why it is an
// alternative of its own and not part of a character class.
TEST_P(Ranges, AreTheTablesWithTheirStartValues)
{
    const Document& document = GetParam();
    const std::string whole = read(document.path);
    ASSERT_FALSE(whole.empty()) << document.path << " is missing";
    const std::string text = asRead(sectionOf(whole, document.rangesIn));
    ASSERT_FALSE(text.empty()) << document.path << " has no section " << document.rangesIn;

    // "5 bis 100 (am Anfang 40)", "5 to 100 (40 at start)", "5–100 (40)".
    const std::regex range(
        R"((\d+) *(?:bis|to|–) *(\d+)(?:[,.]? *\((?:am Anfang |zu Beginn )?(\d+)(?: at start)?\))?)");
    const std::vector<Stated> named = controls();
    std::vector<int> times(named.size(), 0);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), range); match != std::sregex_iterator();
         ++match) {
        const std::size_t at = static_cast<std::size_t>(match->position());
        const int which = namedBefore(text, at, named);
        // Any range in the searched text must belong to a control, so an unrelated "3 to 5" with
        // no control named nearby fails here. The remaining ranges are still checked.
        if (which < 0) {
            ADD_FAILURE() << document.path << " states the range " << match->str() << " of no field";
            continue;
        }
        const Stated& control = named[static_cast<std::size_t>(which)];
        ++times[static_cast<std::size_t>(which)];
        const std::string where = std::string(document.path) + " states " + control.name + " " + match->str();
        std::printf("%-56s %-10s %s\n", document.path, control.name.c_str(), match->str().c_str());
        const int statedMinimum = std::stoi((*match)[1]);
        const int statedMaximum = std::stoi((*match)[2]);
        EXPECT_EQ(statedMinimum, control.minimum) << where;
        EXPECT_EQ(statedMaximum, control.maximum) << where;
        // The start value is optional in the pattern; converting an unmatched, empty group would
        // make std::stoi throw.
        if ((*match)[3].matched) {
            const int statedStart = std::stoi((*match)[3]);
            EXPECT_EQ(statedStart, control.start) << where;
        }
    }
    // Without this a document that states no ranges would pass, since the loop above would never
    // run. Stating a control more than once is allowed, and each statement is checked.
    for (std::size_t i = 0; i < named.size(); ++i)
        EXPECT_GT(times[i], 0) << document.path << " states no range for " << named[i].name;
}

INSTANTIATE_TEST_SUITE_P(Documents, Ranges, testing::ValuesIn(statingRanges()), testName<Document>);

const std::map<std::string, int> numbers = {
    {"one", 1},   {"two", 2},   {"three", 3},  {"four", 4}, {"five", 5}, {"six", 6},   {"seven", 7},
    {"eight", 8}, {"nine", 9},  {"ten", 10},   {"eins", 1}, {"zwei", 2}, {"drei", 3},  {"vier", 4},
    {"fünf", 5},  {"sechs", 6}, {"sieben", 7}, {"acht", 8}, {"neun", 9}, {"zehn", 10},
};

class Counts : public testing::TestWithParam<Document> {};

TEST_P(Counts, OfFieldsAndColourSchemesAreTheTables)
{
    const Document& document = GetParam();
    const std::string text = asRead(read(document.path));
    ASSERT_FALSE(text.empty()) << document.path << " is missing";
    const std::regex counted(
        R"(([a-zü]+)\s+(number\s+fields|fields|Zahlenfelder|Feldern|Felder|colour\s+schemes|Farbmustern|Farbmuster)\b)");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), counted);
         match != std::sregex_iterator(); ++match) {
        const auto number = numbers.find((*match)[1]);
        if (number == numbers.end())
            continue;
        const std::string what = (*match)[2];
        const bool fields = what.find("ield") != std::string::npos || what.find("elder") != std::string::npos;
        std::string words = match->str();
        std::replace(words.begin(), words.end(), '\n', ' ');
        std::printf("%-56s %s\n", document.path, words.c_str());
        EXPECT_EQ(number->second, fields ? form::FieldCount : form::Radiogroup1.itemCount)
            << document.path << ": " << match->str();
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, Counts, testing::ValuesIn(Documents), testName<Document>);

// Whether the generator cuts a picture of this size into rectangles at all.
bool isCut(int width, int height)
{
    tavorlin::RandomSource rng;
    tavorlin::PictureGenerator generator(rng);
    tavorlin::PictureParameters params;
    params.width = width;
    params.height = height;
    params.count = tavorlin::CountMinimum;
    generator.Button1Click(params);
    return generator.RectCount > 1;
}

// How many times its short side a picture's long side may be and still be
// cut, as the generator does it at every size the fields allow; 0 when that
// is no one whole ratio, which the documents could not state so.
int longestCutRatio()
{
    const int smallest = std::max(form::Spin2.minimum, form::Spin3.minimum);
    const int largest = std::min(form::Spin2.maximum, form::Spin3.maximum);
    int longest = smallest;
    while (longest < largest && isCut(smallest, longest + 1))
        ++longest;
    if (longest % smallest != 0)
        return 0;
    const int ratio = longest / smallest;
    for (int shortSide = smallest; shortSide * ratio < largest; ++shortSide) {
        const int longSide = shortSide * ratio;
        if (!isCut(shortSide, longSide) || !isCut(longSide, shortSide) || isCut(shortSide, longSide + 1) ||
            isCut(longSide + 1, shortSide))
            return 0;
    }
    return ratio;
}

// A document for users, the part of it that tells how to use the window, and
// the languages it tells it in.
struct Usage {
    const char* path;
    const char* section; // nullptr: the whole document
    bool german;
    bool english;
};

const Usage Usages[] = {
    {"README.md", "## Using it", false, true},
    {"packaging/doc/tavorlin-bilder.1", ".SH THE WINDOW", false, true},
    {"packaging/doc/de/tavorlin-bilder.1", ".SH DAS FENSTER", true, false},
    {"packaging/windows/README.txt.in", nullptr, true, true},
    {"packaging/web/README.txt.in", nullptr, true, true},
};

void PrintTo(const Usage& usage, std::ostream* out) { *out << usage.path; }

class PicturesNotCut : public testing::TestWithParam<Usage> {};

TEST_P(PicturesNotCut, AreSaidWithTheGeneratorsRatioAndExamplesOfIt)
{
    const Usage& usage = GetParam();
    const std::string whole = read(usage.path);
    ASSERT_FALSE(whole.empty()) << usage.path << " is missing";
    std::string text = asRead(sectionOf(whole, usage.section));
    ASSERT_FALSE(text.empty()) << usage.path << " has no section " << usage.section;
    std::replace(text.begin(), text.end(), '\n', ' ');
    static const int ratio = longestCutRatio();
    ASSERT_GT(ratio, 0) << "the generator no longer cuts every picture up to one ratio of its sides";

    // "more than eight times its short side (100 × 1000, or 1000 × 110)",
    // "mehr als achtmal so lang ist wie die kurze (etwa 100 × 1000 ...)": the
    // ratio in words, then sizes it makes no picture of, up to the colon.
    const std::regex said(R"((?:more than ([a-z]+) times|mehr als ([a-z]+?)mal) ([^:]*):)");
    const std::regex size(R"((\d+) × (\d+))");
    int germanTimes = 0;
    int englishTimes = 0;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), said); match != std::sregex_iterator();
         ++match) {
        const bool german = (*match)[2].matched;
        ++(german ? germanTimes : englishTimes);
        const std::string word = german ? (*match)[2] : (*match)[1];
        std::printf("%-40s %s\n", usage.path, match->str().c_str());
        const auto number = numbers.find(word);
        ASSERT_NE(number, numbers.end()) << usage.path << ": " << match->str();
        EXPECT_EQ(number->second, ratio) << usage.path << ": " << match->str();
        const std::string examples = (*match)[3];
        int sizes = 0;
        for (auto at = std::sregex_iterator(examples.begin(), examples.end(), size);
             at != std::sregex_iterator(); ++at, ++sizes)
            EXPECT_FALSE(isCut(std::stoi((*at)[1]), std::stoi((*at)[2])))
                << usage.path << " gives " << at->str() << ", which is cut";
        EXPECT_GT(sizes, 0) << usage.path << " gives no example: " << match->str();
    }
    EXPECT_EQ(germanTimes, usage.german ? 1 : 0) << usage.path << " in German";
    EXPECT_EQ(englishTimes, usage.english ? 1 : 0) << usage.path << " in English";
}

INSTANTIATE_TEST_SUITE_P(Documents, PicturesNotCut, testing::ValuesIn(Usages), testName<Usage>);

} // namespace
