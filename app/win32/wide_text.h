// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The program's UTF-8 texts as the system's UTF-16 ones, and back.

#include <string>
#include <string_view>

namespace tavorlin {

// A message from elsewhere that is no UTF-8 is read in the system's code page.
std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

} // namespace tavorlin
