// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Either toolkit's window with picture logic that can be made to fail, its error boxes and beeps recorded.

#pragma once

#include "picture_parameters.h"

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tavorlin::test_support {

// What the failing picture logic says.
inline constexpr const char* FailureMessage = "Nicht genügend Speicher";

// Either toolkit's window, with picture logic that fails while `failing` is
// set. Its error boxes and beeps, the window's Alerts duties, are recorded
// instead of shown or sounded; so is what escapes a toolkit handler inside it.
template <typename Form>
class FailingForm : public Form {
public:
    bool failing = false;
    // Each box's title and text.
    std::vector<std::pair<std::string, std::string>> errors;
    int beeps = 0;
    // What happens while a box stands open, as its own message loop lets
    // the user or the system act; once, for the next box.
    std::function<void()> whileTheBoxIsOpen;

    void beep() override { ++beeps; }
    void showError(const std::string& title, const std::string& text) override
    {
        errors.emplace_back(title, text);
        if (const std::function<void()> act = std::exchange(whileTheBoxIsOpen, nullptr))
            act();
    }

protected:
    void generate(const PictureParameters& params) override
    {
        if (failing)
            throw std::runtime_error(FailureMessage);
        Form::generate(params);
    }
};

// What a step of the error scenario does to the window: a click on
// "Zeichnen", or a paint request of the whole paint box.
enum class ErrorAction { Click, Repaint };

struct ErrorStep {
    const char* what;
    bool failing;
    ErrorAction action;
    std::size_t boxes; // shown so far
};

// Both windows go through these steps in this order: every failing event
// shows its box and the program goes on, but a failing paint shows its box
// once, until a generation succeeds, since closing the box would repaint and
// fail again.
inline constexpr ErrorStep ErrorScenario[] = {
    {"a failing click", true, ErrorAction::Click, 1},
    {"a good click", false, ErrorAction::Click, 1},
    {"a failing paint", true, ErrorAction::Repaint, 2},
    {"the failing paint again", true, ErrorAction::Repaint, 2},
    {"and once more", true, ErrorAction::Repaint, 2},
    {"a good paint", false, ErrorAction::Repaint, 2},
    {"a failing paint after the good one", true, ErrorAction::Repaint, 3},
};

// Runs the scenario on `form`, with `act` doing a step's action the way the
// toolkit's user or system would and letting the window settle, and
// `showsTheNewPicture` telling whether the screen shows the picture just made.
// Empty when every step did what it should, else what went wrong first.
template <typename Form>
std::string errorScenarioFault(FailingForm<Form>& form, const std::function<void(ErrorAction)>& act,
                               const std::function<bool()>& showsTheNewPicture)
{
    const std::string text = std::string(FailureMessage) + ".";
    for (const ErrorStep& step : ErrorScenario) {
        form.failing = step.failing;
        const int before = form.generationCount();
        act(step.action);
        const std::string at = std::string(step.what) + ": ";
        if (form.generationCount() != before + 1)
            return at + std::to_string(form.generationCount() - before) + " generations";
        if (form.errors.size() != step.boxes)
            return at + std::to_string(form.errors.size()) + " error boxes";
        for (const auto& [title, shown] : form.errors)
            if (title != "Tavorlin-Bilder" || shown != text)
                return at + "a box \"" + title + "\": \"" + shown + "\"";
        if (!step.failing && !showsTheNewPicture())
            return at + "the new picture is not on screen";
    }
    return {};
}

// A failing click while the box of an earlier failing click still stands
// open: no second box over the first, a beep instead; once that box is
// closed, the next error has its box again. `act` clicks "Zeichnen" the way
// the toolkit's user would and lets the window settle. Empty when so, else
// what went wrong.
template <typename Form>
std::string boxOpenFault(FailingForm<Form>& form, const std::function<void()>& click)
{
    form.failing = true;
    form.errors.clear();
    form.beeps = 0;
    const int before = form.generationCount();
    form.whileTheBoxIsOpen = click;
    click();
    if (form.generationCount() != before + 2)
        return std::to_string(form.generationCount() - before) + " generations, not 2";
    if (form.errors.size() != 1)
        return std::to_string(form.errors.size()) + " boxes while one was open";
    if (form.beeps != 1)
        return std::to_string(form.beeps) + " beeps for the error while the box was open";
    click();
    if (form.errors.size() != 2)
        return "no box for an error after the box was closed";
    form.failing = false;
    return {};
}

} // namespace tavorlin::test_support
