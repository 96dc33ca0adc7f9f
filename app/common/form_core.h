// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The window's events and what follows each: the part of TForm1 that no toolkit decides.

#include "form.h"
#include "form_rules.h"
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
    // Whether a picture is announced as well as described when it is
    // presented (FrontEnd::describePicture): one the user asked for is.
    enum class PictureNews { Quiet, Announced };
    // The window's handler of the button, the group and the paint box: one
    // generation from the controls' current texts and the selected item;
    // what fails in it goes to the caller. The generation itself is
    // PictureGenerator::Button1Click, which this reads the controls for.
    // A picture presented is described to the front-end.
    void Button1Click(PictureNews news = PictureNews::Quiet);

    // The button was clicked (or pressed by the keyboard's own means).
    void buttonClicked();
    // An item of the group was chosen, by the pointer or an arrow key; only
    // another item than the selected one draws. An index out of range is
    // ignored.
    void itemChosen(int item);
    // A field's up or down button or arrow key asked for `steps` steps: the
    // sign counts, never the size, and no step changes nothing.
    void fieldStepped(int field, int steps);
    // The wheel turned by `parts` of a notch (form::WheelNotch; away from
    // the user positive) over the field that has the focus; at a whole notch
    // the field steps (see WheelTurns).
    void fieldWheeled(int field, int parts);
    // An assistive tool set a field's value: the field shows it as if typed
    // and left, in range. Nothing is drawn.
    void fieldValueSet(int field, long long value);
    // A field lost the focus.
    void fieldLeft(int field);
    // An arrow key on an item of the group: the focus and the selection move
    // to the neighbour the table names, and a new picture follows.
    void itemArrowPressed(int item, form::Arrow key);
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
    // Something escaped a toolkit handler of the window's: shown as every
    // error of the window is. Never throws.
    void errorEscaped(std::exception_ptr error) noexcept;
    // The error box was closed, where showError returns before that.
    void errorBoxClosed();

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
    // The one way the window's errors reach the user. While an error box is
    // open, a further error beeps instead of opening a second box over it:
    // the user has not yet read the first, and the box's own message loop
    // would stack them.
    void report(std::exception_ptr error) noexcept;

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
    bool errorBoxOpen_ = false;
    WheelTurns wheel_;
};

} // namespace tavorlin
