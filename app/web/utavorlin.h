// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The main window of the page: the control table as elements of the document.
// utavorlin and TForm1 keep the names the window was designed with; docs/design.md has the glossary.

#include "control_lookup.h"
#include "form_core.h"
#include "front_end.h"
#include "pixel_image.h"

#include <emscripten/val.h>
#include <string_view>
#include <vector>

// The parameter panel at the left, the picture on the rest, built into the
// document's body from the control table; what the page's events start is
// FormCore's. The window lives as long as the page: the elements' listeners
// hold it.
class TForm1 : public tavorlin::FrontEnd, public tavorlin::FormCore {
public:
    TForm1();
    ~TForm1() override;

    // The page's events, by what they come from; the listeners that the
    // window adds call handleEvent with one of these and the control's index.
    enum class Event {
        ButtonClicked,
        ItemClicked,
        ItemKey,
        FieldKey,
        FieldLeft,
        FieldInput,
        FieldWheel,
        StepButton,
        WindowKey,
        PageKey,
        WindowResized,
        PaintBoxResized,
        DensityChanged,
        PointerChanged,
        FocusEntered,
        UserActed,
        FocusSettled,
        VisibilityChanged,
        PaintEnded,
        ErrorBoxClosed,
    };
    void handleEvent(int event, int index, emscripten::val domEvent);

    // The front-end's duties.
    std::string fieldText(int field) const override;
    void setFieldText(int field, const std::string& text) override;
    void selectFieldText(int field) override;
    void markSelected(int item) override;
    void focusItem(int item) override;
    void beep() override;
    void showError(const std::string& title, const std::string& text) override;
    bool showErrorWaitsForClose() const override;
    std::uint32_t clockSeed() const override;
    tavorlin::Size paintBoxSize() const override;
    void showPixels(const tavorlin::PixelImage& image, const tavorlin::Region& area) override;
    void describePicture(const std::string& text, bool announce) override;

private:
    struct Builder;

    void dispatch(Event event, int index, emscripten::val domEvent);
    void createControls();
    // A function for the page that passes `event` on to handleEvent.
    emscripten::val handler(Event event, int index) const;
    void listen(emscripten::val target, const char* type, Event event, int index = 0);
    void arrange();
    void placePicture(const tavorlin::form::Arrangement& at);
    int panelScale() const;
    void reveal(emscripten::val element);
    void revealNow(emscripten::val element);
    void paintBoxResized(emscripten::val entries);
    void watchDensity();
    void densityChanged();
    void fitBackingStore();
    static emscripten::val drawingContext(emscripten::val canvas);
    void paint();
    void windowKey(emscripten::val domEvent);
    void pageKey(emscripten::val domEvent);
    void itemKey(int item, emscripten::val domEvent);
    void fieldKey(int field, emscripten::val domEvent);
    void fieldWheel(int field, emscripten::val domEvent);
    void describeValue(int field);
    // Focuses a control of TabOrder; `scroll`: the browser may scroll it into view.
    void focusControl(std::string_view name, bool scroll = true);
    tavorlin::form::Focus focus() const;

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
    emscripten::val Paintbox1 = emscripten::val::null();
    emscripten::val Panel3 = emscripten::val::null();
    emscripten::val Button1 = emscripten::val::null();
    // What the picture shows, its description; and where a new one the user
    // asked for is announced.
    emscripten::val pictureDescription_ = emscripten::val::null();
    emscripten::val pictureNews_ = emscripten::val::null();
    std::vector<emscripten::val> items_;
    std::vector<emscripten::val> fields_;
    tavorlin::ControlLookup<Element, StrictEquals> controls_;
    emscripten::val observer_ = emscripten::val::null();
    // Matches while the screen keeps its density; its change is a paint request.
    emscripten::val density_ = emscripten::val::null();
    emscripten::val densityHandler_ = emscripten::val::null();
    // Matches on a touch screen, where the panel is drawn larger.
    emscripten::val coarsePointer_ = emscripten::val::null();
    // Whether the user has pressed a key or touched the window: only a focus
    // that follows brings its control into view, so that the first focus,
    // whenever the browser reports it, leaves the page at its top.
    bool userActed_ = false;
    // The paint box in CSS pixels, the picture's unit; the canvas holds it
    // at the screen's density.
    tavorlin::Size box_{0, 0};
    // The picture at its own size, drawn from here to the canvas when the
    // screen's density makes one picture pixel several of the canvas's.
    emscripten::val picture_ = emscripten::val::null();
    // The 2D contexts of the paint box's canvas and of the picture's.
    emscripten::val screen_ = emscripten::val::null();
    emscripten::val pictureContext_ = emscripten::val::null();
    // The kept bitmap's pixels as the canvas takes them, a view of the
    // WebAssembly memory; made anew when the bitmap moves or the memory grows,
    // which detaches every view of it.
    emscripten::val pixels_ = emscripten::val::null();
    const tavorlin::Pixel* pixelsAt_ = nullptr;
    tavorlin::Size pixelsSize_{0, 0};
    std::size_t pixelsMemory_ = 0;
    emscripten::val audio_ = emscripten::val::null();
    // What one notch of a mouse wheel reports, in pixels and in lines.
    static constexpr double WheelNotchPixels = 100;
    static constexpr double WheelNotchLines = 3;
    // A field's step buttons, over its right end.
    static constexpr int StepButtonWidth = 14;
    // The paint box is on screen from its first paint request on; the
    // picture made at creation is never seen.
    bool shown_ = false;
};
