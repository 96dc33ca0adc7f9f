// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The contract between the shared window and a toolkit: what a front-end must do, when, and what never.

#include "pixel_image.h"
#include "region.h"
#include "size.h"

#include <cstdint>
#include <exception>
#include <string>

namespace tavorlin {

// How the program tells the user something: the error box and the beep. The
// front-end carries them out, and a program part without a window of its own
// (such as Qt's application object) does so too. Neither may call into the
// window's core. A test subclass that records them is the one seam for both.
class Alerts {
public:
    virtual ~Alerts() = default;

    // A key was refused (Enter in a field), or an error box could not be
    // shown. Called inside the event that caused it. Must return at once:
    // no box, no waiting.
    virtual void beep() = 0;
    // A modal box with the error icon, one OK button, `title` as its heading
    // and `text` as its message, owned by the main window where there is one.
    // Called by reportError only, never in the middle of a paint request.
    // Its own message loop may deliver further events, paint requests among
    // them, to the core: the core expects them. May throw when the box
    // cannot be shown; reportError then beeps.
    virtual void showError(const std::string& title, const std::string& text) = 0;
};

// Shows what escaped an event handler in the error box, with the title and
// the dot rule of errorReport (form_rules.h); when even the box fails, beeps;
// when that fails too, nothing. Never throws, so a window procedure or an
// event filter may call it from its catch-all. This is the one way an error
// reaches the user: FormCore's events use it, and a front-end calls it from
// the catch-all of each toolkit handler that runs code of ours, and the
// program then goes on.
void reportError(Alerts& alerts, std::exception_ptr error) noexcept;

// All that the shared window asks of a toolkit. A front-end derives its
// TForm1 from this and from FormCore, builds the controls by walking the
// tables of form.h, turns its toolkit's events into calls of FormCore (see
// there for which events and when), and carries out these duties. It only
// translates: every choice of what happens is made in app/common.
//
// Fields are known by their index in form::Spins, items by their index in the
// group. Texts are UTF-8. The core calls the duties on the thread of the
// window, from inside one of its events (FormCreate included) or one of its
// paint requests; none is called while the window's controls do not exist.
// Apart from what showError's own message loop delivers, no duty may call
// back into FormCore, start a paint request, or process the toolkit's
// messages: an event runs to its end before the next one starts.
//
// Paint requests. The front-end makes one (FormCore::paintRequested with
// the part of the paint box to draw, then paintEnded once those pixels are
// on screen) whenever the platform asks the paint box to draw:
// - at the window's first showing: the whole box;
// - after every change of the box's size: the whole box, since the picture
//   is centred anew;
// - after a change of the screen's density alone (another screen, a zoom):
//   the whole box, which then has other device pixels;
// - after the window comes back from minimised: the whole box;
// - for every part the program or the system invalidates: that part, its
//   clip as the platform gives it (rectangles, not their bounding box);
// - for a part that was covered and is uncovered, where the platform does
//   not keep a copy of the window: that part.
// Where the platform keeps its own copy of the window (a compositor, Wine),
// an uncovered part may never come as a paint request: the platform puts
// back what was shown, which is what the paint box holds. Where such a
// platform reports the part to the toolkit all the same, PaintReports
// decides whether the report is a paint request. A front-end makes no other
// paint request: a picture made outside one reaches the screen through
// showPixels. It never starts one inside another, nor inside an event.
class FrontEnd : public Alerts {
public:
    // The text a field holds now, typed or not, exactly as shown. Called
    // each time a generation reads the controls, and on a step or on leaving
    // the field. Must change nothing.
    virtual std::string fieldText(int field) const = 0;
    // Replaces a field's text: after a step, and when the field is left with
    // a number out of range. The focus stays where it is, and the toolkit's
    // report of the changed text must not come back as an event of the core.
    virtual void setFieldText(int field, const std::string& text) = 0;
    // Selects all of a field's text, so that typing replaces it; after a step.
    virtual void selectFieldText(int field) = 0;
    // Shows the item as the group's selected one: checked, every other item
    // unchecked, and the group's only Tab stop. Called on every choice of an
    // item, the selected one again included. Must not move the focus, and
    // the toolkit's report of the check must not come back as a choice.
    virtual void markSelected(int item) = 0;
    // A reading of the platform's clock, taken once, in FormCreate, to seed
    // the random source. Windows: the performance counter's low 32 bits, or
    // the tick count without one. A platform without such a clock returns
    // tavorlin::clockSeed() (random_source.h). It is also where a test sets
    // a known seed.
    virtual std::uint32_t clockSeed() const = 0;
    // The paint box's size in logical pixels, now; 0 x 0 while it has none.
    // Called whenever a picture is composed. A logical pixel is the unit the
    // window's places and the fields' sizes count in: a desktop toolkit's
    // device-independent pixel, the page's CSS pixel. So a picture of the
    // sizes in the fields is as large beside the panel on every screen.
    virtual Size paintBoxSize() const = 0;
    // Copies `area` of `image`, which has the paint box's size in logical
    // pixels, to the same place on screen, before returning. Where a logical
    // pixel is several of the screen's, each picture pixel becomes a block of
    // them, never smoothed, so the outlines stay sharp. Inside a paint request it is called
    // once, at its end, with the request's clip, and draws through that
    // request's painting; outside one, when a generation has composed a new
    // picture, with the part that changed, and draws straight onto the box
    // without starting a paint request. Nothing while the paint box is
    // hidden, as the toolkit counts visibility (the box and the windows
    // around it shown; a minimised window still counts as shown, and the
    // copy goes nowhere): the picture FormCreate makes, while the window is
    // not yet shown, is never seen. `image` is the bitmap the paint box
    // keeps and lives as long as the core; a toolkit that must draw again
    // without a paint request (a show-only repaint) draws from it.
    virtual void showPixels(const PixelImage& image, const Region& area) = 0;
};

} // namespace tavorlin
