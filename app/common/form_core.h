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

// A front-end derives its TForm1 from this and from FrontEnd (front_end.h,
// which also says which paint requests it makes), builds the controls of
// form.h, calls FormCreate once they exist, and only then passes on its
// toolkit's events, each as it comes, on the window's thread. Every event
// runs to its end; what fails in it is shown through reportError, and the
// window goes on.
class FormCore {
public:
    FormCore(FrontEnd& frontEnd, RandomSource& rng);
    virtual ~FormCore() = default;
    FormCore(const FormCore&) = delete;
    FormCore& operator=(const FormCore&) = delete;

    // The window was created: seeds the random source from the clock and
    // makes the first, never seen, picture. Once, before any event.
    void FormCreate();
    // The window's handler of the button, the group and the paint box: one
    // generation from the controls' current texts and the selected item;
    // what fails in it goes to the caller. The generation itself is
    // PictureGenerator::Button1Click, which this reads the controls for.
    void Button1Click();

    // The button was clicked (or pressed by the keyboard's own means).
    void buttonClicked();
    // An item of the group was chosen, by the pointer or an arrow key; only
    // another item than the selected one draws. An index out of range is
    // ignored.
    void itemChosen(int item);
    // A field's up or down button, arrow key or (where the toolkit steps by
    // it) wheel asked for `steps` steps: the sign counts, never the size, and
    // no step changes nothing.
    void fieldStepped(int field, int steps);
    // A field lost the focus.
    void fieldLeft(int field);
    // Enter (either key) was pressed, wherever the focus is in the window;
    // `focus` says where. The front-end lets no control act on Enter itself.
    void enterPressed(form::Focus focus);
    // A paint request of the paint box for `clip`, in its own pixels: a new
    // picture, shown only inside the clip.
    void paintRequested(const Region& clip);
    // The paint request is over and its pixels are on screen; what failed in
    // it is shown now. Once after each paintRequested, outside the toolkit's
    // paint.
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
