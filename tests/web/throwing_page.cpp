// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page for the tests only: its window fails while it is built, after its
// controls are in the document and before it stands. It throws, which
// unwinds the window; with "aborts" in the page's address it aborts, which
// unwinds nothing and leaves the controls in the document.

#include "utavorlin.h"

#include <cstdlib>
#include <emscripten/val.h>
#include <stdexcept>
#include <string>

namespace {

class ThrowingPage : public tavorlin::web::TForm1 {
public:
    ThrowingPage()
    {
        const std::string address = emscripten::val::global("location")["search"].as<std::string>();
        if (address.find("aborts") != std::string::npos)
            std::abort();
        throw std::runtime_error("the window could not be built");
    }
};

} // namespace

int main() { static ThrowingPage page; }
