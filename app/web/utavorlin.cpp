// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's window: the controls made from the table, the page's events passed on, the duties carried out.

#include "utavorlin.h"

#include "dom.h"
#include "event_map.h"
#include "random_source.h"

#include <algorithm>
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <string>

namespace tavorlin::web {

using emscripten::val;

namespace {

// The steady clock's nanoseconds, read from the page's clock as the standard
// library reads it: through the library, the script would also carry its
// error path for a clock that fails (an error class and the C library's
// formatted output), several kilobytes.
std::uint32_t pageClock()
{
    return static_cast<std::uint32_t>(static_cast<long long>(emscripten_get_now() * 1e6));
}

// The page breaks lines at LF alone.
std::string withLineFeeds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Focuses an element where it is: bringing it into view is revealControl's.
void focusWithoutScrolling(val element)
{
    val options = val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
}

// The page's listeners hold an object that names the window their events go
// to, by its address, and these two functions of the script's module: plain
// functions, so the script carries no machinery for C++ objects in it.
void passEvent(val sink, int event, int index, val domEvent)
{
    if (auto* window = reinterpret_cast<TForm1*>(sink["form"].as<std::uintptr_t>()))
        window->handleEvent(event, index, domEvent);
}

// A resize observer's report comes with the observer.
void passResize(val sink, val entries, val /*observer*/)
{
    passEvent(sink, static_cast<int>(TForm1::Event::PaintBoxResized), 0, entries);
}

} // namespace

struct TForm1::Builder {
    TForm1& window;

    val panel(val parent, const form::PanelEntry& entry) const
    {
        val element = create("div", parent, entry.name);
        element.set("className", val("panel"));
        // The page draws its own controls, in no system's visual style.
        setStyle(element, "backgroundColor", cssColour(form::panelColour(entry, std::nullopt)));
        return element;
    }

    void label(const form::LabelEntry& entry)
    {
        const bool heading = std::string_view(entry.name) == form::PanelHeading;
        // A field's label names it (SpinEdit), but a click on it leads
        // nowhere, as on the desktop: no label element, which would focus it.
        val element = create(heading ? "h2" : "div", window.Panel3, entry.name);
        element.set("className", val("label"));
        element.set("textContent", withLineFeeds(entry.text));
        if (entry.fontPixels != form::PanelFontPixels || entry.bold)
            setFont(element, entry.fontPixels, entry.bold);
        setStyle(element, "color", cssColour(entry.colour));
        place(element, entry.place);
    }

    void group(const form::RadioGroupEntry& entry)
    {
        val group = create("fieldset", window.Panel3, entry.name);
        place(group, entry.place);
        create("div", group).set("className", val("frame"));
        val caption = create("legend", group);
        caption.set("textContent", form::accessibleText(entry).name);
        // The caption covers the frame's line behind it.
        setStyle(caption, "backgroundColor", cssColour(form::Panel3.colour));
        for (int i = 0; i < entry.itemCount; ++i) {
            const form::AccessibleText text = form::itemAccessibleText(entry, i);
            val item = create("label", group);
            item.set("className", val("item"));
            place(item, entry.itemPlace(i));
            val button =
                create("input", item, (std::string(entry.name) + "_" + form::itemCaption(i)).c_str());
            button.set("type", val("radio"));
            button.set("name", val(entry.name));
            describe(group, button, text.description);
            item.set("title", text.description);
            item.call<void>("append", val(form::itemCaption(i)));
            window.controls_.addItem(i, Element{button});
            window.items_.push_back(button);
        }
        window.markSelected(entry.selected);
    }

    // The description of `element` (with an id), read from a hidden element
    // in `parent`, which every engine's readers take up; returned to be
    // changed.
    val describe(val parent, val element, const std::string& description) const
    {
        const std::string id = element["id"].as<std::string>() + "_description";
        val text = create("span", parent, id.c_str());
        text.set("hidden", true);
        text.set("textContent", description);
        setAttribute(element, "aria-describedby", val(id));
        return text;
    }

