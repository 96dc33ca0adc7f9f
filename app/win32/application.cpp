// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The application object of the Windows program: the error box, the beep, and UTF-8 to UTF-16 and back.

#include "application.h"

#include "form_rules.h"

namespace tavorlin::application {

namespace {

ErrorBox& errorBox()
{
    static ErrorBox box;
    return box;
}

Beep& beeper()
{
    static Beep beep;
    return beep;
}

HWND& mainWindow()
{
    static HWND window = nullptr;
    return window;
}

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

void setErrorBox(ErrorBox box) { errorBox() = std::move(box); }
void setBeep(Beep beep) { beeper() = std::move(beep); }
void setMainWindow(HWND window) { mainWindow() = window; }

void showError(const std::string& title, const std::string& text)
{
    const std::wstring heading = wide(title);
    const std::wstring message = wide(text);
    if (errorBox())
        errorBox()(heading, message);
    else
        MessageBoxW(mainWindow(), message.c_str(), heading.c_str(), MB_OK | MB_ICONERROR);
}

void report(std::exception_ptr error)
{
    // Reporting must not throw in turn: the caller is a window procedure.
    try {
        const ErrorReport box = errorReport(error);
        showError(box.title, box.text);
    } catch (...) {
        MessageBeep(MB_ICONERROR);
    }
}

void beep()
{
    if (beeper())
        beeper()();
    else
        MessageBeep(MB_OK);
}

std::wstring wide(std::string_view utf8)
{
    // The program's own texts are UTF-8; a message from elsewhere may be in
    // the system's code page.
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

} // namespace tavorlin::application
