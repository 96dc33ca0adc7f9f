// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The contract between the shared window and a toolkit: what a front-end must do, when, and what never.

#include "input.h"
#include "presentation.h"
#include "region.h"
#include "size.h"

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
// tables of form.h, and carries out these duties. It only translates: each
// of its toolkit's events becomes an Input (input.h) through a map of its
// own that knows no window, goes to FormCore::input, and the toolkit does
// with the event what the Outcome says; a paint request goes to
// FormCore::paint, and the front-end's own painting draws what that
// returns. These and the start (FormCreate) and the catch-alls'
// FormCore::errorEscaped are its only calls into the core. Nothing it does
// depends on a rule of the window: where it would, the rule is the core's.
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
// program. While the window is taken down, its controls' last reports (a
// focus lost as they go) reach nothing: the front-end stops passing inputs
// before the first control goes.
//
// What every front-end does alike, where its toolkit leaves a choice:
// - Keys. Each key that reaches a control of the table, or the window with
//   the focus on none of them, is an input, Tab and Escape included; where
//   a toolkit moves the focus by Tab itself, it is kept from doing so, and
//   the core moves it (focusControl) in form::TabOrder, wrapping around.
//   Escape does nothing in the window. In the error box the toolkit's own
//   keys hold: Enter, Space and Escape close it, as OK does.
// - Step buttons. A field's up and down buttons step it once when pressed,
//   and again while held at the toolkit's own rate of repeating (the page,
//   which has none, at form::StepRepeatDelay and form::StepRepeatInterval),
//   without speeding up. They stay enabled at a range's end: the field's
//   text may be out of range, and a step brings it back. A press moves the
//   focus to the field.
// - The wheel over a field's step buttons is the wheel over the field.
// - Leaving a field is the focus going from it to anything else, another
//   window or application included.
// - The error box is modal to the window, not to the application, its one
//   button says form::OkText, and it stands centred over the window.
// - The first showing: the window at form::firstShowPosition on the work
//   area (the screen without its task bars) of the screen the system starts
//   programs on.
// - Density: a desktop front-end counts the window's places in logical
//   pixels. The Windows program declares no awareness of the screen's
//   density, so that Windows stretches the whole window on a scaled screen,
//   as it does every program of its kind; what the program draws itself is
//   drawn at one device pixel to a logical one and never smoothed by it.
//   The panel is drawn at form::panelScale of the pointer: on a desktop
//   front-end always 1, since its pointer is a mouse.
// - Labels have no mnemonic (no character of a caption is underlined or a
//   shortcut), and a click on a label does nothing; a field's label names
//   it to assistive tools.
// - Assistive tools read each control's role, name and description from
//   form::accessibleText, a field's value and text from describeFieldValue,
//   the picture's description from describePicture. Where a toolkit's
//   controls offer tools no such property (Win32's standard controls give
//   their window text and their class's role, and a description only
//   through a server of their own), the front-end offers what they have,
//   and its notes say what is missing.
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
    // Moves the keyboard focus to a control: an item after an arrow key
    // chose it, the control Tab goes to, a field whose step button was
    // pressed. Must not check an item; the toolkit's report of the focus
    // comes back as FocusGained, and a choice it reports with the focus as
    // the same item chosen again, which only re-marks it.
    virtual void focusControl(const Target& target) = 0;
    // Brings the control (with its caption, its step buttons) into view,
    // where the window scrolls; after a focus that followed the user's key
    // or pointer. A window that never scrolls (a desktop window, whose
    // client area shows every control) does nothing.
    virtual void revealControl(const Target& target) = 0;
    // What assistive tools read as the field's value: `value` as a
    // generation reads `text`, and the text itself. Called whenever the
    // text changed: a step, a value set, the user's editing, leaving it.
    // A toolkit whose fields report their text to tools themselves does
    // nothing more than its controls do.
    virtual void describeFieldValue(int field, int value, const std::string& text) = 0;
    // The paint box's size in logical pixels, now; 0 x 0 while it has none.
    // Called whenever a picture is composed. A logical pixel is the unit the
    // window's places and the fields' sizes count in: a desktop toolkit's
    // device-independent pixel, the page's CSS pixel. So a picture of the
    // sizes in the fields is as large beside the panel on every screen.
    virtual Size paintBoxSize() const = 0;
    // Copies `area` of `image`, which has the paint box's size in logical
    // pixels, to the same place on screen, before returning: a picture a
    // generation composed outside any paint request, the part that changed.
    // It draws straight onto the box without starting a paint request (a
    // paint request's pixels are FormCore::paint's answer, drawn by the
    // front-end's own painting). Where a logical pixel is several of the
    // screen's, each picture pixel becomes a block of them, never smoothed,
    // so the outlines stay sharp. Nothing while the paint box is hidden, as
    // the toolkit counts visibility (the box and the windows around it
    // shown): the picture FormCreate makes, while the window is not yet
    // shown, is never seen. A window out of view but not hidden (a
    // minimised one, a page in a hidden tab) counts as shown: the copy is
    // made as ever and may go nowhere, and coming back into view is a paint
    // request of the whole box, so no front-end asks whether it is in view.
    // `shown` is the bitmap the paint box keeps and lives as long as the
    // core; a toolkit that must draw again without a paint request (a
    // show-only repaint) draws from it. Its image() is every pixel; a
    // toolkit that fills rectangles faster than it copies pixels may fill
    // its fillsFor() rectangles instead, to the same pixels.
    virtual void showPixels(const PresentationBitmap& shown, const Region& area) = 0;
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
    // at once and passes on InputKind::ErrorBoxClosed when the box closes.
    virtual bool showErrorWaitsForClose() const { return true; }
};

} // namespace tavorlin
