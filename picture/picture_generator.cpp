// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// One generation: cutting the picture into rectangles and redrawing them after each cut.

#include "picture_generator.h"

#include "colour_schemes.h"
#include "drawing_surface.h"
#include "presentation.h"
#include "random_source.h"
#include "vector_clones.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace tavorlin {

namespace {

// The rules of a cut in integers, exact for MaxAspect 4 and AreaFactor 5 (the
// floating-point forms divide only by powers of two or compare an integer
// with a quotient that cannot round across one): a vertical cut fits when
// h <= 2 w and w <= 8 h, a horizontal one when w <= 2 h and h <= 8 w.
int cutCode(std::int32_t width, std::int32_t height)
{
    const int vertical = height <= 2 * width && width <= 8 * height;
    const int horizontal = width <= 2 * height && height <= 8 * width;
    return vertical + 2 * horizontal - 1;
}

// How many of `values` have 5 v > bound.
TAVORLIN_VECTOR_FUNCTION(std::int32_t, countAbove,
                         (const std::array<std::int32_t, KeptSlots>& values, std::int32_t bound),
                         (values, bound))
{
    std::int32_t count = 0;
    for (const std::int32_t value : values)
        count += 5 * value > bound;
    return count;
}

std::int32_t countBlockAbove(const std::int32_t* values, std::int32_t bound)
{
    std::int32_t count = 0;
    for (std::size_t i = 0; i < CountBlock; ++i)
        count += 5 * values[i] > bound;
    return count;
}

// The largest of `values`, in a loop the vector unit takes.
std::int32_t largestOf(const std::array<std::int32_t, KeptSlots>& values)
{
    std::int32_t largest = 0;
    for (const std::int32_t value : values)
        largest = std::max(largest, value);
    return largest;
}

} // namespace

// Cuts a picture into rectangles one random cut at a time, colours them and hands the finished
// picture to the surface. Button1Click stores the parameters, has InitPicture reset the counters
// and the bitmap, puts the whole picture into slot 0 with AddRect, then repeatedly chooses a
// rectangle and a position for SplitRect. AddRect and SplitRect both end in drawrects, which calls
// present once RectCount has reached MaxCount. Cuts and colours draw from the same rng_, so the
// order of the draws is part of the result. rng_ is a reference and must outlive the generator.
PictureGenerator::PictureGenerator(RandomSource& rng) : rng_(rng) {}

bool PictureGenerator::InitPicture()
{
    const int width = params_.width;
    const int height = params_.height;
    if (width < 1 || height < 1 || std::int64_t{width} * height > MaxPictureArea)
        return false;
    if (!picture_.resize(width, height, paintEveryRedraw_))
        return false;
    // Covering the fresh bitmap is never seen: the rectangles of the
    // generation tile it before anything is presented.
    if (paintEveryRedraw_)
        picture_.drawRectangle(0, 0, width, height);

    RectCount = 0;
    areas_.fill(0);
    cuttableAreas_.fill(0);
    cutCodes_.fill(-1);
    largest_ = 0;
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

    Rects.resize(static_cast<std::size_t>(MaxCount));
    RectCount = 0;
    AddRect("1", 0, 0, picture_.width(), picture_.height());

    while (RectCount < MaxCount) {
        const std::int32_t largest = largest_;

        // The candidates are the rectangles, in list order, with a shape that
        // takes a cut and enough area beside the largest, 5 a > 2 M; each one's
        // code (0: only a vertical cut fits, 1: only a horizontal one, 2: both)
        // is kept with its shape. The list itself is never written out: its
        // length is a count, and the entry drawn is found by counting.
        const std::int32_t bound = 2 * largest;
        const std::int32_t candidateCount = countAbove(cuttableAreas_, bound);
        if (candidateCount == 0)
            break;

        std::size_t index = 0;
        std::int32_t left = rng_.random(candidateCount);
        for (;; index += CountBlock) {
            const std::int32_t inBlock = countBlockAbove(&cuttableAreas_[index], bound);
            if (left < inBlock)
                break;
            left -= inBlock;
        }
        for (;; ++index) {
            left -= 5 * cuttableAreas_[index] > bound;
            if (left < 0)
                break;
        }
        int code = cutCodes_[index];
        if (code == 2)
            code = rng_.random(2);

        const TIdRect& r = Rects[index];
        // `along` is the side the cut divides, `other` the one it keeps.
        const std::int32_t along = code == 0 ? r.Width : r.Height;
        const std::int32_t other = code == 0 ? r.Height : r.Width;
        const double a = along;
        const double o = other;
        const auto trunc = [](double value) { return static_cast<std::int32_t>(value); };
        const std::int32_t lo = std::max(std::max(trunc(o / MaxAspect), trunc(a - o * MaxAspect)),
                                         trunc(largest / (o * AreaFactor)));
        const std::int32_t hi =
            std::min(std::min(trunc(o * MaxAspect), trunc(a - o / MaxAspect)), trunc(a / 2));
        const std::int32_t origin = code == 0 ? r.Left : r.Top;
        const std::int32_t pos = rng_.random(hi - lo) + lo + origin;
        if (hi >= lo)
            SplitRect(code == 0 ? 'V' : 'H', static_cast<int>(index), pos);
    }
}

