// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Every value a field accepts shows whole in its edit: measured with the
// edit's own font against the rectangle the edit draws its text in.

#include "form.h"
#include "utavorlin.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

namespace form = tavorlin::form;

struct Measured {
    std::wstring text;
    int width = 0;
};

class FieldFit : public testing::TestWithParam<int> {
protected:
    void SetUp() override { window.show(); }

    Measured measure(HWND edit, const std::wstring& text) const
    {
        HDC dc = GetDC(edit);
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        SelectObject(dc, old);
        ReleaseDC(edit, dc);
        return {text, size.cx};
    }

    // The widest text of the field's range as its font draws it, which need
    // not be the one with the most digits.
    Measured widest(HWND edit, const form::SpinEntry& entry) const
    {
        Measured result;
        for (int value = entry.minimum; value <= entry.maximum; ++value) {
            const Measured m = measure(edit, std::to_wstring(value));
            if (m.width > result.width)
                result = m;
        }
        return result;
    }

    tavorlin::win32::TForm1 window;
};

TEST_P(FieldFit, WidestAndStartValueShowWhole)
{
    const form::SpinEntry& entry = *form::Spins[GetParam()];
    HWND edit = window.field(GetParam())->edit();
    RECT text{};
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&text));
    const int room = text.right - text.left;
    for (const Measured& m : {widest(edit, entry), measure(edit, std::to_wstring(entry.value))}) {
        std::printf("%s  %-5ls %3d px  in %3d px (edit text from %ld to %ld)\n", entry.name, m.text.c_str(),
                    m.width, room, text.left, text.right);
        EXPECT_LE(m.width, room) << entry.name << " cuts " << m.width << " px of text to " << room;

        // With the caret after the last digit the edit has scrolled as far as
        // it will: the first digit still stands at the left of the text
        // rectangle and the end inside it.
        SetWindowTextW(edit, m.text.c_str());
        SetFocus(edit);
        const auto end = static_cast<WPARAM>(m.text.size());
        SendMessageW(edit, EM_SETSEL, end, end);
        const LRESULT first = SendMessageW(edit, EM_POSFROMCHAR, 0, 0);
        const LRESULT last = SendMessageW(edit, EM_POSFROMCHAR, end - 1, 0);
        const int lastWidth = measure(edit, m.text.substr(m.text.size() - 1)).width;
        EXPECT_EQ(static_cast<short>(LOWORD(first)), text.left) << entry.name << " scrolled its text";
        EXPECT_LE(static_cast<short>(LOWORD(last)) + lastWidth, text.right) << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Window, FieldFit, testing::Range(0, form::FieldCount),
                         [](const auto& row) { return std::string(form::Spins[row.param]->name); });

} // namespace
