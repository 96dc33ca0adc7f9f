// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "drawing_surface.h"
#include "presentation.h"
#include "region.h"

#include <exception>
#include <functional>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tavorlin {

// The visible drawing surface: a child window that keeps the bitmap it shows.
// Every WM_PAINT is a paint request: it first asks for a new picture, which
// lands only inside the update region, then shows the bitmap through it.
class PaintBox : public DrawingSurface {
public:
    // The handler runs one generation and hands back what failed in it and
    // is to be shown, or nullptr.
    using PaintHandler = std::function<std::exception_ptr()>;

    PaintBox(HWND parent, int id);
    PaintBox(const PaintBox&) = delete;
    PaintBox& operator=(const PaintBox&) = delete;

    HWND handle() const { return window_; }
    void setPaintHandler(PaintHandler handler) { paintHandler_ = std::move(handler); }

    Size surfaceSize() const override;
    PresentationBitmap* presentationTarget() override;
    void drawBitmap(const PresentationBitmap& bitmap) override;

    // What the paint box shows, pixel for pixel.
    const PixelImage& image() const { return shown_.image(); }

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void show(HDC dc) const;

    HWND window_ = nullptr;
    PaintHandler paintHandler_;
    PresentationBitmap shown_;
    const Region* paintClip_ = nullptr;
};

} // namespace tavorlin
