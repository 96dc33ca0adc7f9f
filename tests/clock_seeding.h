// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The check that each front-end's window seeds the random source from the clock when it is created.

#include "picture_generator.h"
#include "random_source.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavorlin::test_support {

inline std::vector<int> edges(const PictureGenerator& picture)
{
    std::vector<int> all;
    for (int i = 0; i < picture.RectCount; ++i) {
        const TIdRect& r = picture.Rects[static_cast<std::size_t>(i)];
        all.insert(all.end(), {r.Left, r.Top, r.Right, r.Bottom});
    }
    return all;
}

// Creates two windows, the process's source seeded with a known value just
// before each. A window that did not seed it would make exactly the picture a
// source with that value makes; one seeded with a constant would make the same
// picture twice. Empty when neither happened, else what did.
template <typename Form>
std::string clockSeedingFault()
{
    constexpr std::uint32_t known = 4242;
    std::vector<int> created[2];
    PictureParameters controls;
    for (auto& picture : created) {
        processRandom().seed(known);
        Form form;
        if (form.generationCount() != 1 || form.picture().RectCount != 40)
            return "the window did not make its first picture at creation";
        picture = edges(form.picture());
        controls = form.readParameters();
    }
    RandomSource unseeded(known);
    PictureGenerator reference(unseeded);
    reference.Button1Click(controls);
    for (const auto& picture : created)
        if (picture == edges(reference))
            return "a window's picture follows the seed the source had before";
    if (created[0] == created[1])
        return "two windows made the same picture";
    return {};
}

} // namespace tavorlin::test_support
