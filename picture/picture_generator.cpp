// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// One generation: cutting the picture into rectangles and redrawing them after each cut.

#include "picture_generator.h"

#include "colour_schemes.h"
#include "drawing_surface.h"
#include "presentation.h"
#include "random_source.h"

#include <algorithm>
#include <array>
#include <string>

namespace tavorlin {

// Cuts a picture into rectangles one random cut at a time, colours them and hands the finished
// picture to the surface. Button1Click stores the parameters, has InitPicture reset the counters
// and the bitmap, puts the whole picture into slot 0 with AddRect, then repeatedly chooses a
// rectangle and a position for SplitRect. AddRect and SplitRect both end in drawrects, which calls
// present once RectCount has reached MaxCount. Cuts and colours draw from the same rng_, so the
// order of the draws is part of the result. rng_ is a reference and must outlive the generator.
PictureGenerator::PictureGenerator(RandomSource& rng) : rng_(rng) {}

// Everything that can fail comes before the counters are reset, so after a false return the list
// and the bitmap are still those of the generation before.
bool PictureGenerator::InitPicture()
{
    const int width = params_.width;
    const int height = params_.height;
    // The product is taken in 64 bits, since two large int sides could overflow before the
    // comparison.
    if (width < 1 || height < 1 || std::int64_t{width} * height > MaxPictureArea)
        return false;
    if (!picture_.resize(width, height, paintEveryRedraw_))
        return false;
    // Covering the fresh bitmap is never seen: the rectangles of the
    // generation tile it before anything is presented.
    if (paintEveryRedraw_)
        picture_.drawRectangle(0, 0, width, height);

    RectCount = 0;
    MaxCount = std::clamp(params_.count, CountMinimum, CountMaximum);
    MaxAspect = 4.0;
    AreaFactor = 5.0;
    return true;
}

void PictureGenerator::Button1Click(const PictureParameters& params)
{
    params_ = params;
    if (!InitPicture())
        return;

    // The list gets its full length here because AddRect and SplitRect write to slots by index and
    // never grow it.
    Rects.resize(static_cast<std::size_t>(MaxCount));
    RectCount = 0;
    AddRect("1", 0, 0, picture_.width(), picture_.height());

    while (RectCount < MaxCount) {
        const std::int32_t largest = FindLargest();
        // Only rectangles above two fifths of the largest area may be cut. For 750 x 600 the
        // largest is 450000 and the bound 180000.
        const double areaBound = (2 * largest) / AreaFactor;

        // index * 10 + code; code 0: only a vertical cut fits, 1: only a
        // horizontal one, 2: both. MaxCount <= CountMaximum bounds the entries.
        std::array<std::int32_t, CountMaximum> candidates{};
        std::int32_t candidateCount = 0;
        for (std::int32_t i = 0; i < RectCount; ++i) {
            const TIdRect& r = Rects[static_cast<std::size_t>(i)];
            const double w = r.Width;
            const double h = r.Height;
            if (!(r.Area > areaBound))
                continue;
            int v = 0;
            // Tests whether halving the width leaves pieces within MaxAspect, either way round.
            // For 750 x 600, 300 <= 750 and 750 <= 4800 give v = 1; the height test below also
            // holds, so v = 3 and the entry ends in code 2.
            if ((2 * r.Height) / MaxAspect <= w && w <= 2.0 * MaxAspect * h)
                v = 1;
            if ((2 * r.Width) / MaxAspect <= h && h <= 2.0 * MaxAspect * w)
                v += 2;
            if (v > 0)
                candidates[static_cast<std::size_t>(candidateCount++)] = i * 10 + (v - 1);
        }
        // Stopping here leaves the list short of MaxCount, so drawrects never sees it complete and
        // nothing is presented.
        if (candidateCount == 0)
            break;

        const std::int32_t chosen = candidates[static_cast<std::size_t>(rng_.random(candidateCount))];
        const int index = chosen / 10;
        int code = chosen % 10;
        if (code == 2)
            code = rng_.random(2);

        const TIdRect& r = Rects[static_cast<std::size_t>(index)];
        // `along` is the side the cut divides, `other` the one it keeps.
        const std::int32_t along = code == 0 ? r.Width : r.Height;
        const std::int32_t other = code == 0 ? r.Height : r.Width;
        const double a = along;
        const double o = other;
        const auto trunc = [](double value) { return static_cast<std::int32_t>(value); };
        // lo and hi bound the size of the left or upper piece: both pieces stay within MaxAspect,
        // the first gets about a fifth of the largest area or more, and at most half the side.
        // Cutting 750 x 600 vertically gives lo = max(150, -1650, 150) = 150 and hi = min(2400,
        // 600, 375) = 375.
        const std::int32_t lo = std::max(std::max(trunc(o / MaxAspect), trunc(a - o * MaxAspect)),
                                         trunc(largest / (o * AreaFactor)));
        const std::int32_t hi =
            std::min(std::min(trunc(o * MaxAspect), trunc(a - o / MaxAspect)), trunc(a / 2));
        const std::int32_t origin = code == 0 ? r.Left : r.Top;
        // Adding the origin turns the piece's size into a picture coordinate. The draw comes
        // before the range test, so a rejected cut uses up a random number too.
        const std::int32_t pos = rng_.random(hi - lo) + lo + origin;
        if (hi >= lo)
            SplitRect(code == 0 ? 'V' : 'H', index, pos);
    }
}

void PictureGenerator::AddRect(const std::string& name, std::int32_t left, std::int32_t top,
                               std::int32_t right, std::int32_t bottom)
{
    if (RectCount >= MaxCount)
        return;
    TIdRect& r = Rects[static_cast<std::size_t>(RectCount)];
    r.Id = name;
    r.Left = left;
    r.Top = top;
    r.Right = right;
    r.Bottom = bottom;
    r.Width = right - left;
    r.Height = bottom - top;
    r.Area = r.Width * r.Height;
    ++RectCount;
    drawrects();
}

std::int32_t PictureGenerator::FindLargest(int* index) const
{
    std::int32_t largest = 0;
    for (std::int32_t i = 0; i < RectCount; ++i) {
        const std::int32_t area = Rects[static_cast<std::size_t>(i)].Area;
        if (area > largest) {
            largest = area;
            if (index)
                *index = i;
        }
    }
    return largest;
}

// The first piece keeps the slot and Id, the second goes to slot RectCount with Id RectCount + 1,
// which keeps Id equal to slot + 1. There is no check for a full list, so the caller must make
// sure that RectCount < MaxCount.
void PictureGenerator::SplitRect(char kind, int index, std::int32_t pos)
{
    TIdRect first = Rects[static_cast<std::size_t>(index)];
    TIdRect second = first;
    second.Id = std::to_string(RectCount + 1);
    if (kind == 'V') {
        first.Right = pos;
        first.Width = pos - first.Left;
        second.Left = pos;
        second.Width = second.Right - pos;
    } else {
        first.Bottom = pos;
        first.Height = pos - first.Top;
        second.Top = pos;
        second.Height = second.Bottom - pos;
    }
    first.Area = first.Width * first.Height;
    second.Area = second.Width * second.Height;
    Rects[static_cast<std::size_t>(index)] = std::move(first);
    Rects[static_cast<std::size_t>(RectCount)] = std::move(second);
    ++RectCount;
    drawrects();
}

// Each call colours the whole list anew, so 40 rectangles take 1 + 2 + ... + 40 = 820 calls of
// rectColour. Leaving out the unseen ones would shift every later cut and colour.
void PictureGenerator::drawrects()
{
    // Only the redraw that completes the list is ever seen, so the others make
    // their colour draws but leave the bitmap alone.
    const bool complete = RectCount == MaxCount;
    const bool tiled = complete && !paintEveryRedraw_;
    tiles_.clear();
    for (std::int32_t i = 0; i < RectCount; ++i) {
        const Colour colour = rectColour(params_.scheme, params_.whiteShare, i, rng_);
        picture_.setBrushColour(colour);
        const TIdRect& r = Rects[static_cast<std::size_t>(i)];
        if (paintEveryRedraw_)
            picture_.drawRectangle(r.Left, r.Top, r.Right, r.Bottom);
        else if (tiled)
            tiles_.push_back({r.Left, r.Top, r.Right, r.Bottom, colour});
    }
    if (tiled)
        picture_.paintTiling(tiles_);
    if (complete)
        present();
}

void PictureGenerator::present()
{
    if (!surface_)
        return;
    PresentationBitmap* own = surface_->presentationTarget();
    PresentationBitmap& bitmap = own ? *own : presentation_;
    bitmap.compose(picture_.image(), surface_->surfaceSize());
    surface_->drawBitmap(bitmap);
}

} // namespace tavorlin
