// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's window: the controls made from the table, the page's events passed on, the duties carried out.

#include "utavorlin.h"

#include "form_rules.h"
#include "random_source.h"

#include <algorithm>
#include <cmath>
#include <emscripten/bind.h>
#include <emscripten/emscripten.h>
#include <iterator>
#include <optional>
#include <string>

namespace form = tavorlin::form;
using emscripten::val;

namespace {

// A number as the page writes it. Through the C library's formatted output
// it would bring several kilobytes of code into the script for three uses.
std::string decimal(double value) { return val(value).call<std::string>("toString"); }

std::string px(int pixels) { return std::to_string(pixels) + "px"; }

std::string px(double pixels) { return decimal(pixels) + "px"; }

std::string cssColour(form::Rgb rgb)
{
    std::string text = "#000000";
    for (std::size_t digit = 6; digit > 0; --digit, rgb >>= 4)
        text[digit] = "0123456789abcdef"[rgb & 0xfu];
    return text;
}

std::string fontFamily()
{
    return std::string("\"") + form::FontFace + "\", \"" + form::FallbackFontFace + "\"";
}

void setStyle(val element, const char* property, const std::string& value)
{
    element["style"].set(property, value);
}

void setFont(val element, int pixels, bool bold = false)
{
    setStyle(element, "fontFamily", fontFamily());
    setStyle(element, "fontSize", px(pixels));
    setStyle(element, "fontWeight", bold ? "bold" : "normal");
}

void place(val element, const form::Place& at)
{
    setStyle(element, "left", px(at.left));
    setStyle(element, "top", px(at.top));
    if (at.width > 0) {
        setStyle(element, "width", px(at.width));
        setStyle(element, "height", px(at.height));
    }
}

// A place for an element drawn at `scale` from its top-left corner.
void placeScaled(val element, const form::Place& at, int scale)
{
    setStyle(element, "left", px(static_cast<double>(at.left) / scale));
    setStyle(element, "top", px(static_cast<double>(at.top) / scale));
    setStyle(element, "width", px(static_cast<double>(at.width) / scale));
    setStyle(element, "height", px(static_cast<double>(at.height) / scale));
}

// A media query's changes, also in engines that only know the older call.
void onChange(val query, val handler)
{
    if (query["addEventListener"].isUndefined())
        query.call<void>("addListener", handler);
    else
        query.call<void>("addEventListener", val("change"), handler);
}

void offChange(val query, val handler)
{
    if (query["removeEventListener"].isUndefined())
        query.call<void>("removeListener", handler);
    else
        query.call<void>("removeEventListener", val("change"), handler);
}

// The page breaks lines at LF alone.
std::string withLineFeeds(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

bool isEnter(const std::string& key) { return key == "Enter"; }

std::optional<form::Arrow> arrow(const std::string& key)
{
    if (key == "ArrowUp")
        return form::Arrow::Up;
    if (key == "ArrowDown")
        return form::Arrow::Down;
    if (key == "ArrowLeft")
        return form::Arrow::Left;
    if (key == "ArrowRight")
        return form::Arrow::Right;
    return std::nullopt;
}

// The page names a key that types a character by that character, one code
// point; every other key has a name of several letters.
bool typesCharacter(const std::string& key)
{
    if (key.empty())
        return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return key.size() == length;
}

tavorlin::FieldKey fieldKeyOf(const std::string& key)
{
    if (const std::optional<form::Arrow> known = arrow(key)) {
        switch (*known) {
        case form::Arrow::Up:
            return tavorlin::FieldKey::Up;
        case form::Arrow::Down:
            return tavorlin::FieldKey::Down;
        case form::Arrow::Left:
            return tavorlin::FieldKey::Left;
        case form::Arrow::Right:
            return tavorlin::FieldKey::Right;
        }
    }
    if (key == "PageUp")
        return tavorlin::FieldKey::PageUp;
    if (key == "PageDown")
        return tavorlin::FieldKey::PageDown;
    if (isEnter(key))
        return tavorlin::FieldKey::Enter;
    return typesCharacter(key) ? tavorlin::FieldKey::Character : tavorlin::FieldKey::Other;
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

    val create(const char* tag, val parent, const char* id) const
    {
        val element = window.document_.call<val>("createElement", val(tag));
        if (id)
            element.set("id", val(id));
        parent.call<void>("appendChild", element);
        return element;
    }

    val panel(val parent, const form::PanelEntry& entry) const
    {
        val element = create("div", parent, entry.name);
        element.set("className", val("panel"));
        // The page draws its own controls, in no system's visual style.
        if (form::panelFill(false) == form::PanelFill::OwnColour)
            setStyle(element, "backgroundColor", cssColour(entry.colour));
        return element;
    }

    void label(const form::LabelEntry& entry)
    {
        const int field = form::fieldOf(entry);
        const bool heading = std::string_view(entry.name) == form::PanelHeading;
        val element = create(field >= 0 ? "label" : heading ? "h2" : "div", window.Panel3, entry.name);
        element.set("className", val("label"));
        element.set("textContent", val(withLineFeeds(entry.text)));
        if (field >= 0)
            element.set("htmlFor", val(form::Spins[field]->name));
        if (entry.fontPixels != form::PanelFontPixels || entry.bold)
            setFont(element, entry.fontPixels, entry.bold);
        setStyle(element, "color", cssColour(entry.colour));
        place(element, entry.place);
    }

    void group(const form::RadioGroupEntry& entry)
    {
        val group = create("fieldset", window.Panel3, entry.name);
        place(group, entry.place);
        create("div", group, nullptr).set("className", val("frame"));
        val caption = create("legend", group, nullptr);
        caption.set("textContent", val(form::accessibleText(entry).name));
        // The caption covers the frame's line behind it.
        setStyle(caption, "backgroundColor", cssColour(form::Panel3.colour));
        for (int i = 0; i < entry.itemCount; ++i) {
            const form::AccessibleText text = form::itemAccessibleText(entry, i);
            val item = create("label", group, nullptr);
            item.set("className", val("item"));
            place(item, entry.itemPlace(i));
            val button =
                create("input", item, (std::string(entry.name) + "_" + form::itemCaption(i)).c_str());
            button.set("type", val("radio"));
            button.set("name", val(entry.name));
            describe(group, button, text.description);
            item.set("title", val(text.description));
            item.call<void>("append", val(form::itemCaption(i)));
            window.controls_.addItem(static_cast<int>(window.items_.size()), Element{button});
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
        text.set("textContent", val(description));
        element.call<void>("setAttribute", val("aria-describedby"), val(id));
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
        window.Button1 = button;
    }

    void field(int index)
    {
        const form::SpinEntry& entry = *form::Spins[index];
        val box = create("div", window.Panel3, nullptr);
        box.set("className", val("spin"));
        place(box, entry.place);
        val input = create("input", box, entry.name);
        input.set("type", val("text"));
        input.set("value", val(std::to_string(entry.value)));
        input.set("autocomplete", val("off"));
        // A phone's keyboard with digits: the fields take whole numbers.
        input.set("inputMode", val("numeric"));
        input.set("spellcheck", val(false));
        input.call<void>("setAttribute", val("role"), val("spinbutton"));
        input.call<void>("setAttribute", val("aria-valuemin"), val(entry.minimum));
        input.call<void>("setAttribute", val("aria-valuemax"), val(entry.maximum));
        // The text keeps the table's margin from the border and from the
        // step buttons, which lie over the field's right end.
        setStyle(input, "padding",
                 "0 " + px(StepButtonWidth + form::FieldTextMargin) + " 0 " + px(form::FieldTextMargin));
        // The field's own step buttons: for the pointer only, as the arrow
        // keys do the same from the keyboard.
        for (const int direction : {+1, -1}) {
            val step = create("div", box, nullptr);
            step.set("className", val(direction > 0 ? "step up" : "step down"));
            setStyle(step, "width", px(StepButtonWidth));
            step.call<void>("setAttribute", val("aria-hidden"), val("true"));
            window.listen(step, "mousedown", Event::StepButton, index * 2 + (direction > 0 ? 0 : 1));
        }
        window.fields_.at(static_cast<std::size_t>(index)) = input;
        window.controls_.addField(index, Element{input});
        window.describeValue(index);
    }
};

TForm1::TForm1()
    : FormCore(*this, tavorlin::processRandom()), document_(val::global("document")), events_(val::object())
{
    events_.set("form", reinterpret_cast<std::uintptr_t>(this));
    document_.set("title", val(form::Title));
    createControls();
    coarsePointer_ = val::global("window").call<val>("matchMedia", val("(pointer: coarse)"));
    arrange();

    // Bound after the controls hold their first values, so building draws nothing.
    listen(Button1, "click", Event::ButtonClicked);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        listen(items_[i], "click", Event::ItemClicked, static_cast<int>(i));
        listen(items_[i], "keydown", Event::ItemKey, static_cast<int>(i));
    }
    for (int i = 0; i < form::FieldCount; ++i) {
        val input = fields_.at(static_cast<std::size_t>(i));
        listen(input, "keydown", Event::FieldKey, i);
        listen(input, "blur", Event::FieldLeft, i);
        listen(input, "input", Event::FieldInput, i);
        listen(input, "wheel", Event::FieldWheel, i);
    }
    listen(Form1, "keydown", Event::WindowKey);
    listen(document_, "keydown", Event::PageKey);
    listen(Form1, "focusin", Event::FocusEntered);
    // Heard before the controls' own listeners, which may move the focus.
    val capture = val::object();
    capture.set("capture", true);
    for (const char* type : {"keydown", "pointerdown"})
        Form1.call<void>("addEventListener", val(type), handler(Event::UserActed, 0), capture);
    listen(val::global("window"), "resize", Event::WindowResized);
    listen(document_, "visibilitychange", Event::VisibilityChanged);
    onChange(coarsePointer_, handler(Event::PointerChanged, 0));
    watchDensity();

    FormCreate();

    focusControl(form::FirstFocus, false);
    // The observer reports the paint box's size once now, which is the first
    // showing, and again after every change. It watches the CSS box, which
    // every engine reports; the density has its own watch.
    observer_ = val::global("ResizeObserver")
                    .new_(val::module_property("passResize").call<val>("bind", val::null(), events_));
    observer_.call<void>("observe", Paintbox1);

    // The window stands: the frame the page showed while its script loaded goes.
    val loading = document_.call<val>("getElementById", val("loading"));
    if (!loading.isNull())
        loading.call<void>("remove");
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

void TForm1::createControls()
{
    Builder builder{*this};
    // The window is the page's main part, named as the window.
    Form1 = builder.create("main", document_["body"], form::FormName);
    Form1.call<void>("setAttribute", val("aria-label"), val(form::windowAccessibleText().name));
    setFont(Form1, form::FormFontPixels);
    val panel2 = builder.panel(Form1, form::Panel2);
    val panel1 = builder.panel(panel2, form::Panel1);
    val inner = builder.panel(panel1, form::tavorlin);
    // The document is read in the order the window is seen: the panel from
    // top to bottom, then the picture. Tab keeps the window's own order
    // (windowKey), so the document's order is free to follow the eye.
    Panel3 = builder.panel(inner, form::Panel3);
    setFont(Panel3, form::PanelFontPixels);
    fields_.assign(form::FieldCount, val::null());
    form::buildPanel3AsSeen(builder);

    Paintbox1 = builder.create("canvas", inner, form::Paintbox1.name);
    const form::AccessibleText picture = form::accessibleText(form::Paintbox1);
    Paintbox1.call<void>("setAttribute", val("role"), val("img"));
    Paintbox1.call<void>("setAttribute", val("aria-label"), val(picture.name));
    pictureDescription_ = builder.describe(inner, Paintbox1, picture.description);
    Paintbox1.set("title", val(picture.description));
    // Polite: said once the reader has finished what it is saying.
    pictureNews_ = builder.create("div", inner, "Paintbox1_news");
    pictureNews_.set("className", val("news"));
    pictureNews_.call<void>("setAttribute", val("aria-live"), val("polite"));
    pictureNews_.call<void>("setAttribute", val("aria-atomic"), val("true"));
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

void TForm1::dispatch(Event event, int index, val domEvent)
{
    switch (event) {
    case Event::ButtonClicked:
        buttonClicked();
        break;
    case Event::ItemClicked:
        itemChosen(index);
        break;
    case Event::ItemKey:
        itemKey(index, domEvent);
        break;
    case Event::FieldKey:
        fieldKey(index, domEvent);
        break;
    case Event::FieldLeft:
        fieldLeft(index);
        describeValue(index);
        break;
    case Event::FieldInput:
        describeValue(index);
        break;
    case Event::FieldWheel:
        fieldWheel(index, domEvent);
        break;
    case Event::StepButton: {
        const int field = index / 2;
        domEvent.call<void>("preventDefault");
        fields_.at(static_cast<std::size_t>(field)).call<void>("focus");
        fieldStepped(field, index % 2 == 0 ? +1 : -1);
        break;
    }
    case Event::WindowKey:
        windowKey(domEvent);
        break;
    case Event::PageKey:
        pageKey(domEvent);
        break;
    case Event::WindowResized:
        arrange();
        break;
    case Event::PaintBoxResized:
        paintBoxResized(domEvent);
        break;
    case Event::DensityChanged:
        densityChanged();
        break;
    case Event::PointerChanged:
        arrange();
        break;
    case Event::FocusEntered:
        if (userActed_)
            reveal(domEvent["target"]);
        break;
    case Event::UserActed:
        userActed_ = true;
        break;
    case Event::FocusSettled:
        if (Form1.call<bool>("contains", document_["activeElement"]))
            revealNow(document_["activeElement"]);
        break;
    case Event::VisibilityChanged:
        // Coming back is the desktop's restore: a paint request.
        if (document_["visibilityState"].as<std::string>() == "visible" && shown_)
            paint();
        break;
    case Event::PaintEnded:
        paintEnded();
        break;
    case Event::ErrorBoxClosed:
        errorBoxClosed();
        break;
    }
}

void TForm1::arrange()
{
    val window = val::global("window");
    val root = document_["documentElement"];
    const int scale = panelScale();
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
    placeScaled(Panel3, at.panel3, scale);
    placePicture(at);
}

void TForm1::placePicture(const form::Arrangement& at)
{
    // A held picture is sticky, in its panel's flow: at the panel's top, or
    // at its bottom, where it stands when the page is scrolled to that edge,
    // and the browser keeps it at that edge while the page scrolls. A margin
    // above it would hold it below the margin, so its place is the flow's.
    // Above a picture held at the bottom the page keeps what the focus is
    // brought to clear of it, by the panel's own margin, so that the focus
    // mark around a control is not under the picture either.
    const bool held = at.picture != form::Held::Scrolls;
    const bool atBottom = at.picture == form::Held::AtBottom;
    val classes = Paintbox1["classList"];
    classes.call<void>("toggle", val("held"), val(held));
    classes.call<void>("toggle", val("top"), val(held && !atBottom));
    classes.call<void>("toggle", val("bottom"), val(atBottom));
    setStyle(Paintbox1["parentElement"], "justifyContent", atBottom ? "flex-end" : "flex-start");
    const form::Place& box = at.paintbox1;
    setStyle(Paintbox1, "left", held ? std::string() : px(box.left));
    setStyle(Paintbox1, "top", held ? std::string() : px(box.top));
    setStyle(Paintbox1, "marginLeft", held ? px(box.left) : std::string());
    setStyle(Paintbox1, "width", px(box.width));
    setStyle(Paintbox1, "height", px(box.height));
    setStyle(document_["documentElement"], "scrollPaddingBottom",
             atBottom ? px(box.height + form::Label6.place.top) : std::string());
}

int TForm1::panelScale() const { return form::panelScale(coarsePointer_["matches"].as<bool>()); }

void TForm1::reveal(val element)
{
    revealNow(element);
    // Firefox brings a field's selected text into view a little later,
    // after the focus may have gone on: the control then focused is
    // brought into view again once that has happened.
    val::global("window").call<void>("requestAnimationFrame", handler(Event::FocusSettled, 0));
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

void TForm1::paintBoxResized(val entries)
{
    const val rect = entries[0]["contentRect"];
    box_ = tavorlin::Size{static_cast<int>(rect["width"].as<double>() + 0.5),
                          static_cast<int>(rect["height"].as<double>() + 0.5)};
    fitBackingStore();
    shown_ = true;
    paint();
}

void TForm1::watchDensity()
{
    // A query for the density now, which stops matching when it changes:
    // on another screen, or when the page is zoomed.
    if (!density_.isNull())
        offChange(density_, densityHandler_);
    const double ratio = val::global("window")["devicePixelRatio"].as<double>();
    density_ = val::global("window").call<val>("matchMedia", val("(resolution: " + decimal(ratio) + "dppx)"));
    densityHandler_ = handler(Event::DensityChanged, 0);
    onChange(density_, densityHandler_);
}

void TForm1::densityChanged()
{
    watchDensity();
    // A zoom changes the box's CSS size as well, and its report is the paint
    // request; the density alone is one here, as a resize is.
    const bool resized = Paintbox1["clientWidth"].as<int>() != box_.width ||
                         Paintbox1["clientHeight"].as<int>() != box_.height;
    if (!shown_ || resized)
        return;
    fitBackingStore();
    paint();
}

void TForm1::fitBackingStore()
{
    // The canvas has the screen's pixels, so that each picture pixel is a
    // whole block of them and stays sharp.
    const double ratio = val::global("window")["devicePixelRatio"].as<double>();
    const int width = static_cast<int>(box_.width * ratio + 0.5);
    const int height = static_cast<int>(box_.height * ratio + 0.5);
    if (Paintbox1["width"].as<int>() != width)
        Paintbox1.set("width", width);
    if (Paintbox1["height"].as<int>() != height)
        Paintbox1.set("height", height);
    if (screen_.isNull())
        screen_ = drawingContext(Paintbox1);
    if (width == box_.width && height == box_.height) {
        picture_ = pictureContext_ = val::null();
        return;
    }
    if (picture_.isNull()) {
        picture_ = document_.call<val>("createElement", val("canvas"));
        pictureContext_ = drawingContext(picture_);
    }
    if (picture_["width"].as<int>() != box_.width)
        picture_.set("width", box_.width);
    if (picture_["height"].as<int>() != box_.height)
        picture_.set("height", box_.height);
}

val TForm1::drawingContext(val canvas)
{
    // Every picture is put into the canvas from memory. A canvas the engine
    // keeps in memory takes that as a copy; an accelerated one (WebKit's by
    // default) uploads a texture at every put. Every pixel is opaque, and an
    // opaque canvas takes them without premultiplying (Chromium).
    val options = val::object();
    options.set("willReadFrequently", true);
    options.set("alpha", false);
    return canvas.call<val>("getContext", val("2d"), options);
}

void TForm1::paint()
{
    const tavorlin::Size size = paintBoxSize();
    paintRequested(tavorlin::Region(tavorlin::Rect{0, 0, size.width, size.height}));
    // What failed is shown once the pixels are on the page.
    val::global("setTimeout")(handler(Event::PaintEnded, 0), 0, val::undefined());
}

form::Focus TForm1::focus() const { return controls_.focusOf(Element{document_["activeElement"]}); }

void TForm1::windowKey(val domEvent)
{
    // Enter belongs to the window: the button must not also click itself.
    if (!isEnter(domEvent["key"].as<std::string>()))
        return;
    domEvent.call<void>("preventDefault");
    enterPressed(focus());
}

void TForm1::pageKey(val domEvent)
{
    // WebKitGTK names Shift+Tab by no key (the system's "left tab"), only by
    // the key's place.
    if (domEvent["key"].as<std::string>() != "Tab" && !domEvent["code"].strictlyEquals(val("Tab")))
        return;
    // Tab follows the window's order, not the document's, and wraps around
    // instead of going on to the browser's own controls. From nowhere (the
    // page itself, after a click beside the controls) it enters the window
    // at its first or last control; from anything else (the error box) it
    // is the browser's.
    const val owner = document_["activeElement"];
    const std::string_view from = controls_.nameOf(Element{owner});
    if (from.empty() && !owner.isNull() && !owner.strictlyEquals(document_["body"]))
        return;
    domEvent.call<void>("preventDefault");
    focusControl(form::tabNeighbour(from, domEvent["shiftKey"].as<bool>()));
}

void TForm1::focusControl(std::string_view name, bool scroll)
{
    val options = val::object();
    options.set("preventScroll", val(!scroll));
    controls_.focusTarget(name, selectedItem()).node.call<void>("focus", options);
}

void TForm1::itemKey(int item, val domEvent)
{
    const std::optional<form::Arrow> key = arrow(domEvent["key"].as<std::string>());
    if (!key)
        return;
    // The browser would move the check itself, and report it as a click.
    domEvent.call<void>("preventDefault");
    itemArrowPressed(item, *key);
}

void TForm1::fieldKey(int field, val domEvent)
{
    const tavorlin::KeyInField rule =
        tavorlin::keyInField(fieldKeyOf(domEvent["key"].as<std::string>()), domEvent["altKey"].as<bool>());
    switch (rule.effect) {
    case tavorlin::KeyEffect::Step:
        domEvent.call<void>("preventDefault");
        fieldStepped(field, rule.steps);
        break;
    case tavorlin::KeyEffect::Nothing:
        domEvent.call<void>("preventDefault");
        break;
    case tavorlin::KeyEffect::Window:
        // The window's keys bubble on to it; with Alt, the input must not
        // type the character as well.
        if (domEvent["altKey"].as<bool>())
            domEvent.call<void>("preventDefault");
        break;
    case tavorlin::KeyEffect::Edit:
        break;
    }
}

void TForm1::fieldWheel(int field, val domEvent)
{
    const bool focused = controls_.fieldOf(Element{document_["activeElement"]}) == field;
    if (!form::wheelSteps(focused))
        return;
    // Held here, Ctrl would zoom the page instead.
    domEvent.call<void>("preventDefault");
    // The browser reports the turn in pixels, lines or pages; a notch is
    // what a mouse wheel's click turns. Turned away from the user, the
    // wheel reports less than nothing.
    const int mode = domEvent["deltaMode"].as<int>();
    const double notch = mode == 0 ? WheelNotchPixels : mode == 1 ? WheelNotchLines : 1.0;
    const double notches = -domEvent["deltaY"].as<double>() / notch;
    fieldWheeled(field, static_cast<int>(std::lround(notches * form::WheelNotch)));
}

void TForm1::describeValue(int field)
{
    const form::SpinEntry& entry = *form::Spins[field];
    val input = fields_.at(static_cast<std::size_t>(field));
    const std::string text = input["value"].as<std::string>();
    input.call<void>("setAttribute", val("aria-valuenow"), val(tavorlin::spinValue(text, entry)));
    input.call<void>("setAttribute", val("aria-valuetext"), val(text));
}

std::string TForm1::fieldText(int field) const
{
    return fields_.at(static_cast<std::size_t>(field))["value"].as<std::string>();
}

void TForm1::setFieldText(int field, const std::string& text)
{
    fields_.at(static_cast<std::size_t>(field)).set("value", val(text));
    describeValue(field);
}

void TForm1::selectFieldText(int field) { fields_.at(static_cast<std::size_t>(field)).call<void>("select"); }

void TForm1::focusItem(int item) { controls_.item(item).node.call<void>("focus"); }

void TForm1::markSelected(int item)
{
    // A checked radio button is its group's only stop for Tab, the others
    // reached from it with the arrow keys; each item says which it is.
    items_.at(static_cast<std::size_t>(item)).set("checked", true);
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].set("tabIndex", static_cast<int>(i) == item ? 0 : -1);
}

void TForm1::beep()
{
    // A short tone, the page's stand-in for the system's warning sound.
    if (audio_.isNull()) {
        val context = val::global("AudioContext");
        if (context.isUndefined())
            context = val::global("webkitAudioContext");
        if (context.isUndefined())
            return;
        audio_ = context.new_();
    }
    val oscillator = audio_.call<val>("createOscillator");
    val gain = audio_.call<val>("createGain");
    oscillator["frequency"].set("value", 880);
    gain["gain"].set("value", 0.1);
    oscillator.call<val>("connect", gain).call<void>("connect", audio_["destination"]);
    const double now = audio_["currentTime"].as<double>();
    oscillator.call<void>("start", now);
    oscillator.call<void>("stop", now + 0.1);
}

void TForm1::showError(const std::string& title, const std::string& text)
{
    Builder builder{*this};
    val dialog = builder.create("dialog", document_["body"], nullptr);
    dialog.set("className", val("error"));
    setFont(dialog, form::FormFontPixels);
    dialog.call<void>("setAttribute", val("role"), val("alertdialog"));
    dialog.call<void>("setAttribute", val("aria-labelledby"), val("error-title"));
    dialog.call<void>("setAttribute", val("aria-describedby"), val("error-text"));
    builder.create("div", dialog, "error-title").set("textContent", val(title));
    val body = builder.create("div", dialog, nullptr);
    body.set("className", val("body"));
    val icon = builder.create("div", body, nullptr);
    icon.set("className", val("icon"));
    icon.call<void>("setAttribute", val("aria-hidden"), val("true"));
    builder.create("p", body, "error-text").set("textContent", val(text));
    val buttons = builder.create("form", dialog, nullptr);
    buttons.set("method", val("dialog"));
    val ok = builder.create("button", buttons, nullptr);
    ok.set("textContent", val("OK"));
    // Gone once closed, so the next error's box has the names to itself.
    dialog.call<void>("addEventListener", val("close"), dialog["remove"].call<val>("bind", dialog));
    dialog.call<void>("addEventListener", val("close"), handler(Event::ErrorBoxClosed, 0));
    if (!dialog["showModal"].isUndefined()) {
        dialog.call<void>("showModal");
        return;
    }
    // An engine without dialogs shows the box all the same, in front of the
    // window, and OK takes it away.
    dialog.set("className", val("error unmodal"));
    ok.call<void>("addEventListener", val("click"), dialog["remove"].call<val>("bind", dialog));
    ok.call<void>("addEventListener", val("click"), handler(Event::ErrorBoxClosed, 0));
    ok.call<void>("focus");
}

bool TForm1::showErrorWaitsForClose() const { return false; }

std::uint32_t TForm1::clockSeed() const
{
    // The steady clock's nanoseconds, read from the page's clock as the
    // standard library reads it: through the library, the script would also
    // carry its error path for a clock that fails (an error class and the C
    // library's formatted output), several kilobytes.
    return static_cast<std::uint32_t>(static_cast<long long>(emscripten_get_now() * 1e6));
}

tavorlin::Size TForm1::paintBoxSize() const { return box_; }

void TForm1::showPixels(const tavorlin::PixelImage& image, const tavorlin::Region& area)
{
    if (!shown_ || image.isNull())
        return;
    // The image's pixels are in the canvas's byte order: the canvas takes
    // them from the WebAssembly memory as they are, each part in one copy.
    const std::size_t memory = __builtin_wasm_memory_size(0);
    if (pixels_.isNull() || pixelsAt_ != image.constBits() || pixelsSize_ != image.size() ||
        pixelsMemory_ != memory) {
        const auto bytes =
            static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * 4;
        pixels_ = val::global("ImageData")
                      .new_(val::global("Uint8ClampedArray")
                                .new_(val::module_property("HEAPU8")["buffer"],
                                      reinterpret_cast<std::uintptr_t>(image.constBits()), bytes),
                            image.width(), image.height());
        pixelsAt_ = image.constBits();
        pixelsSize_ = image.size();
        pixelsMemory_ = memory;
    }
    // At a density of one the pixels go straight to the canvas; at another
    // they go to the picture's own canvas first and are drawn from there,
    // each as a block of the screen's pixels, never smoothed.
    const bool scaled = !picture_.isNull();
    val& context = scaled ? pictureContext_ : screen_;
    double sx = 1;
    double sy = 1;
    if (scaled) {
        screen_.set("imageSmoothingEnabled", false);
        sx = Paintbox1["width"].as<double>() / box_.width;
        sy = Paintbox1["height"].as<double>() / box_.height;
    }
    for (const tavorlin::Rect& wanted : area) {
        const tavorlin::Rect part = wanted.intersected(image.rect());
        if (part.isEmpty())
            continue;
        context.call<void>("putImageData", pixels_, 0, 0, part.left, part.top, part.width(), part.height());
        if (scaled) {
            const auto at = [](int edge, double scale) { return static_cast<int>(edge * scale + 0.5); };
            const int left = at(part.left, sx);
            const int top = at(part.top, sy);
            screen_.call<void>("drawImage", picture_, part.left, part.top, part.width(), part.height(), left,
                               top, at(part.right, sx) - left, at(part.bottom, sy) - top);
        }
    }
}

void TForm1::describePicture(const std::string& text, bool announce)
{
    pictureDescription_.set("textContent", val(text));
    Paintbox1.set("title", val(text));
    // A new text node even for the same text, which the readers say again.
    if (announce)
        pictureNews_.set("textContent", val(text));
}

EMSCRIPTEN_BINDINGS(tavorlin_window)
{
    emscripten::function("passEvent", &passEvent);
    emscripten::function("passResize", &passResize);
}