    void button(const form::ButtonEntry& entry)
    {
        val button = create("button", window.Panel3, entry.name);
        button.set("type", val("button"));
        button.set("textContent", val(entry.text));
        place(button, entry.place);
        // The default look: the button Enter presses.
        if (std::string_view(entry.name) == form::DefaultButton)
            button.set("className", val("default"));
        window.controls_.addButton(Element{button});
    }

    void field(int index)
    {
        SpinEdit& field = window.fields_.at(static_cast<std::size_t>(index));
        field = SpinEdit(window.Panel3, *form::Spins[index]);
        // The editor first: it takes the focus; the wheel turns it over the whole.
        window.controls_.addField(index, Element{field.input()});
        window.controls_.addField(index, Element{field.box()});
    }
};

TForm1::TForm1()
    : FormCore(*this, processRandom(), &pageClock), document_(val::global("document")),
      events_(val::object()), stepRepeat_(val::object())
{
    events_.set("form", reinterpret_cast<std::uintptr_t>(this));
    stepRepeat_.set("type", val(StepRepeat.data()));
    document_.set("title", val(form::Title));
    Builder builder{*this};
    // The window is the page's main part, named as the window.
    Form1 = create("main", document_["body"], form::FormName);
    setAttribute(Form1, "aria-label", val(form::windowAccessibleText().name));
    setFont(Form1, form::FormFontPixels);
    val panel2 = builder.panel(Form1, form::Panel2);
    val panel1 = builder.panel(panel2, form::Panel1);
    val inner = builder.panel(panel1, form::tavorlin);
    // The document is read in the order the window is seen: the panel from
    // top to bottom, then the picture. Tab keeps the window's own order, so
    // the document's order is free to follow the eye.
    Panel3 = builder.panel(inner, form::Panel3);
    setFont(Panel3, form::PanelFontPixels);
    form::buildPanel3AsSeen(builder);

    val canvas = create("canvas", inner, form::Paintbox1.name);
    paintBox_ = PaintBox(canvas);
    const form::AccessibleText picture = form::accessibleText(form::Paintbox1);
    setAttribute(canvas, "role", val("img"));
    setAttribute(canvas, "aria-label", val(picture.name));
    pictureDescription_ = builder.describe(inner, canvas, picture.description);
    canvas.set("title", val(picture.description));
    // Polite: said once the reader has finished what it is saying.
    pictureNews_ = create("div", inner, "Paintbox1_news");
    pictureNews_.set("className", val("news"));
    setAttribute(pictureNews_, "aria-live", val("polite"));
    setAttribute(pictureNews_, "aria-atomic", val("true"));

    coarsePointer_ = val::global("window").call<val>("matchMedia", val("(pointer: coarse)"));
    arrange();

    // Bound after the controls hold their first values, so building draws nothing.
    listen(document_, "keydown", Event::Key);
    // Heard before the controls' own listeners, which may move the focus.
    val capture = val::object();
    capture.set("capture", true);
    for (const char* type : {"keydown", "pointerdown"})
        document_.call<void>("addEventListener", val(type), handler(Event::UserActed), capture);
    listen(controls_.focusTarget({Control::Button, 0}).node, "click", Event::Control);
    for (const val& item : items_)
        listen(item, "click", Event::Control);
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const SpinEdit& field = fields_[i];
        const int index = static_cast<int>(i);
        listen(field.input(), "input", Event::Control);
        listen(field.box(), "wheel", Event::Control);
        for (const auto& [button, event] :
             {std::pair{field.stepUp(), Event::StepUp}, std::pair{field.stepDown(), Event::StepDown}})
            for (const char* type :
                 {"pointerdown", "pointerup", "pointercancel", "pointerleave", "mousedown"})
                listen(button, type, event, index);
    }
    listen(Form1, "focusin", Event::Focus);
    listen(Form1, "focusout", Event::Focus);
    listen(val::global("window"), "resize", Event::WindowResized);
    listen(document_, "visibilitychange", Event::VisibilityChanged);
    coarsePointer_.call<void>("addEventListener", val("change"), handler(Event::PointerChanged));
    paintBox_.watchDensity(handler(Event::DensityChanged));

    FormCreate();

