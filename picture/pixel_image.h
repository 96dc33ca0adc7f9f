// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The 32-bit image that both windows show in place.

#include "rect.h"
#include "size.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>

namespace tavorlin {

// One opaque pixel in the byte order the platform shows without converting:
// natively 0xffRRGGBB, the bytes B, G, R, A of Qt's Format_RGB32 and of a
// 32-bit DIB; in the page 0xffBBGGRR, the bytes R, G, B, A of a canvas's
// ImageData. Only the order differs: pixels are made and read through
// pixelOf() and pixelRed(), pixelGreen(), pixelBlue() (below).
using Pixel = std::uint32_t;

// A plain fill loop, which the compiler vectorises; on x86-64 also for AVX2,
// taken where the processor has it.
void fillPixelsLoop(Pixel* first, std::size_t count, Pixel value);

// Fills rows, the floor of a picture's time. Where wchar_t is a 32-bit unit,
// the C library's wmemset is a fill tuned for every processor it runs on,
// short rows included. Elsewhere, and in WebAssembly, whose C library fills
// one unit at a time, a plain loop does; but a value of four equal bytes
// (white) is there the engine's own block fill (bulk memory), several times
// faster than the loop's vector stores in some engines.
inline void fillPixels(Pixel* first, std::size_t count, Pixel value)
{
#if defined(__wasm__)
#if defined(__wasm_bulk_memory__)
    if ((value & 0xffu) * 0x01010101u == value) {
        std::memset(first, static_cast<int>(value & 0xffu), count * sizeof(Pixel));
        return;
    }
#endif
    std::fill_n(first, count, value);
#else
    if constexpr (sizeof(wchar_t) == sizeof(Pixel)) {
        std::wmemset(reinterpret_cast<wchar_t*>(first), static_cast<wchar_t>(value), count);
    } else {
        fillPixelsLoop(first, count, value);
    }
#endif
}

// A 32-bit image: rows top-down, each a Pixel, rows back to back without
// padding. That is the memory of a Format_RGB32 image in Qt, of a top-down
// 32-bit DIB on Windows and of a canvas's ImageData in the page, so each
// window shows it in place. An image with no pixels, or one that could not
// be allocated, is null and has the size 0 x 0.
class PixelImage {
public:
    PixelImage() = default;
    // The pixels are not initialised.
    explicit PixelImage(Size size);
    PixelImage(int width, int height) : PixelImage(Size{width, height}) {}

    PixelImage(const PixelImage& other);
    PixelImage& operator=(const PixelImage& other);
    PixelImage(PixelImage&& other) noexcept;
    PixelImage& operator=(PixelImage&& other) noexcept;
    ~PixelImage() = default;

    bool isNull() const { return !pixels_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return Size{width_, height_}; }
    Rect rect() const { return Rect{0, 0, width_, height_}; }
    // Pixels from one row to the next; the same as the width.
    std::ptrdiff_t stride() const { return width_; }
    std::ptrdiff_t bytesPerLine() const { return stride() * static_cast<std::ptrdiff_t>(sizeof(Pixel)); }

    Pixel* bits() { return pixels_.get(); }
    const Pixel* bits() const { return pixels_.get(); }
    const Pixel* constBits() const { return pixels_.get(); }
    Pixel* row(int y) { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * stride(); }
    const Pixel* row(int y) const { return pixels_.get() + static_cast<std::ptrdiff_t>(y) * stride(); }

    Pixel pixel(int x, int y) const { return row(y)[x]; }
    void setPixel(int x, int y, Pixel value) { row(y)[x] = value; }
    void fill(Pixel value) { fillPixels(bits(), pixelCount(), value); }

    // Same size and the same pixels; null images are equal.
    friend bool operator==(const PixelImage& a, const PixelImage& b);

private:
    std::size_t pixelCount() const
    {
        return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    }

    std::unique_ptr<Pixel[]> pixels_;
    int width_ = 0;
    int height_ = 0;
};

// The byte order of a Pixel.
#if defined(__EMSCRIPTEN__)
inline constexpr int PixelRedShift = 0;
inline constexpr int PixelBlueShift = 16;
#else
inline constexpr int PixelRedShift = 16;
inline constexpr int PixelBlueShift = 0;
#endif

constexpr Pixel pixelOf(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    return 0xff000000u | (red << PixelRedShift) | (green << 8) | (blue << PixelBlueShift);
}
constexpr std::uint32_t pixelRed(Pixel p) { return (p >> PixelRedShift) & 0xffu; }
constexpr std::uint32_t pixelGreen(Pixel p) { return (p >> 8) & 0xffu; }
constexpr std::uint32_t pixelBlue(Pixel p) { return (p >> PixelBlueShift) & 0xffu; }

} // namespace tavorlin
