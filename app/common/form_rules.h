// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form.h"
#include "picture_generator.h"
#include "picture_parameters.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace tavorlin {

class DrawingSurface;
class RandomSource;

// A spin edit's value: the integer in its text (blanks around it allowed, a
// sign allowed, 32 bits), or the field's minimum when the text is no integer.
int spinValue(std::string_view text, const form::SpinEntry& spin);
// `value` brought into the field's range.
int clampedValue(long long value, const form::SpinEntry& spin);
// The value one step up (+1) or down (-1) from the text's, kept in range.
int steppedValue(std::string_view text, const form::SpinEntry& spin, int step);
// The value the field shows after losing the focus, when its text must change:
// an integer out of range comes back into range; any other text stays.
std::optional<int> valueOnLeaving(std::string_view text, const form::SpinEntry& spin);

// What a generation reads: the four fields' texts and the selected scheme.
// Every value is used as read; the picture logic clamps the count.
PictureParameters generationParameters(std::string_view count, std::string_view width,
                                       std::string_view height, std::string_view whiteShare, int scheme);

// The error box's text: the message, with "." appended when its last
// character sorts after "." (UTF-8: every character beyond ASCII does).
std::string errorBoxText(std::string_view message);
// What an error says: an exception's own message, or a plain German line.
std::string errorMessage(std::exception_ptr error);

// The window's part that no toolkit decides: the picture logic and the
// events' handlers. A front-end derives its TForm1 from it, builds the
// controls of form.h, and tells it what the fields hold.
class FormCore {
public:
    explicit FormCore(RandomSource& rng);
    virtual ~FormCore() = default;
    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    // Seeds the random source from the clock and makes the first, never
    // seen, picture.
    void FormCreate();
    // One generation from the controls' current texts.
    void Button1Click();
    // A paint request's generation. What fails comes back to be shown, but
    // only once until a generation succeeds again (closing the box repaints,
    // which would fail again); otherwise nullptr.
    std::exception_ptr paintGeneration();

    // What a generation started now would use.
    PictureParameters readParameters() const;

    const PictureGenerator& picture() const { return picture_; }
    // Generations started since the window was created, FormCreate's included.
    int generationCount() const { return generations_; }

protected:
    // Where a completed picture is shown.
    void setSurface(DrawingSurface* surface) { picture_.setSurface(surface); }

    // The picture logic's part of a generation.
    virtual void generate(const PictureParameters& params);
    // The seed at creation; the front-end reads the platform's clock.
    virtual std::uint32_t clockSeed() const;

    // The text in a field of form::Spins, and the selected item of the group.
    virtual std::string spinText(const form::SpinEntry& spin) const = 0;
    virtual int selectedScheme() const = 0;

private:
    RandomSource& rng_;
    PictureGenerator picture_;
    int generations_ = 0;
    bool paintErrorShown_ = false;
};

} // namespace tavorlin
