// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The main window of the page: the control table as elements of the document.
// utavorlin and TForm1 keep the names the window was designed with; docs/design.md has the glossary.
//
// Its partners: index.html, the page it is built into; tavorlin.css, the
// look of the elements it makes; start.js, run before it, which checks what
// it needs of the browser and shows why when it cannot start. It needs, as
// start.js checks: WebAssembly with its vector instructions, ResizeObserver,
// matchMedia, Promise, DecompressionStream and PointerEvent. Every engine
// that has these has all else it uses (a modal dialog, Element.closest,
// requestAnimationFrame, ImageData made from memory, focus without
// scrolling); the tone needs AudioContext, and without one there is none.

#include "control_lookup.h"
#include "error_box.h"
#include "form_core.h"
#include "front_end.h"
#include "paint_box.h"
#include "spin_edit.h"

#include <array>
#include <emscripten/val.h>
#include <vector>

namespace tavorlin::web {

// The parameter panel at the left, the picture on the rest, built into the
// document's body from the control table. Each of the page's events becomes
// an input of the shared window (event_map.h), and the window does with the
// event what the input's outcome says. The window lives as long as the
// page: the elements' listeners hold it.
class TForm1 : public FrontEnd, public FormCore {
public:
    TForm1();
    ~TForm1() override;

    // The page's listeners, by what they hear; each calls handleEvent with
    // one of these, an index where there are several, and the DOM event.
    enum class Event {
        Key,       // a key pressed anywhere in the page
        UserActed, // a key or the pointer pressed, before any control hears of it
        Control,   // the control the listener is on: a click, its text edited, the wheel
        Focus,     // the control the focus comes to or goes from
        StepUp,    // field `index`'s step buttons: pressed, held, let go
        StepDown,
        WindowResized,
        PointerChanged,
        PaintBoxResized,
        DensityChanged,
        VisibilityChanged,
        FocusSettled,
        PaintEnded,
        ErrorBoxClosed,
    };
    void handleEvent(int event, int index, emscripten::val domEvent);

    // The front-end's duties.
    std::string fieldText(int field) const override;
    void setFieldText(int field, const std::string& text) override;
    void selectFieldText(int field) override;
    void markSelected(int item) override;
    void focusControl(const Target& target) override;
    void revealControl(const Target& target) override;
    void describeFieldValue(int field, int value, const std::string& text) override;
    void beep() override;
    void showError(const std::string& title, const std::string& text) override;
    bool showErrorWaitsForClose() const override { return false; }
    Size paintBoxSize() const override { return paintBox_.size(); }
    void showPixels(const PresentationBitmap& shown, const Region& area) override;
    void describePicture(const std::string& text, bool announce) override;

private:
    struct Builder;

    void dispatch(Event event, int index, emscripten::val domEvent);
    // Passes an input on to the window; one that comes while the window
    // handles another (the focus moved by a duty) waits until it is done.
    Outcome pass(const Input& event);
    // Passes the input `domEvent` is, at `target`, if any.
    Outcome pass(emscripten::val domEvent, const Target& target, bool capturing = false);
    void stepEvent(const Target& button, emscripten::val domEvent);
    Target focus() const;
    // A function for the page that passes `event` on to handleEvent.
    emscripten::val handler(Event event, int index = 0) const;
    void listen(emscripten::val target, const char* type, Event event, int index = 0);
    void arrange();
    void placePicture(const form::Arrangement& at);
    void revealNow(emscripten::val element);
    // The page's paint request of the whole paint box.
    void paint();

    // An element as the control lookup holds it: a default-made one is no
    // element, which emscripten::val cannot be made as.
    struct Element {
        emscripten::val node = emscripten::val::undefined();
    };
    // Two handles are one element when they are the same object.
    struct StrictEquals {
        bool operator()(const Element& a, const Element& b) const { return a.node.strictlyEquals(b.node); }
    };

    emscripten::val document_;
    emscripten::val events_;
    emscripten::val Form1 = emscripten::val::null();
    emscripten::val Panel3 = emscripten::val::null();
    PaintBox paintBox_{emscripten::val::null()};
    // What the picture shows, its description; and where a new one the user
    // asked for is announced.
    emscripten::val pictureDescription_ = emscripten::val::null();
    emscripten::val pictureNews_ = emscripten::val::null();
    // What the picture's description says now.
    std::string pictureText_;
    std::vector<emscripten::val> items_;
    std::array<SpinEdit, form::FieldCount> fields_;
    ControlLookup<Element, StrictEquals> controls_;
    emscripten::val observer_ = emscripten::val::null();
    // Matches on a touch screen, where the panel is drawn larger.
    emscripten::val coarsePointer_ = emscripten::val::null();
    // The timer of the step button held down, and what it passes.
    emscripten::val stepTimer_ = emscripten::val::undefined();
    emscripten::val stepRepeat_ = emscripten::val::null();
    Tone tone_;
    bool passing_ = false;
    std::vector<Input> waiting_;
};

} // namespace tavorlin::web