    focusWithoutScrolling(controls_.focusTarget(form::FirstFocus, form::Radiogroup1.selected).node);
    // The observer reports the paint box's size after every change. It
    // watches the CSS box, which every engine reports; the density has its
    // own watch.
    observer_ = val::global("ResizeObserver")
                    .new_(val::module_property("passResize").call<val>("bind", val::null(), events_));
    observer_.call<void>("observe", canvas);

    // The window stands: the frame the page showed while its script loaded goes.
    val loading = document_.call<val>("getElementById", val("loading"));
    if (!loading.isNull())
        loading.call<void>("remove");
    // The first showing: painted now, in the page's first frame, rather than
    // after the observer's first report, a frame later, which then repeats
    // this size.
    if (paintBox_.measured())
        paint();
}

TForm1::~TForm1()
{
    // Only a window that failed while it was built goes before the page:
    // what it built goes with it, and what the page still reports reaches
    // nothing.
    events_.set("form", 0);
    if (!observer_.isNull())
        observer_.call<void>("disconnect");
    if (!Form1.isNull())
        Form1.call<void>("remove");
}

val TForm1::handler(Event event, int index) const
{
    return val::module_property("passEvent")
        .call<val>("bind", val::null(), events_, static_cast<int>(event), index);
}

void TForm1::listen(val target, const char* type, Event event, int index)
{
    target.call<void>("addEventListener", val(type), handler(event, index));
}

void TForm1::handleEvent(int event, int index, val domEvent)
{
    try {
        dispatch(static_cast<Event>(event), index, domEvent);
    } catch (...) {
        errorEscaped(std::current_exception());
    }
}

Target TForm1::focus() const { return controls_.targetOf(Element{document_["activeElement"]}); }

Outcome TForm1::pass(const Input& event)
{
    if (passing_) {
        waiting_.push_back(event);
        return Outcome::ToControl;
    }
    struct Passing {
        TForm1& window;
        ~Passing() { window.passing_ = false; }
    } passing{*this};
    passing_ = true;
    const Outcome outcome = input(event);
    // What waited has no event left to do anything with but a repaint.
    for (std::size_t i = 0; i < waiting_.size(); ++i)
        if (input(Input(waiting_[i])) == Outcome::Repaint)
            paint();
    waiting_.clear();
    return outcome;
}

Outcome TForm1::pass(val domEvent, const Target& target, bool capturing)
{
    const auto text = [&](const char* name) {
        const val value = domEvent[name];
        return value.isString() ? value.as<std::string>() : std::string();
    };
    const std::string type = text("type");
    const std::string key = text("key");
    const std::string code = text("code");
    const std::string visibility = document_["visibilityState"].as<std::string>();
    DomEvent facts;
    facts.type = type;
    facts.key = key;
    facts.code = code;
    facts.alt = domEvent["altKey"].isTrue();
    facts.ctrl = domEvent["ctrlKey"].isTrue();
    facts.shift = domEvent["shiftKey"].isTrue();
    if (domEvent["deltaY"].isNumber()) {
        facts.deltaMode = domEvent["deltaMode"].as<int>();
        facts.deltaY = domEvent["deltaY"].as<double>();
    }
    facts.visibility = visibility;
    facts.capturing = capturing;
    const std::optional<Input> event = inputOf(facts, target, focus());
    if (!event)
        return Outcome::ToControl;
    const Outcome outcome = pass(*event);
    if (outcome == Outcome::Repaint)
        paint();
    return outcome;
}

void TForm1::stepEvent(const Target& button, val domEvent)
{
    // The press's own action would move the focus from the field to the page.
    if (domEvent["type"].strictlyEquals(val("mousedown"))) {
        domEvent.call<void>("preventDefault");
        return;
    }
    val::global("clearTimeout")(stepTimer_);
    if (pass(domEvent, button) != Outcome::Taken)
        return;
    // A held button acts again, as long as the window takes it: the page's
    // own repeat, which the browser's elements do not have.
    const bool repeat = domEvent.strictlyEquals(stepRepeat_);
    if (!repeat)
        domEvent.call<void>("preventDefault");
    stepTimer_ = val::global("setTimeout")(
        handler(button.control == Control::StepUp ? Event::StepUp : Event::StepDown, button.index),
        repeat ? form::StepRepeatInterval : form::StepRepeatDelay, stepRepeat_);
}

