// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's files as the build fills them in from the control table: every
// value of the table reaches its file, written in that file's language, and
// a changed table changes the page.

#include "page_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace page = tavorlin::page_files;
using page::Language;

std::string filled(const char* name, const page::PageEntries& entries = {})
{
    std::ifstream in(std::string(TAVORLIN_SOURCE_DIR) + "/app/web/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    const std::string source{std::istreambuf_iterator<char>(in), {}};
    const Language language = page::languageOf(name);
    return page::fill(source, page::values(entries, language), language);
}

const char* const Templates[] = {"index.html", "tavorlin.css", "start.js"};

TEST(PageFiles, EveryValueOfTheTableStandsInItsFileAndNoNameIsLeft)
{
    for (const char* name : Templates) {
        SCOPED_TRACE(name);
        const std::string text = filled(name);
        // The table's texts need no escaping in any of the three languages.
        for (const auto& [key, value] : page::values({}, page::languageOf(name)))
            EXPECT_NE(text.find(value), std::string::npos) << key << " = " << value;
        EXPECT_EQ(text.find("@Title@"), std::string::npos);
        EXPECT_EQ(text.find("@PanelColour@"), std::string::npos);
        EXPECT_EQ(text.find("@StartFailure."), std::string::npos);
    }
}

TEST(PageFiles, AChangedTableChangesThePageInEachFilesLanguage)
{
    page::PageEntries entries;
    entries.title = "Bilder & <Rechtecke>";
    entries.loadingText = "Lädt \"gleich\" …";
    entries.startFailure.heading = "Geht nicht: 'so' \\ \xe2\x80\xa8 nicht";
    entries.startFailure.lacking = "Es fehlt %1!";
    entries.panelColour = 0x123456;
    entries.headingColour = 0x00ff00;
    entries.fontFace = "Mono \"Sans\"";
    entries.fontPixels = 20;
    entries.margin = 10;
    entries.touchScale = 3;
    const std::string html = filled("index.html", entries);
    const std::string script = filled("start.js", entries);
    const std::string css = filled("tavorlin.css", entries);

    EXPECT_NE(html.find("<title>Bilder &amp; &lt;Rechtecke&gt;</title>"), std::string::npos);
    EXPECT_NE(html.find(">Lädt &quot;gleich&quot; …<"), std::string::npos);
    EXPECT_EQ(html.find(tavorlin::form::LoadingText), std::string::npos);
    EXPECT_NE(script.find("'Geht nicht: \\'so\\' \\\\ \\u2028 nicht'"), std::string::npos);
    EXPECT_NE(script.find("'Es fehlt %1!'"), std::string::npos);
    EXPECT_EQ(script.find(tavorlin::form::StartFailure.heading), std::string::npos);

    // Colours, the font, and the loading frame where form::arrange puts
    // Panel3 at 1 and at 3 times, and across a page narrower than two panels.
    const auto pixels = [](int count) { return std::to_string(count) + "px"; };
    const int width = tavorlin::form::Panel3Width;
    const int height = tavorlin::form::Panel3ContentHeight;
    for (const std::string& expected :
         {std::string("background: #123456;"), std::string("color: #00ff00;"),
          std::string("font: 20px \"Mono \\\"Sans\\\"\", \"DejaVu Sans\", sans-serif;"),
          std::string("padding: 10px;"), "width: " + pixels(width) + ";",
          "height: max(100vh, " + pixels(height) + ");",
          "(max-width: " + std::to_string(2 * width - 1) + ".98px)", "width: " + pixels(3 * width) + ";",
          "height: max(100vh, " + pixels(3 * height) + ");", std::string("padding: 30px;"),
          std::string("font-size: 60px;"), "(max-width: " + std::to_string(6 * width - 1) + ".98px)"})
        EXPECT_NE(css.find(expected), std::string::npos) << expected;
    for (const char* gone : {"#f0f0f0", "#000080", "322px", "643.98px", "13px \"Verdana\""})
        EXPECT_EQ(css.find(gone), std::string::npos) << gone;
}

TEST(PageFiles, ATemplateNamesExactlyTheValuesItHas)
{
    const page::Values values{{"Colour", "#f0f0f0"}, {"Width", "161px"}};
    // An at-rule, an address and a lone @ are the template's own text.
    EXPECT_EQ(page::fill("@media (x) { a: @Colour@; b: @Width@ } x@y.z @ @", values, Language::Css),
              "@media (x) { a: #f0f0f0; b: 161px } x@y.z @ @");
    // A name the table lacks, and a value of the table the page would lack.
    EXPECT_THROW(page::fill("@Colour@ @Width@ @Height@", values, Language::Css), std::runtime_error);
    EXPECT_THROW(page::fill("@Colour@", values, Language::Css), std::runtime_error);
    EXPECT_THROW(page::languageOf("tavorlin.svg"), std::runtime_error);
}

TEST(PageFiles, TextsAreEscapedForTheirLanguage)
{
    struct Case {
        Language language;
        const char* text;
        const char* written;
    };
    const Case cases[] = {
        {Language::Html, "a & b <c> \"d\" 'e' …", "a &amp; b &lt;c&gt; &quot;d&quot; 'e' …"},
        {Language::Script, "a 'b' \"c\" \\ d", "a \\'b\\' \\\"c\\\" \\\\ d"},
        {Language::Script, "line\nend\ttab", "line\\u000aend\\u0009tab"},
        {Language::Script, "\xe2\x80\xa8 and \xe2\x80\xa9 but \xe2\x80\xa6",
         "\\u2028 and \\u2029 but \xe2\x80\xa6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(page::fill("[@Text@]", {{"Text", c.text}}, c.language), std::string("[") + c.written + "]");
    }
}

} // namespace
