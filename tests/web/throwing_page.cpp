// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page for the tests only: its window throws while it is built, after its
// controls are in the document and before it stands.

#include "utavorlin.h"

#include <stdexcept>

namespace {

class ThrowingPage : public TForm1 {
public:
    ThrowingPage() { throw std::runtime_error("the window could not be built"); }
};

} // namespace

int main() { static ThrowingPage page; }
