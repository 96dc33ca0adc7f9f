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
    // A box with the error icon, one OK button, `title` as its heading and
    // `text` as its message, owned by the main window where there is one and
    // modal to it: the window takes no input until OK, so that the user
    // reads one error before making the next. Returns once the box is closed;
    // its own message loop may deliver further events, paint requests among
    // them, to the core, which expects them. Called by reportError only,
    // never in the middle of a paint request. May throw when the box cannot
    // be shown; reportError then beeps.
    virtual void showError(const std::string& title, const std::string& text) = 0;
};

// Shows what escaped an event handler in the error box, with the title and
// the dot rule of errorReport (form_rules.h); when even the box fails, beeps;
// when that fails too, nothing. Never throws, so a window procedure or an
// event filter may call it from its catch-all. This is the one way an error
// reaches the user: FormCore::errorEscaped uses it, and a part without a
// window of its own calls it from its catch-all; then the program goes on.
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
// Every toolkit handler that runs code of ours (a window procedure, a
// subclass procedure, the loop's own filter of messages, an event filter,
// the application's notify) catches whatever escapes it and passes it on as
// FormCore::errorEscaped of its window, so that it shows as every other
// error does; nothing may cross into the toolkit, which could end the
// program.
//
// Paint requests. The front-end makes one (FormCore::paintRequested with
// the part of the paint box to draw, then FormCore::paintEnded) whenever the
// platform asks the paint box to draw. paintEnded comes once for each
// paintRequested, in their order, after the toolkit's paint has returned
// and the pixels are handed to the platform (after EndPaint, or posted to
// the toolkit's event loop where no code of ours runs after its paint):
// what failed in the paint is shown then, so that its box does not stand
// over a half-drawn window. Other events may come between the two.
// The platform asks:
// - at the window's first showing: the whole box;
// - after every change of the box's size: the whole box, since the picture
//   is centred anew;
// - after a change of the screen's density alone (another screen, a zoom):
//   the whole box, which then has other device pixels;
// - after the window comes back into view (from minimised, or a page from
//   a hidden tab): the whole box;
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
    // Moves the keyboard focus to the item, after an arrow key chose it. Must
    // not check it; the toolkit's report of the focus must not come back as
    // an event (a choice the toolkit reports with the focus comes as the
    // same item chosen again, which only re-marks it).
    virtual void focusItem(int item) = 0;
    // A reading of the clock, taken once, in FormCreate, to seed the random
    // source: tavorlin::clockSeed() (random_source.h), the finest steady tick
    // count the standard library reaches there (the page reads the same
    // clock itself), so that two starts close together differ. It is also
    // where a test sets a known seed.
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
    // around it shown): the picture FormCreate makes, while the window is
    // not yet shown, is never seen. A window out of view but not hidden (a
    // minimised one, a page in a hidden tab) counts as shown: the copy is
    // made as ever and may go nowhere, and coming back into view is a paint
    // request of the whole box, so no front-end asks whether it is in view. `image` is the bitmap the paint
    // box keeps and lives as long as the core; a toolkit that must draw again without a paint request (a
    // show-only repaint) draws from it.
    virtual void showPixels(const PixelImage& image, const Region& area) = 0;
    // Says what the picture now shows (form::pictureDescription), after a
    // generation presented it: from then on the paint box's description to
    // assistive tools and its tooltip. `announce` is true where the user
    // asked for the picture ("Zeichnen", Enter, another scheme): a toolkit
    // that can tell a screen reader something without moving the focus (the
    // page's polite live region) says the text then, after what the user is
    // hearing. Never for a paint request, which the user did not ask for:
    // each step of a resize would talk over them. A generation that presents
    // nothing (a picture too slender to cut, a failure) does not call it,
    // and the description stays. Must change nothing else.
    virtual void describePicture(const std::string& text, bool announce) = 0;
    // Whether showError returns only once the box is closed. A toolkit that
    // cannot wait there (a web page) returns false, returns from showError
    // at once and passes on FormCore::errorBoxClosed when the box closes.
    virtual bool showErrorWaitsForClose() const { return true; }
};

} // namespace tavorlin
