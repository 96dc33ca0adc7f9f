// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Drives whole generations of the picture core from arbitrary bytes and checks
// what must hold for any input: the rectangles tile the picture, the names
// follow the slots, and the presentation is the paint box's size, shows the
// picture centred on white, and happens exactly when the list is complete.
//
// Input layout (little-endian):
//   0  uint8 scheme      1  uint32 seed
//   5  uint16 box width  7  uint16 box height (both taken modulo 4097)
//   9  uint8 flags: bit 0 brings each field into its range, as leaving it does
//  10  int32 for each field of the window's control table, in its order
// Missing bytes of the first ten read as 0; a field whose four bytes are not
// all there keeps its start value, so a seed stays what it was when the
// window gains a field.

#include "drawing_surface.h"
#include "form.h"
#include "picture_generator.h"
#include "presentation.h"
#include "random_source.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace tavorlin;

class CountingSurface : public DrawingSurface {
public:
    Size surfaceSize() const override { return size; }
    void drawBitmap(const PresentationBitmap& bitmap) override
    {
        ++presentations;
        shown = bitmap.image();
    }
    Size size;
    int presentations = 0;
    PixelImage shown;
};

template <typename T>
T read(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    std::uint8_t bytes[sizeof(T)] = {};
    for (std::size_t k = 0; k < sizeof(T) && at + k < size; ++k)
        bytes[k] = data[at + k];
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkTiling(const PictureGenerator& gen, int width, int height)
{
    std::vector<std::uint8_t> cover(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    std::int64_t areaSum = 0;
    for (int k = 0; k < gen.RectCount; ++k) {
        const TIdRect& r = gen.Rects[static_cast<std::size_t>(k)];
        check(r.Id == std::to_string(k + 1));
        check(r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height);
        check(r.Width == r.Right - r.Left && r.Height == r.Bottom - r.Top && r.Area == r.Width * r.Height);
        check(r.Width >= 0 && r.Height >= 0);
        areaSum += r.Area;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                check(++cover[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)] == 1);
    }
    check(areaSum == std::int64_t{width} * height);
}

void checkPresentation(const CountingSurface& surface, const PixelImage& picture)
{
    const PixelImage& shown = surface.shown;
    // A paint box with no area gets a bitmap with none.
    check(surface.size.isEmpty() ? shown.isNull() : shown.size() == surface.size);
    const int dx = (surface.size.width - picture.width()) / 2;
    const int dy = (surface.size.height - picture.height()) / 2;
    const Pixel white = 0xffffffffu;
    for (int y = 0; y < shown.height(); ++y) {
        const Pixel* const row = shown.row(y);
        const int sy = y - dy;
        const bool rowInside = sy >= 0 && sy < picture.height();
        const Pixel* const source = rowInside ? picture.row(sy) : nullptr;
        for (int x = 0; x < shown.width(); ++x) {
            const int sx = x - dx;
            check(row[x] == (rowInside && sx >= 0 && sx < picture.width() ? source[sx] : white));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PictureParameters p;
    p.scheme = read<std::uint8_t>(data, size, 0) % SchemeCount;
    const auto seed = read<std::uint32_t>(data, size, 1);
    CountingSurface surface;
    surface.size = Size{read<std::uint16_t>(data, size, 5) % 4097, read<std::uint16_t>(data, size, 7) % 4097};
    const bool inRange = read<std::uint8_t>(data, size, 9) & 1;
    std::size_t at = 10;
    for (const form::SpinEntry* field : form::Spins) {
        int value = at + sizeof(std::int32_t) <= size ? read<std::int32_t>(data, size, at) : field->value;
        if (inRange)
            value = std::clamp(value, field->minimum, field->maximum);
        p.*(field->parameter) = value;
        at += sizeof(std::int32_t);
    }

    RandomSource rng(seed);
    PictureGenerator gen(rng);
    gen.setSurface(&surface);
    gen.Button1Click(p);

    const bool madePicture =
        p.width >= 1 && p.height >= 1 && std::int64_t{p.width} * p.height <= MaxPictureArea;
    if (!madePicture) {
        check(gen.RectCount == 0 && surface.presentations == 0);
        return 0;
    }
    check(gen.MaxCount == std::clamp(p.count, CountMinimum, CountMaximum));
    check(gen.RectCount == 1 || gen.RectCount == gen.MaxCount);
    checkTiling(gen, p.width, p.height);
    check(surface.presentations == (gen.RectCount == gen.MaxCount ? 1 : 0));
    if (surface.presentations == 1)
        checkPresentation(surface, gen.offScreen().image());
    return 0;
}
