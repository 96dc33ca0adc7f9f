// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The picture core's largest generation in WebAssembly, timed inside the browser for
// bench/web/page_bench.mjs.

#include "picture_generator.h"
#include "random_source.h"

#include <chrono>
#include <emscripten/bind.h>

namespace {

// Microseconds per generation of 100 rectangles on 1000 x 1000, over
// `iterations` generations: picture_bench's BM_GenerationLargest.
double largestGenerationMicroseconds(int iterations)
{
    tavorlin::RandomSource rng(1);
    tavorlin::PictureGenerator generator(rng);
    tavorlin::PictureParameters params;
    params.count = 100;
    params.width = 1000;
    params.height = 1000;
    std::uint32_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) {
        generator.Button1Click(params);
        sink += generator.offScreen().image().constBits()[i % 1000];
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    // What the pictures hold must count, or the work could be left out.
    return sink == 1 ? -1 : elapsed.count() / iterations;
}

} // namespace

EMSCRIPTEN_BINDINGS(generation_bench)
{
    emscripten::function("largestGenerationMicroseconds", &largestGenerationMicroseconds);
}
