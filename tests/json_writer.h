// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// What the programs that write a table as JSON for the tests in other languages
// share: strings, lists of strings, and members that list one object per entry,
// printed to standard output one entry a line.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tavorlin::test_support::json {

// JSON's two-character escape of a control character, or 0 where it has none.
constexpr char shortEscape(char c)
{
    switch (c) {
    case '\b':
        return 'b';
    case '\f':
        return 'f';
    case '\n':
        return 'n';
    case '\r':
        return 'r';
    case '\t':
        return 't';
    default:
        return 0;
    }
}

// A control character as JSON's two-character escape where it has one, else
// as \u00XX.
inline std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20) {
            out += c;
        } else if (shortEscape(c) != 0) {
            out += '\\';
            out += shortEscape(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        }
    }
    return out + '"';
}

// The texts as one line: ["a", "b"].
template <std::size_t Size>
std::string strings(const char* const (&texts)[Size])
{
    std::string out = "[";
    for (std::size_t i = 0; i < Size; ++i)
        out += (i ? ", " : "") + quoted(texts[i]);
    return out + "]";
}

// The member `name`, a list with one object a line; `write` gives an entry's
// members. The last member of the object around it passes `last`.
template <typename Entry, std::size_t Size, typename Write>
void list(const char* name, const Entry (&entries)[Size], Write&& write, bool last = false)
{
    std::printf("  %s: [\n", quoted(name).c_str());
    for (std::size_t i = 0; i < Size; ++i)
        std::printf("    {%s}%s\n", write(entries[i]).c_str(), i + 1 < Size ? "," : "");
    std::printf("  ]%s\n", last ? "" : ",");
}

} // namespace tavorlin::test_support::json
