// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "page_files.h"

#include <cstdio>
#include <set>
#include <stdexcept>

namespace tavorlin::page_files {

namespace {

// Turns entries of the control table into named strings and puts them into templates. The file
// name's ending gives the language, values gathers the strings for that language, and fill copies
// the template while replacing each name between two @ signs. HTML and script values are gathered
// raw and escaped by fill as it writes them. CSS values are already finished CSS when gathered,
// and fill copies them unchanged. The names gathered and the names in a template must match
// exactly, or fill throws.
std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string cssColour(form::Rgb rgb)
{
    // Room for '#', six digits and the closing null; the mask keeps a larger number from needing
    // more digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb & 0xffffffu));
    return text;
}

// Makes a quoted CSS string, with a backslash before each quote and backslash: a"b becomes "a\"b".
// It is done here because fill adds no escapes to CSS.
std::string cssString(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

// The loading frame's values at `scale`: where form::arrange puts Panel3 on
// a page that scrolls, and below which width it puts it across the page.
void addFrame(Values& css, const PageEntries& entries, int scale, const std::string& prefix)
{
    // A page width of about a million pixels, meant to be far beyond the one at which the panel
    // stops filling the page, so the result is the panel's size beside the picture.
    constexpr int Wide = 1 << 20;
    const form::Place beside = form::arrange(Wide, 1, form::Flow::Scrolling, scale).panel3;
    int besideFrom = 1;
    // Tries page widths upwards from 1 while the panel is as wide as the page. If that last holds
    // at 599, besideFrom ends at 600 and the limit written below is 599.98px. The search relies on
    // form::arrange giving a narrower panel at some width; otherwise it would not end.
    while (form::arrange(besideFrom, 1, form::Flow::Scrolling, scale).panel3.width == besideFrom)
        ++besideFrom;
    css[prefix + "PanelWidth"] = px(beside.width);
    css[prefix + "PanelHeight"] = px(beside.height);
    // The last whole pixel across, and a fraction short of the next one for
    // zoomed pages, whose widths are fractions.
    css[prefix + "PanelAcrossBelow"] = std::to_string(besideFrom - 1) + ".98px";
    css[prefix + "PanelMargin"] = px(entries.margin * scale);
    css[prefix + "FontSize"] = px(entries.fontPixels * scale);
}

// Covers text between tags and attribute values in double quotes. Apostrophes pass unchanged, so a
// template must not put a value into a single-quoted attribute.
void escapeHtml(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
}

// Within a script's quoted string; the line and paragraph separators end a
// line of script in the engines before 2019.
void escapeScript(std::string& out, std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, the bytes of a UTF-8 character beyond ASCII are negative and would
        // count as control characters below; as unsigned they are 0x80 or more.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '\'' || c == '"') {
            out += '\\';
            out += text[i];
        } else if (c < 0x20) {
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else if (text.compare(i, 3, "\u2028") == 0 || text.compare(i, 3, "\u2029") == 0) {
            // Both separators are three bytes in UTF-8 and differ only in the last, 0xa8 or 0xa9.
            // Adding 2 here and 1 in the loop's step passes over all three.
            out += text[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out += text[i];
        }
    }
}

// The dot belongs to names such as StartFailure.heading. A hyphen or a space ends a name.
bool isNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
}

} // namespace

// A name added or dropped here needs the same change in the templates of that language, as fill
// accepts neither a missing nor a spare one.
Values values(const PageEntries& entries, Language language)
{
    Values named;
    switch (language) {
    case Language::Html:
        named["Title"] = entries.title;
        named["LoadingText"] = entries.loadingText;
        named["NoScriptText"] = entries.noScriptText;
        break;
    case Language::Script: {
        const form::StartFailureTexts& texts = entries.startFailure;
        named["StartFailure.heading"] = texts.heading;
        named["StartFailure.currentBrowser"] = texts.currentBrowser;
        named["StartFailure.detail"] = texts.detail;
        named["StartFailure.openElsewhere"] = texts.openElsewhere;
        named["StartFailure.failed"] = texts.failed;
        named["StartFailure.reload"] = texts.reload;
        named["StartFailure.fileMissing"] = texts.fileMissing;
        named["StartFailure.reloadOrUnpack"] = texts.reloadOrUnpack;
        named["StartFailure.noWebAssembly"] = texts.noWebAssembly;
        named["StartFailure.lacking"] = texts.lacking;
        break;
    }
    case Language::Css:
        named["PanelColour"] = cssColour(entries.panelColour);
        named["TextColour"] = cssColour(entries.textColour);
        named["HeadingColour"] = cssColour(entries.headingColour);
        named["PanelFontFamily"] = cssString(entries.fontFace) + ", " + cssString(entries.fallbackFontFace);
        addFrame(named, entries, 1, "");
        addFrame(named, entries, entries.touchScale, "Touch");
        break;
    }
    return named;
}

Language languageOf(std::string_view fileName)
{
    const auto endsWith = [fileName](std::string_view end) {
        return fileName.size() >= end.size() && fileName.substr(fileName.size() - end.size()) == end;
    };
    if (endsWith(".html"))
        return Language::Html;
    if (endsWith(".css"))
        return Language::Css;
    if (endsWith(".js"))
        return Language::Script;
    throw std::runtime_error("no template language for " + std::string(fileName));
}

std::string fill(std::string_view source, const Values& values, Language language)
{
    std::string out;
    std::set<std::string, std::less<>> named;
    std::size_t at = 0;
    while (at < source.size()) {
        const std::size_t mark = source.find('@', at);
        if (mark == std::string_view::npos) {
            out += source.substr(at);
            break;
        }
        out += source.substr(at, mark - at);
        std::size_t end = mark + 1;
        while (end < source.size() && isNameCharacter(source[end]))
            ++end;
        // A CSS at-rule, or an @ in a text: no name closed by a second @.
        if (end == mark + 1 || end == source.size() || source[end] != '@') {
            out += '@';
            // Only the @ itself is passed over, so the text after it is searched again: in
            // "@media" the name stops at the space, the @ is copied, and the next @ may still open
            // a real name.
            at = mark + 1;
            continue;
        }
        const std::string_view name = source.substr(mark + 1, end - mark - 1);
        const auto value = values.find(name);
        if (value == values.end())
            throw std::runtime_error("the table has no value @" + std::string(name) + "@");
        named.emplace(name);
        switch (language) {
        case Language::Html:
            escapeHtml(out, value->second);
            break;
        case Language::Script:
            escapeScript(out, value->second);
            break;
        case Language::Css:
            out += value->second;
            break;
        }
        // Goes on behind the closing @, so a value that itself contains an @ is never searched for
        // names.
        at = end + 1;
    }
    // Runs after the whole template is read, since a name may first appear at its very end; using
    // a name several times is fine.
    for (const auto& [name, value] : values)
        if (!named.contains(name))
            throw std::runtime_error("the template never names @" + name + "@");
    return out;
}

} // namespace tavorlin::page_files