void TForm1::dispatch(Event event, int index, val domEvent)
{
    switch (event) {
    case Event::Key: {
        // Keys with the focus on something else than the window's controls
        // and the page itself (the error box) are that element's.
        const val owner = document_["activeElement"];
        const Target at = controls_.targetOf(Element{owner});
        if (at.control == Control::Window && !owner.isNull() && !owner.strictlyEquals(document_["body"]))
            break;
        // Not the control's: it does not act on the key (types no character).
        if (pass(domEvent, at) != Outcome::ToControl)
            domEvent.call<void>("preventDefault");
        break;
    }
    case Event::UserActed:
        pass(domEvent, {}, true);
        break;
    case Event::Control: {
        const Outcome outcome = pass(domEvent, controls_.targetOf(Element{domEvent["currentTarget"]}));
        // A click's own action (an item checked) is done when the page hears
        // of it; prevented now, the browser would undo it.
        if (outcome == Outcome::Taken && !domEvent["type"].strictlyEquals(val("click")))
            domEvent.call<void>("preventDefault");
        break;
    }
    case Event::Focus:
        pass(domEvent, controls_.targetOf(Element{domEvent["target"]}));
        break;
    case Event::StepUp:
    case Event::StepDown:
        stepEvent({event == Event::StepUp ? Control::StepUp : Control::StepDown, index}, domEvent);
        break;
    case Event::WindowResized:
    case Event::PointerChanged:
        arrange();
        break;
    case Event::PaintBoxResized:
        // The first report repeats the size the first showing painted.
        if (paintBox_.resized(domEvent))
            paint();
        break;
    case Event::DensityChanged:
        paintBox_.watchDensity(handler(Event::DensityChanged));
        // A zoom changes the box's CSS size as well, and the resize
        // observer's report of it is the paint request.
        if (paintBox_.shown() && paintBox_.keepsItsSize())
            pass(domEvent, {});
        break;
    case Event::VisibilityChanged:
        pass(domEvent, {});
        break;
    case Event::FocusSettled:
        if (Form1.call<bool>("contains", document_["activeElement"]))
            revealNow(document_["activeElement"]);
        break;
    case Event::PaintEnded:
        paintEnded();
        break;
    case Event::ErrorBoxClosed:
        pass(domEvent, {});
        break;
    }
}

void TForm1::arrange()
{
    val window = val::global("window");
    val root = document_["documentElement"];
    const int scale = form::panelScale(coarsePointer_["matches"].as<bool>());
    const int height = window["innerHeight"].as<int>();
    form::Arrangement at =
        form::arrange(window["innerWidth"].as<int>(), height, form::Flow::Scrolling, scale);
    // Taller than the browser, the page gets a scroll bar, which may take
    // its width from the page's.
    const bool scrolls = at.contentHeight > height;
    setStyle(root, "overflowY", scrolls ? "scroll" : "hidden");
    if (scrolls)
        at = form::arrange(root["clientWidth"].as<int>(), height, form::Flow::Scrolling, scale);
    setStyle(Form1, "height", px(at.contentHeight));
    // Scaled as a picture of it is, which every engine reports in the
    // elements' boxes, so a finger, the focus and assistive tools find each
    // control where it is drawn.
    setStyle(Panel3, "transform", scale > 1 ? "scale(" + std::to_string(scale) + ")" : std::string());
    place(Panel3, at.panel3, scale);
    placePicture(at);
}

