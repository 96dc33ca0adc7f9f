// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The generator: the rectangle list, the random cuts and the redraws.

#include "id_rect.h"
#include "off_screen_picture.h"
#include "picture_parameters.h"
#include "presentation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace tavorlin {

class DrawingSurface;
class RandomSource;

// The bounds the requested count is clamped to; the generator's MaxCount is
// the count after clamping, the number of rectangles a picture is cut into.
constexpr int CountMinimum = 5;
constexpr int CountMaximum = 100;
// Far beyond what the controls allow (1000 x 1000), yet it bounds the bitmap
// at 64 MiB and keeps 2 * area a 32-bit integer.
constexpr std::int64_t MaxPictureArea = std::int64_t{4096} * 4096;
// So 5 * area, which the choice of cuts compares, is one too.
static_assert(5 * MaxPictureArea < std::int64_t{1} << 31);
// The choice of cuts counts candidates in blocks of this many slots.
constexpr std::size_t CountBlock = 8;
constexpr std::size_t KeptSlots = (CountMaximum + CountBlock - 1) / CountBlock * CountBlock;

// The picture logic of the main window: the rectangle list, the partition by
// random cuts, the colours and the off-screen picture with its presentation.
class PictureGenerator {
public:
    explicit PictureGenerator(RandomSource& rng);

    // Where a completed picture is presented; nullptr presents nothing.
    void setSurface(DrawingSurface* surface) { surface_ = surface; }

    // Paint every redraw on the off-screen picture, not only the one that is
    // presented. The pixels seen and the random draws are the same either
    // way; this exists to prove it and to measure the difference.
    void setPaintEveryRedraw(bool on) { paintEveryRedraw_ = on; }

    // One generation: a new partition, coloured, drawn and, when complete,
    // presented on the surface. It keeps the name of the window's handler
    // that runs it (FormCore::Button1Click, which reads the parameters from
    // the controls); this one is the generation itself.
    void Button1Click(const PictureParameters& params);

    // Preparation of a generation; false when the size makes no picture.
    bool InitPicture();

    void AddRect(const std::string& name, std::int32_t left, std::int32_t top, std::int32_t right,
                 std::int32_t bottom);
    // The largest area in use; `index` gets the first slot that has it
    // (untouched on an empty list).
    std::int32_t FindLargest(int* index = nullptr) const;
    // kind 'V' cuts at x = pos, 'H' at y = pos.
    void SplitRect(char kind, int index, std::int32_t pos);
    void drawrects();

    const OffScreenPicture& offScreen() const { return picture_; }
    const PictureParameters& parameters() const { return params_; }
    void setParameters(const PictureParameters& params) { params_ = params; }

    std::vector<TIdRect> Rects;
    std::int32_t MaxCount = 0;
    std::int32_t RectCount = 0;
    double MaxAspect = 4.0;
    double AreaFactor = 5.0;

private:
    // Keeps the area and cuts of `r`, the record of `slot`.
    void keep(int slot, const TIdRect& r);
    void present();

    RandomSource& rng_;
    DrawingSurface* surface_ = nullptr;
    PictureParameters params_;
    OffScreenPicture picture_;
    PresentationBitmap presentation_;
    std::vector<Tile> tiles_;
    // For the choice of cuts, which scans them in every pass, AddRect and
    // SplitRect keep each slot's area, its area again where a cut fits it (0
    // where none does), and its cut code (-1 where none fits, else the code a
    // candidate has), and the largest area. Slots not in use hold area 0.
    std::array<std::int32_t, KeptSlots> areas_{};
    std::array<std::int32_t, KeptSlots> cuttableAreas_{};
    std::array<std::int8_t, KeptSlots> cutCodes_{};
    std::int32_t largest_ = 0;
    bool paintEveryRedraw_ = false;
};

} // namespace tavorlin
