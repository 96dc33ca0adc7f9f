// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The window's events and what follows each: the part of TForm1 that no toolkit decides.

#include "form.h"
#include "paint_box_core.h"
#include "picture_generator.h"
#include "picture_parameters.h"

#include <cstdint>
#include <exception>

namespace tavorlin {

class FrontEnd;
class RandomSource;

// A front-end derives its TForm1 from this and from FrontEnd, builds the
// controls of form.h, calls FormCreate once they exist, and then passes on
// its toolkit's events. Every event runs to its end; what fails in it is
// shown in the error box, and the window goes on.
class FormCore {
public:
    FormCore(FrontEnd& frontEnd, RandomSource& rng);
    virtual ~FormCore() = default;
    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    // The window was created: seeds the random source from the clock and
    // makes the first, never seen, picture.
    void FormCreate();
    // One generation from the controls' current texts; what fails in it
    // goes to the caller.
    void Button1Click();

    // The events.
    void buttonClicked();
    // An item of the group was chosen, by the pointer or an arrow key; only
    // another item than the selected one draws.
    void itemChosen(int item);
    // A field's up or down button, or its arrow key; -1 or +1.
    void fieldStepped(int field, int direction);
    // A field lost the focus.
    void fieldLeft(int field);
    void enterPressed(form::Focus focus);
    // A paint request of the paint box for `clip`, in its own pixels: a new
    // picture, shown only inside the clip.
    void paintRequested(const Region& clip);
    // The paint request is over and its pixels are on screen; what failed in
    // it is shown now.
    void paintEnded();

    // What a generation started now would use.
    PictureParameters readParameters() const;
    int selectedItem() const { return selectedItem_; }
    const PictureGenerator& picture() const { return picture_; }
    // What the paint box shows, pixel for pixel.
    const PixelImage& shownImage() const { return paintBox_.image(); }
    // Generations started since the window was created, FormCreate's included.
    int generationCount() const { return generations_; }

protected:
    // The picture logic's part of a generation.
    virtual void generate(const PictureParameters& params);

private:
    // Runs an event's handler; what it throws is shown.
    template <typename Handler>
    void handle(Handler&& handler);
    void showError(std::exception_ptr error);

    FrontEnd& frontEnd_;
    RandomSource& rng_;
    PictureGenerator picture_;
    PaintBoxCore paintBox_;
    int selectedItem_ = form::Radiogroup1.selected;
    int generations_ = 0;
    // A failed paint request's error, to be shown when the request is over.
    std::exception_ptr paintError_;
    // Closing the error box repaints, which would fail again: a paint's
    // failure is shown once until a generation succeeds.
    bool paintErrorShown_ = false;
};

} // namespace tavorlin