void TForm1::placePicture(const form::Arrangement& at)
{
    // A held picture is sticky, in its panel's flow: at the panel's top, or
    // at its bottom, where it stands when the page is scrolled to that edge,
    // and the browser keeps it at that edge while the page scrolls. A margin
    // above it would hold it below the margin, so its place is the flow's.
    const bool held = at.picture != form::Held::Scrolls;
    const bool atBottom = at.picture == form::Held::AtBottom;
    val canvas = paintBox_.element();
    val classes = canvas["classList"];
    classes.call<void>("toggle", val("held"), val(held));
    classes.call<void>("toggle", val("top"), val(held && !atBottom));
    classes.call<void>("toggle", val("bottom"), val(atBottom));
    setStyle(canvas["parentElement"], "justifyContent", atBottom ? "flex-end" : "flex-start");
    const form::Place& box = at.paintbox1;
    setStyle(canvas, "left", held ? std::string() : px(box.left));
    setStyle(canvas, "top", held ? std::string() : px(box.top));
    setStyle(canvas, "marginLeft", held ? px(box.left) : std::string());
    setStyle(canvas, "width", px(box.width));
    setStyle(canvas, "height", px(box.height));
    // What the focus is brought to stays clear of a picture held at the bottom.
    setStyle(document_["documentElement"], "scrollPaddingBottom", px(at.clearBelow));
}

void TForm1::revealNow(val element)
{
    // Some engines leave a field that the focus reaches partly outside the
    // view, or show it only later: the whole control, with its caption or
    // its step buttons, is brought into view at once.
    val shown = element.call<val>("closest", val(".spin, .item"));
    if (shown.isNull())
        shown = element;
    val options = val::object();
    options.set("block", val("nearest"));
    options.set("inline", val("nearest"));
    shown.call<void>("scrollIntoView", options);
}

void TForm1::paint()
{
    if (!paintBox_.shown())
        return;
    paintBox_.fit();
    const Size size = paintBox_.size();
    const Painting painting = FormCore::paint(Region(Rect{0, 0, size.width, size.height}));
    paintBox_.draw(painting.shown, painting.clip);
    // What failed is shown once the pixels are on the page.
    val::global("setTimeout")(handler(Event::PaintEnded), 0, val::undefined());
}

std::string TForm1::fieldText(int field) const { return fields_.at(static_cast<std::size_t>(field)).text(); }

void TForm1::setFieldText(int field, const std::string& text)
{
    fields_.at(static_cast<std::size_t>(field)).setText(text);
}

void TForm1::selectFieldText(int field) { fields_.at(static_cast<std::size_t>(field)).selectAll(); }

void TForm1::describeFieldValue(int field, int value, const std::string& text)
{
    fields_.at(static_cast<std::size_t>(field)).describeValue(value, text);
}

void TForm1::markSelected(int item)
{
    // A checked radio button is its group's only stop for Tab, the others
    // reached from it with the arrow keys; each item says which it is.
    items_.at(static_cast<std::size_t>(item)).set("checked", true);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].set("tabIndex", static_cast<int>(i) == item ? 0 : -1);
}

void TForm1::focusControl(const Target& target) { focusWithoutScrolling(controls_.focusTarget(target).node); }

void TForm1::revealControl(const Target& target)
{
    revealNow(controls_.focusTarget(target).node);
    // Firefox brings a field's selected text into view a little later,
    // after the focus may have gone on: the control then focused is
    // brought into view again once that has happened.
    val::global("window").call<void>("requestAnimationFrame", handler(Event::FocusSettled));
}

// A short tone, the page's stand-in for the system's warning sound.
void TForm1::beep() { tone_.sound(); }

void TForm1::showError(const std::string& title, const std::string& text)
{
    showErrorBox(title, text, handler(Event::ErrorBoxClosed));
}

void TForm1::showPixels(const PresentationBitmap& shown, const Region& area) { paintBox_.draw(shown, area); }

void TForm1::describePicture(const std::string& text, bool announce)
{
    // The same text again changes nothing the page shows or says.
    if (text != pictureText_) {
        pictureText_ = text;
        pictureDescription_.set("textContent", text);
        paintBox_.element().set("title", text);
    }
    // A new text node even for the same text, which the readers say again.
    if (announce)
        pictureNews_.set("textContent", text);
}

} // namespace tavorlin::web

EMSCRIPTEN_BINDINGS(tavorlin_window)
{
    emscripten::function("passEvent", &tavorlin::web::passEvent);
    emscripten::function("passResize", &tavorlin::web::passResize);
}
