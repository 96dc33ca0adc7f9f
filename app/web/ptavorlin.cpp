// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's program: its main window, which the page's events drive once main has returned.
// ptavorlin keeps the name the program was designed with; docs/design.md has the glossary.

#include "utavorlin.h"

int main()
{
    // The runtime stays after main returns, and so does the window, for as
    // long as the page is open.
    static tavorlin::web::TForm1 window;
}
