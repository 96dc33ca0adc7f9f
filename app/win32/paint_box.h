// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The paint box as a Win32 child window: paint requests in, pixels out.

#include "pixel_image.h"
#include "region.h"
#include "size.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tavorlin {
class FormCore;
}

namespace tavorlin::win32 {

// Every WM_PAINT is a paint request of the window's core, with the update
// region as its clip; the core answers with the picture and the clip, which
// the paint's own device context shows. What it shows and when is
// PaintBoxCore's business.
class PaintBox {
public:
    // What escapes a paint goes to `form` as well.
    PaintBox(HWND parent, int id, FormCore& form);
    PaintBox(const PaintBox&) = delete;
    PaintBox& operator=(const PaintBox&) = delete;

    HWND handle() const { return window_; }
    Size size() const;
    // Copies `area` of `image`, a picture made outside any paint request,
    // straight onto the window now; nothing while it is hidden.
    void showPixels(const PixelImage& image, const Region& area);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();

    HWND window_ = nullptr;
    FormCore& form_;
};

} // namespace tavorlin::win32
