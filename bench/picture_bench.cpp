// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The picture core's speed: filling, whole generations and composing the presentation.

#include "drawing_surface.h"
#include "picture_generator.h"
#include "pixel_image.h"
#include "presentation.h"
#include "random_source.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

using tavorlin::PictureGenerator;
using tavorlin::PictureParameters;
using tavorlin::RandomSource;

// The most a picture can cost: the most rectangles on the largest bitmap.
PictureParameters largestParameters()
{
    PictureParameters p;
    p.count = 100;
    p.width = 1000;
    p.height = 1000;
    return p;
}

// (a) The floor: touching every pixel of the largest picture once.
void BM_FillLargestPicture(benchmark::State& state)
{
    tavorlin::PixelImage image(1000, 1000);
    std::uint32_t colour = 0;
    for (auto _ : state) {
        image.fill(0xff000000u | ++colour);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FillLargestPicture)->Unit(benchmark::kMicrosecond);

void runGeneration(benchmark::State& state, int count, int width, int height, bool literal)
{
    RandomSource rng(1);
    PictureGenerator gen(rng);
    gen.setPaintEveryRedraw(literal);
    PictureParameters p;
    p.count = count;
    p.width = width;
    p.height = height;
    for (auto _ : state) {
        gen.Button1Click(p);
        benchmark::DoNotOptimize(gen.offScreen().image().constBits());
    }
}

// (a') The largest generation against the floor, as one ratio: each iteration
// makes a generation and then fills the very bitmap it painted, so both
// write the same memory, and each is timed on its own. The ratio is of
// their medians, so neither a change of the machine's load between the two
// nor an iteration another process interrupts weighs on one more than on
// the other. The source runs on from picture to picture, so every
// generation cuts a new tiling and no branch can learn one.
double median(std::vector<double>& values)
{
    if (values.empty())
        return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void BM_GenerationLargestPerFill(benchmark::State& state)
{
    RandomSource rng(1);
    PictureGenerator gen(rng);
    const PictureParameters p = largestParameters();
    std::uint32_t colour = 0;
    using Clock = std::chrono::steady_clock;
    std::vector<double> generating, filling;
    const auto microseconds = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    for (auto _ : state) {
        const auto start = Clock::now();
        gen.Button1Click(p);
        // Reading the bitmap has it painted; the next generation paints
        // over all of it, so the fill changes nothing that is measured.
        auto& picture = const_cast<tavorlin::PixelImage&>(gen.offScreen().image());
        const auto generated = Clock::now();
        picture.fill(0xff000000u | ++colour);
        benchmark::DoNotOptimize(picture.constBits());
        filling.push_back(microseconds(Clock::now() - generated));
        generating.push_back(microseconds(generated - start));
    }
    const double generation = median(generating);
    const double fill = median(filling);
    state.counters["generation_us"] = generation;
    state.counters["fill_us"] = fill;
    state.counters["per_fill"] = fill > 0 ? generation / fill : 0;
}
BENCHMARK(BM_GenerationLargestPerFill)->Unit(benchmark::kMicrosecond);

// The same picture again and again, for comparison: how much faster a
// generation seems once the branches have learnt its tiling.
void BM_GenerationLargestSamePicture(benchmark::State& state)
{
    RandomSource rng(1);
    PictureGenerator gen(rng);
    const PictureParameters p = largestParameters();
    for (auto _ : state) {
        rng.seed(1);
        gen.Button1Click(p);
        benchmark::DoNotOptimize(gen.offScreen().image().constBits());
    }
}
BENCHMARK(BM_GenerationLargestSamePicture)->Unit(benchmark::kMicrosecond);

// (b) The largest generation the controls allow.
void BM_GenerationLargest(benchmark::State& state) { runGeneration(state, 100, 1000, 1000, false); }
BENCHMARK(BM_GenerationLargest)->Unit(benchmark::kMicrosecond);

// The largest generation presented in a full-HD paint box that keeps its
// bitmap, as the window's does: the tiling is painted straight into it, and
// the off-screen bitmap is never painted, since nothing reads it.
class KeptBox : public tavorlin::DrawingSurface {
public:
    tavorlin::Size surfaceSize() const override { return tavorlin::Size{1920, 1080}; }
    void drawBitmap(const tavorlin::PresentationBitmap& bitmap) override
    {
        benchmark::DoNotOptimize(bitmap.image().constBits());
    }
    tavorlin::PresentationBitmap* presentationTarget() override { return &kept_; }

private:
    tavorlin::PresentationBitmap kept_;
};

void BM_GenerationLargestPresentedFullHd(benchmark::State& state)
{
    RandomSource rng(1);
    PictureGenerator gen(rng);
    KeptBox box;
    gen.setSurface(&box);
    const PictureParameters p = largestParameters();
    for (auto _ : state)
        gen.Button1Click(p);
}
BENCHMARK(BM_GenerationLargestPresentedFullHd)->Unit(benchmark::kMicrosecond);

// (c) The default picture.
void BM_GenerationDefault(benchmark::State& state) { runGeneration(state, 40, 750, 600, false); }
BENCHMARK(BM_GenerationDefault)->Unit(benchmark::kMicrosecond);

// For comparison: painting every one of the 5,050 redrawn rectangles.
void BM_GenerationLargestPaintingEveryRedraw(benchmark::State& state)
{
    runGeneration(state, 100, 1000, 1000, true);
}
BENCHMARK(BM_GenerationLargestPaintingEveryRedraw)->Unit(benchmark::kMicrosecond);

// (d) Composing the presentation bitmap for a full-HD paint box.
void BM_ComposePresentationFullHd(benchmark::State& state)
{
    tavorlin::PixelImage picture(1000, 1000);
    picture.fill(0xff336699u);
    tavorlin::PixelImage target;
    for (auto _ : state) {
        tavorlin::composePresentation(picture, tavorlin::Size{1920, 1080}, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_ComposePresentationFullHd)->Unit(benchmark::kMicrosecond);

// The same, into the bitmap kept by the paint box: a new picture of the same
// size lands where the last one was, so the margins are not written again.
void BM_RecomposePresentationFullHd(benchmark::State& state)
{
    tavorlin::PixelImage picture(1000, 1000);
    picture.fill(0xff336699u);
    tavorlin::PresentationBitmap target;
    for (auto _ : state) {
        target.compose(picture, tavorlin::Size{1920, 1080});
        benchmark::DoNotOptimize(target.image().constBits());
    }
}
BENCHMARK(BM_RecomposePresentationFullHd)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
