// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The window's events and what follows each: the part of TForm1 that no toolkit decides.

#include "form.h"
#include "form_rules.h"
#include "input.h"
#include "paint_box_core.h"
#include "picture_generator.h"
#include "picture_parameters.h"
#include "random_source.h"

#include <cstdint>
#include <exception>
#include <optional>

namespace tavorlin {

class FrontEnd;

// A front-end derives its TForm1 from this and from FrontEnd (front_end.h),
// builds the controls of form.h, calls FormCreate once they exist, and only
// then passes on its toolkit's events, each as it comes, on the window's
// thread. Every event runs to its end; what fails in it is shown through
// reportError, and the window goes on.
class FormCore {
public:
    // The clock that seeds the random source in FormCreate. The page reads
    // the browser's own, since the library's way to the steady clock brings
    // its failure handling (an error class, formatted output) into the script.
    using Clock = std::uint32_t (*)();
    FormCore(FrontEnd& frontEnd, RandomSource& rng, Clock clock = &clockSeed);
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

    // The one way in: every event of the window's controls, in the core's
    // terms (input.h). The core carries out what follows through the
    // front-end's duties and says what the toolkit does with its event.
    Outcome input(const Input& event);

    // What a paint request draws: the bitmap `shown`, the paint box's own
    // size, copied unscaled at the box's top-left corner through `clip`, as
    // showPixels() draws it.
    struct Painting {
        const PresentationBitmap& shown;
        Region clip;
    };
    // The one way out: a paint request of the paint box for `clip`, in its
    // own pixels, makes a new picture inside the clip and returns what the
    // front-end's own painting copies to the screen before the request ends.
    Painting paint(const Region& clip);
    // The paint request is over and its pixels are on screen; what failed in
    // it is shown now. Once after each paint, outside the toolkit's paint.
    void paintEnded();
    // Something escaped a toolkit handler of the window's: shown as every
    // error of the window is. Never throws.
    void errorEscaped(std::exception_ptr error) noexcept;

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
    void buttonClicked();
    void itemChosen(int item);
    void itemArrowPressed(int item, Key key);
    void fieldStepped(int field, int direction);
    void fieldLeft(int field);
    void tabPressed(const Target& from, bool backwards);
    Outcome keyPressed(const Input& event);
    Outcome keyInField(int field, const Input& event);
    Outcome wheelTurned(const Input& event);
    // Tells the front-end what assistive tools read as the field's value.
    void describeField(int field);

    // Runs an event's handler; what it throws is shown.
    template <typename Handler>
    void handle(Handler&& handler)
    {
        try {
            handler();
        } catch (...) {
            report(std::current_exception());
        }
    }
    // The one way the window's errors reach the user. While an error box is
    // open, a further error beeps instead of opening a second box over it:
    // the user has not yet read the first, and the box's own message loop
    // would stack them.
    void report(std::exception_ptr error) noexcept;

    FrontEnd& frontEnd_;
    RandomSource& rng_;
    Clock clock_;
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
    // The step button held down, if any.
    std::optional<Target> heldStep_;
    // Whether the user has pressed a key or the pointer in the window: only
    // a focus that follows is brought into view.
    bool userActed_ = false;
};

} // namespace tavorlin
