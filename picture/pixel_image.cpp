// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Allocating, copying and comparing pixel images.

#include "pixel_image.h"

#include "vector_clones.h"

#include <cstring>
#include <limits>
#include <new>

namespace tavorlin {

namespace {

TAVORLIN_VECTOR_FUNCTION(void, fillWide, (Pixel * first, std::size_t count, Pixel value),
                         (first, count, value))
{
    for (std::size_t i = 0; i < count; ++i)
        first[i] = value;
}

} // namespace

void fillPixelsLoop(Pixel* first, std::size_t count, Pixel value) { fillWide(first, count, value); }

PixelImage::PixelImage(Size size)
{
    // The members keep their defaults, so an empty size yields the null image, 0 x 0.
    if (size.isEmpty())
        return;
    // Widened before multiplying: 65536 x 65536 is 2^32 pixels, which a 32-bit int cannot hold.
    const auto count = static_cast<std::uint64_t>(size.width) * static_cast<std::uint64_t>(size.height);
    // Keeps the byte count within ptrdiff_t; where that has 32 bits, the limit is 536870911
    // pixels.
    if (count > static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(Pixel))
        return;
    // Left uninitialised: whoever makes an image writes all of it anyway.
    pixels_.reset(new (std::nothrow) Pixel[static_cast<std::size_t>(count)]);
    if (!pixels_)
        return;
    // Set only once the pixels exist, so a failed allocation still reports 0 x 0.
    width_ = size.width;
    height_ = size.height;
}

PixelImage::PixelImage(const PixelImage& other) : PixelImage(other.size())
{
    // Null when `other` is, or when memory ran out.
    if (!isNull())
        std::memcpy(bits(), other.bits(), pixelCount() * sizeof(Pixel));
}

PixelImage& PixelImage::operator=(const PixelImage& other)
{
    if (this != &other) {
        // If this copy cannot be allocated, the target ends up null and loses its old pixels.
        PixelImage copy(other);
        *this = std::move(copy);
    }
    return *this;
}

PixelImage::PixelImage(PixelImage&& other) noexcept
    : pixels_(std::move(other.pixels_)), width_(other.width_), height_(other.height_)
{
    other.width_ = other.height_ = 0;
}

PixelImage& PixelImage::operator=(PixelImage&& other) noexcept
{
    // Otherwise a self-move would keep the pixels but zero their size.
    if (this == &other)
        return *this;
    pixels_ = std::move(other.pixels_);
    width_ = other.width_;
    height_ = other.height_;
    other.width_ = other.height_ = 0;
    return *this;
}

bool operator==(const PixelImage& a, const PixelImage& b)
{
    if (a.size() != b.size())
        return false;
    // Sizes match here, so if `a` is non-null, `b` is too.
    return a.isNull() || std::memcmp(a.bits(), b.bits(), a.pixelCount() * sizeof(Pixel)) == 0;
}

} // namespace tavorlin
