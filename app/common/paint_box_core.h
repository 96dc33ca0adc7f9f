// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The paint box's protocol, written once for every toolkit.

#include "drawing_surface.h"
#include "presentation.h"
#include "region.h"

namespace tavorlin {

class FrontEnd;

// The visible drawing surface as the picture logic sees it. It keeps the
// bitmap the paint box shows. A picture made outside a paint request goes on
// screen at once; inside one, it lands only within the request's clip, the
// rest keeping the old picture, and the request's own painting shows it.
class PaintBoxCore final : public DrawingSurface {
public:
    explicit PaintBoxCore(FrontEnd& frontEnd) : frontEnd_(frontEnd) {}

    // A paint request: runs `generation` with `clip` in force (none for an
    // empty clip); the kept bitmap, at the box's size, is then what the
    // request shows through the clip.
    template <typename Generation>
    void paint(const Region& clip, Generation&& generation)
    {
        if (!clip.isEmpty()) {
            const ClipInForce inForce(clip_, clip);
            generation();
        }
        fitBox();
    }

    // What the paint box shows, pixel for pixel.
    const PixelImage& image() const { return shown_.image(); }
    const PresentationBitmap& bitmap() const { return shown_; }
    // Pictures presented on the box so far: a generation that leaves the
    // count as it was presented none.
    int presentations() const { return presentations_; }

    Size surfaceSize() const override;
    PresentationBitmap* presentationTarget() override;
    void drawBitmap(const PresentationBitmap& bitmap) override;

private:
    struct ClipInForce {
        ClipInForce(const Region*& slot, const Region& clip) : slot_(slot) { slot_ = &clip; }
        ~ClipInForce() { slot_ = nullptr; }
        ClipInForce(const ClipInForce&) = delete;
        ClipInForce& operator=(const ClipInForce&) = delete;
        const Region*& slot_;
    };

    void fitBox();

    FrontEnd& frontEnd_;
    PresentationBitmap shown_;
    // The clip of the paint request under way, if any.
    const Region* clip_ = nullptr;
    int presentations_ = 0;
};

} // namespace tavorlin
