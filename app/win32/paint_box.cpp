// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The paint box as a Win32 child window: WM_PAINT's update region in, a DIB copy out.

#include "paint_box.h"

#include "form_core.h"

#include <vector>

namespace tavorlin::win32 {

namespace {

constexpr const wchar_t* ClassName = L"TPaintBox";

void registerClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    if (GetClassInfoExW(instance, ClassName, &existing))
        return;
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    // Any change of size repaints all of it: the picture is centred anew.
    cls.style = CS_HREDRAW | CS_VREDRAW;
    cls.lpfnWndProc = procedure;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // The bitmap covers every pixel: no background beneath it.
    cls.hbrBackground = nullptr;
    cls.lpszClassName = ClassName;
    RegisterClassExW(&cls);
}

// The update region, rectangle by rectangle, read before BeginPaint empties it.
Region updateRegion(HWND window)
{
    Region clip;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    if (GetUpdateRgn(window, region, FALSE) != ERROR) {
        const DWORD size = GetRegionData(region, 0, nullptr);
        std::vector<unsigned char> buffer(size);
        auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
        if (size >= sizeof(RGNDATAHEADER) && GetRegionData(region, size, data) == size) {
            const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
            for (DWORD i = 0; i < data->rdh.nCount; ++i)
                clip.add(Rect{rects[i].left, rects[i].top, rects[i].right, rects[i].bottom});
        }
    }
    DeleteObject(region);
    return clip;
}

// Copies `area` of `image` onto `dc` at the same place.
void copyTo(HDC dc, const PixelImage& image, const Region& area)
{
    // Only the rows and columns the area spans are handed over.
    const Rect span = area.boundingRect().intersected(image.rect());
    if (image.isNull() || span.isEmpty())
        return;
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    for (const Rect& rect : area) {
        HRGN part = CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
        CombineRgn(clip, clip, part, RGN_OR);
        DeleteObject(part);
    }
    const int saved = SaveDC(dc);
    ExtSelectClipRgn(dc, clip, RGN_AND);
    // A top-down 32-bit DIB has the image's own memory layout; its rows from
    // the span's top on are one of the span's height.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = image.width();
    info.bmiHeader.biHeight = -span.height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    SetDIBitsToDevice(dc, span.left, span.top, static_cast<DWORD>(span.width()),
                      static_cast<DWORD>(span.height()), span.left, 0, 0, static_cast<UINT>(span.height()),
                      image.row(span.top), &info, DIB_RGB_COLORS);
    RestoreDC(dc, saved);
    DeleteObject(clip);
}

} // namespace

PaintBox::PaintBox(HWND parent, int id, FormCore& form) : form_(form)
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    registerClass(instance, windowProc);
    window_ = CreateWindowExW(0, ClassName, nullptr, WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

Size PaintBox::size() const
{
    RECT client{};
    GetClientRect(window_, &client);
    return Size{client.right - client.left, client.bottom - client.top};
}

void PaintBox::showPixels(const PixelImage& image, const Region& area)
{
    if (!IsWindowVisible(window_))
        return;
    HDC dc = GetDC(window_);
    copyTo(dc, image, area);
    ReleaseDC(window_, dc);
}

void PaintBox::paint()
{
    const Region clip = updateRegion(window_);
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(window_, &ps);
    {
        // Whatever happens, the paint ends, or the system would ask again at once.
        struct PaintEnd {
            HWND window;
            PAINTSTRUCT& ps;
            ~PaintEnd() { EndPaint(window, &ps); }
        } end{window_, ps};
        const FormCore::Painting painting = form_.paint(clip);
        copyTo(dc, painting.shown.image(), painting.clip);
    }
    form_.paintEnded();
}

LRESULT CALLBACK PaintBox::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<PaintBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_PAINT) {
        // Nothing may cross into the system.
        try {
            self->paint();
        } catch (...) {
            self->form_.errorEscaped(std::current_exception());
        }
        return 0;
    }
    if (message == WM_ERASEBKGND)
        return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace tavorlin::win32
