// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The conversions through the system's own functions.

#include "wide_text.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tavorlin {

namespace {

// Converts between UTF-8 and UTF-16 with two system calls per text: the first, given no buffer,
// returns the length needed, and the second fills a string of that length. The size is passed
// explicitly, so no terminator is needed in the input or counted in the result. Empty input and a
// failed measuring call both give an empty string.
std::wstring convert(std::string_view text, UINT codePage, DWORD flags)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(codePage, flags, text.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, flags, text.data(), size, result.data(), length);
    return result;
}

} // namespace

std::wstring wide(std::string_view utf8)
{
    // The flag makes malformed UTF-8 fail rather than turn into replacement characters; without it
    // the fallback below would not run.
    std::wstring text = convert(utf8, CP_UTF8, MB_ERR_INVALID_CHARS);
    if (text.empty() && !utf8.empty())
        text = convert(utf8, CP_ACP, 0);
    return text;
}

std::string utf8(std::wstring_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

} // namespace tavorlin
