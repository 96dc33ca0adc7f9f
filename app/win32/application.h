// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The application object of the Windows program: error box and beep.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The application object's part of the Windows program: its title, the error
// box that reports what escaped an event handler, and the beep for a refused
// key.
namespace tavorlin::application {

// Shows one error: heading and text. The default is the system's modal box
// with the error icon and one OK button, owned by the main window.
using ErrorBox = std::function<void(const std::wstring& title, const std::wstring& text)>;
// An empty function brings the default back.
void setErrorBox(ErrorBox box);
using Beep = std::function<void()>;
void setBeep(Beep beep);

// The window error boxes belong to.
void setMainWindow(HWND window);

// Shows an error box: the seam's, or the system's.
void showError(const std::string& title, const std::string& text);
// Shows what escaped a handler as the window's events show theirs; then the
// program goes on.
void report(std::exception_ptr error);
void beep();

// Runs a handler; nothing it throws gets past.
template <typename Handler>
void guarded(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        report(std::current_exception());
    }
}

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

} // namespace tavorlin::application