void PictureGenerator::keep(int slot, const TIdRect& r)
{
    const auto at = static_cast<std::size_t>(slot);
    const int code = cutCode(r.Width, r.Height);
    areas_[at] = r.Area;
    cuttableAreas_[at] = code < 0 ? 0 : r.Area;
    cutCodes_[at] = static_cast<std::int8_t>(code);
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
    keep(RectCount, r);
    largest_ = std::max(largest_, r.Area);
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

void PictureGenerator::SplitRect(char kind, int index, std::int32_t pos)
{
    // The pieces are made in place, so that nothing of this call is left to
    // destroy when the redraw runs (no cleanup around it, which in the page
    // takes a detour through the script).
    TIdRect& first = Rects[static_cast<std::size_t>(index)];
    TIdRect& second = Rects[static_cast<std::size_t>(RectCount)];
    second = first;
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
    // Both pieces are smaller than the rectangle cut, so the largest area
    // changes only when that was the largest.
    const bool cutLargest = first.Area == largest_;
    first.Area = first.Width * first.Height;
    second.Area = second.Width * second.Height;
    keep(index, first);
    keep(RectCount, second);
    if (cutLargest)
        largest_ = largestOf(areas_);
    ++RectCount;
    drawrects();
}

void PictureGenerator::drawrects()
{
    // Only the redraw that completes the list is ever seen, so the others
    // only advance the source as their colours would, and leave the brush
    // with the last one.
    const bool complete = RectCount == MaxCount;
    if (!complete && !paintEveryRedraw_) {
        if (RectCount > 0) {
            skipColours(params_.scheme, params_.whiteShare, RectCount - 1, rng_);
            picture_.setBrushColour(rectColour(params_.scheme, params_.whiteShare, RectCount - 1, rng_));
        }
        return;
    }
    tiles_.clear();
    for (std::int32_t i = 0; i < RectCount; ++i) {
        const Colour colour = rectColour(params_.scheme, params_.whiteShare, i, rng_);
        picture_.setBrushColour(colour);
        const TIdRect& r = Rects[static_cast<std::size_t>(i)];
        if (paintEveryRedraw_)
            picture_.drawRectangle(r.Left, r.Top, r.Right, r.Bottom);
        else
            tiles_.push_back({r.Left, r.Top, r.Right, r.Bottom, colour});
    }
    if (!paintEveryRedraw_)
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
    bitmap.compose(picture_, surface_->surfaceSize());
    surface_->drawBitmap(bitmap);
}

} // namespace tavorlin
