// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Windows program's entry: the main window and the message loop.

// ptavorlin, like the window's unit and controls, keeps the name it was designed
// with, the one its documents use; the glossary in docs/design.md lists them all.

#include "utavorlin.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

int WINAPI wWinMain(HINSTANCE /*instance*/, HINSTANCE /*previous*/, PWSTR /*commandLine*/, int /*show*/)
{
    tavorlin::win32::TForm1 Form1;
    Form1.setEndsProgram(true);
    Form1.show();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (Form1.dialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
