// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The window's generation, its paint requests and its errors.

#include "form_core.h"

#include "form_rules.h"
#include "front_end.h"
#include "random_source.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tavorlin {

// Turns the fields' texts and the selected item into parameters, has picture_ draw from them onto
// paintBox_, and describes the result to the front-end. FormCreate seeds the random source before
// the first picture; a paint may ask for another. An exception from a generation run inside
// paint() is held back until paintEnded(), so a front-end calls that after paint().
FormCore::FormCore(FrontEnd& frontEnd, RandomSource& rng, Clock clock)
    : frontEnd_(frontEnd), rng_(rng), clock_(clock), picture_(rng), paintBox_(frontEnd)
{
    picture_.setSurface(&paintBox_);
}

void FormCore::report(std::exception_ptr error) noexcept
{
    if (errorBoxOpen_) {
        try {
            frontEnd_.beep();
        } catch (...) {
        }
        return;
    }
    // Set before the box shows, so an error reported while it stands open only beeps.
    errorBoxOpen_ = true;
    reportError(frontEnd_, error);
    bool waits = true;
    try {
        waits = frontEnd_.showErrorWaitsForClose();
    } catch (...) {
    }
    // False means the box still stands on return, so the flag stays set. If the call throws,
    // `waits` is still true and later errors can show.
    if (waits)
        errorBoxOpen_ = false;
}

void FormCore::errorEscaped(std::exception_ptr error) noexcept { report(error); }

void FormCore::FormCreate()
{
    handle([this] {
        rng_.seed(clock_());
        Button1Click();
    });
}

PictureParameters FormCore::readParameters() const
{
    std::array<std::string, form::FieldCount> texts;
    for (int i = 0; i < form::FieldCount; ++i)
        texts[static_cast<std::size_t>(i)] = frontEnd_.fieldText(i);
    // The views point into `texts`, which must outlive them.
    std::array<std::string_view, form::FieldCount> views;
    for (std::size_t i = 0; i < texts.size(); ++i)
        views[i] = texts[i];
    return generationParameters(views, selectedItem_);
}

void FormCore::Button1Click(PictureNews news)
{
    ++generations_;
    const PictureParameters params = readParameters();
    const int presented = paintBox_.presentations();
    generate(params);
    paintErrorShown_ = false;
    // A picture too slender to cut presents nothing: what the box shows and
    // says stays as it was.
    if (paintBox_.presentations() != presented)
        frontEnd_.describePicture(form::pictureDescription(params), news == PictureNews::Announced);
}

void FormCore::generate(const PictureParameters& params) { picture_.Button1Click(params); }

FormCore::Painting FormCore::paint(const Region& clip)
{
    paintBox_.paint(clip, [this] {
        try {
            Button1Click();
        } catch (...) {
            // Only the first failure is kept until a generation succeeds: three failing paints in
            // a row report one error.
            if (!paintErrorShown_) {
                paintErrorShown_ = true;
                paintError_ = std::current_exception();
            }
        }
    });
    return {paintBox_.bitmap(), clip};
}

// Emptied before reporting, so a paint ending while the box is open does not report it twice.
void FormCore::paintEnded()
{
    // Shown once the paint is over, not in the middle of it.
    if (const std::exception_ptr error = std::exchange(paintError_, nullptr))
        report(error);
}

} // namespace tavorlin
