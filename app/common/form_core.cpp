// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The window's events: what draws, what beeps, what a field shows after a step.

#include "form_core.h"

#include "form_rules.h"
#include "front_end.h"
#include "random_source.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

namespace tavorlin {

FormCore::FormCore(FrontEnd& frontEnd, RandomSource& rng)
    : frontEnd_(frontEnd), rng_(rng), picture_(rng), paintBox_(frontEnd)
{
    picture_.setSurface(&paintBox_);
}

template <typename Handler>
void FormCore::handle(Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        report(std::current_exception());
    }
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
    errorBoxOpen_ = true;
    reportError(frontEnd_, error);
    bool waits = true;
    try {
        waits = frontEnd_.showErrorWaitsForClose();
    } catch (...) {
    }
    if (waits)
        errorBoxOpen_ = false;
}

void FormCore::errorEscaped(std::exception_ptr error) noexcept { report(error); }

void FormCore::errorBoxClosed() { errorBoxOpen_ = false; }

void FormCore::FormCreate()
{
    handle([this] {
        rng_.seed(frontEnd_.clockSeed());
        Button1Click();
    });
}

PictureParameters FormCore::readParameters() const
{
    std::array<std::string, form::FieldCount> texts;
    for (int i = 0; i < form::FieldCount; ++i)
        texts[static_cast<std::size_t>(i)] = frontEnd_.fieldText(i);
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

void FormCore::buttonClicked()
{
    handle([this] { Button1Click(PictureNews::Announced); });
}

void FormCore::itemChosen(int item)
{
    if (item < 0 || item >= form::Radiogroup1.itemCount)
        return;
    handle([&] {
        frontEnd_.markSelected(item);
        if (item == selectedItem_)
            return;
        selectedItem_ = item;
        Button1Click(PictureNews::Announced);
    });
}

void FormCore::itemArrowPressed(int item, form::Arrow key)
{
    if (item < 0 || item >= form::Radiogroup1.itemCount)
        return;
    const int next = form::Radiogroup1.neighbour(item, form::itemSteps(key));
    handle([&] { frontEnd_.focusItem(next); });
    itemChosen(next);
}

void FormCore::fieldStepped(int field, int steps)
{
    if (field < 0 || field >= form::FieldCount || stepDirection(steps) == 0)
        return;
    const form::SpinEntry& entry = *form::Spins[field];
    handle([&] {
        frontEnd_.setFieldText(field, std::to_string(steppedValue(frontEnd_.fieldText(field), entry, steps)));
        // Typing right after a step replaces the value.
        frontEnd_.selectFieldText(field);
    });
}

void FormCore::fieldWheeled(int field, int parts)
{
    if (field < 0 || field >= form::FieldCount)
        return;
    if (const int step = wheel_.turned(field, parts))
        fieldStepped(field, step);
}

void FormCore::fieldValueSet(int field, long long value)
{
    if (field < 0 || field >= form::FieldCount)
        return;
    handle([&] {
        frontEnd_.setFieldText(field, std::to_string(valueSetFromOutside(value, *form::Spins[field])));
    });
}

void FormCore::fieldLeft(int field)
{
    if (field < 0 || field >= form::FieldCount)
        return;
    wheel_.fieldLeft();
    handle([&] {
        if (const std::optional<int> inRange =
                valueOnLeaving(frontEnd_.fieldText(field), *form::Spins[field]))
            frontEnd_.setFieldText(field, std::to_string(*inRange));
    });
}

void FormCore::enterPressed(form::Focus focus)
{
    switch (focus) {
    case form::Focus::Button:
    case form::Focus::Item:
        buttonClicked();
        break;
    case form::Focus::Field:
        // A field takes no Enter: its value is confirmed by leaving it.
        handle([this] { frontEnd_.beep(); });
        break;
    case form::Focus::Elsewhere:
        break;
    }
}

void FormCore::paintRequested(const Region& clip)
{
    paintBox_.paint(clip, [this] {
        try {
            Button1Click();
        } catch (...) {
            if (!paintErrorShown_) {
                paintErrorShown_ = true;
                paintError_ = std::current_exception();
            }
        }
    });
}

void FormCore::paintEnded()
{
    // Shown once the paint is over, not in the middle of it.
    if (const std::exception_ptr error = std::exchange(paintError_, nullptr))
        report(error);
}

} // namespace tavorlin
