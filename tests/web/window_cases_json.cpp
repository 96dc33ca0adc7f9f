// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Writes the shared window cases and the picture hashes as JSON, for the page's tests in the browser.

#include "drawing_surface.h"
#include "failing_form.h"
#include "form.h"
#include "json_writer.h"
#include "picture_generator.h"
#include "picture_hashes.h"
#include "pixel_hash.h"
#include "presentation.h"
#include "random_source.h"
#include "window_cases.h"

#include <cinttypes>
#include <cstdio>
#include <string>
#include <string_view>

namespace cases = tavorlin::test_support;
namespace json = tavorlin::test_support::json;
using json::list;
using json::quoted;

namespace {

// What the page's tests do to make a new picture while a field keeps the
// focus: the page's window grows from its designed size to this one.
constexpr int RepaintWidth = 1000;
// Goes together with RepaintWidth into both "repaintViewport" and typedPictureHash(), so the
// window the browser is grown to and the window the hashes are computed for have one source. A
// size changed in only one of those places would make the typed cases fail on a correct picture.
constexpr int RepaintHeight = 700;
// The page's clock reads this when the window is created.
constexpr std::uint32_t PageSeed = 2026;

// The keyName() overloads are chosen by the enum's type, so the writers in main() can all say
// keyName(c.key). The strings are the contract with the browser's tests: they are pressed as
// written here, so a changed spelling has to change on that side too.
const char* keyName(cases::Arrow key)
{
    switch (key) {
    case cases::Arrow::Up:
        return "ArrowUp";
    case cases::Arrow::Down:
        return "ArrowDown";
    case cases::Arrow::Left:
        return "ArrowLeft";
    case cases::Arrow::Right:
        return "ArrowRight";
    }
    // Reached when the value matches no case above. The switch has no default, so a compiler that
    // checks switches over enums can point at an enumerator without a case instead of an empty
    // name slipping into the JSON.
    return "";
}

// The two Enter keys keep separate names, "Enter" and "NumpadEnter", so a row can press the
// keypad's key on its own. Folding them into one string would run the keypad rows with the main
// key.
const char* keyName(cases::Key key)
{
    switch (key) {
    case cases::Key::Enter:
        return "Enter";
    case cases::Key::KeypadEnter:
        return "NumpadEnter";
    case cases::Key::Escape:
        return "Escape";
    }
    return "";
}

// Same names for the arrows as the Arrow overload, because the driver on the other side knows one
// spelling for a key whatever table the row comes from.
const char* keyName(cases::StepKey key)
{
    switch (key) {
    case cases::StepKey::Up:
        return "ArrowUp";
    case cases::StepKey::Down:
        return "ArrowDown";
    case cases::StepKey::Tab:
        return "Tab";
    }
    return "";
}

// Tells the kind of control that has the focus in a key case, not which one: the row carries no
// index, so the browser's test picks the control itself.
const char* whereName(cases::Where where)
{
    switch (where) {
    case cases::Where::Item:
        return "Item";
    case cases::Where::Button:
        return "Button";
    case cases::Where::Field:
        return "Field";
    }
    return "";
}

const char* moveName(cases::WheelMove move)
{
    switch (move) {
    case cases::WheelMove::Turn:
        return "Turn";
    case cases::WheelMove::TurnOverAnotherField:
        return "TurnOverAnotherField";
    case cases::WheelMove::LeaveAndComeBack:
        return "LeaveAndComeBack";
    }
    return "";
}

// The keys as the page's driver presses them, modifiers joined by "+". The
// letter and the digit with Alt open no browser menu.
const char* keyName(cases::FieldKeyPress key)
{
    switch (key) {
    case cases::FieldKeyPress::PageUp:
        return "PageUp";
    case cases::FieldKeyPress::PageDown:
        return "PageDown";
    case cases::FieldKeyPress::AltLetter:
        return "Alt+q";
    case cases::FieldKeyPress::AltDigit:
        return "Alt+7";
    case cases::FieldKeyPress::Digit:
        return "5";
    }
    return "";
}

// Hashes travel as text because a JSON number is read as a double in JavaScript, which holds whole
// numbers exactly only up to 2^53. The width is fixed, so equal hashes are equal strings: 255
// becomes "0x00000000000000ff".
std::string hex(std::uint64_t value)
{
    // Two characters for "0x", sixteen digits and the terminating null: 2 + 16 + 1 = 19. A wider
    // format needs a larger buffer, or snprintf cuts the text.
    char text[19];
    std::snprintf(text, sizeof text, "0x%016" PRIx64, value);
    return text;
}

// Keeps the last picture presented.
class LastPicture : public tavorlin::DrawingSurface {
public:
    // The size is fixed for the life of the surface. A picture for another window size takes a new
    // LastPicture, as thirdPictureHash() makes one on each call.
    explicit LastPicture(tavorlin::Size size) : size_(size) {}
    tavorlin::Size surfaceSize() const override { return size_; }
    // Each presentation replaces the one before, so after several pictures only the newest can be
    // hashed.
    void drawBitmap(const tavorlin::PresentationBitmap& bitmap) override { shown = bitmap.image(); }

    tavorlin::PixelImage shown;

private:
    tavorlin::Size size_;
};

// The third picture of the page's seed, after two with the start values,
// made with `params` in a window of `width` x `height`.
std::string thirdPictureHash(const tavorlin::PictureParameters& params, int width, int height)
{
    // A fresh source with the page's seed on each call makes the result depend on the arguments
    // alone. With one shared between calls, a hash would change with the order in which main()
    // writes its lists.
    tavorlin::RandomSource rng(PageSeed);
    tavorlin::PictureGenerator generator(rng);
    // The picture fills the paint box, not the window, so the window's size first goes through the
    // shared layout. Hashing at the raw window size would describe a picture the page does not
    // show.
    const tavorlin::form::Place place = tavorlin::form::arrange(width, height).paintbox1;
    LastPicture box(tavorlin::Size{place.width, place.height});
    // The surface has to be set before the first click, since the presses below deliver their
    // pictures to it and the hash is read from it.
    generator.setSurface(&box);
    // This press and the next are made for their use of the random numbers: they bring the
    // sequence to where the page stands when the tests act. Leaving one out, or giving it other
    // parameters, would change the third picture. Default-constructed parameters are the start
    // values.
    generator.Button1Click(tavorlin::PictureParameters{});
    generator.Button1Click(tavorlin::PictureParameters{});
    generator.Button1Click(params);
    return hex(cases::pixelHash(box.shown));
}

// The page's picture after a repaint with `count` typed into "Anzahl".
std::string typedPictureHash(int count)
{
    // Starts from the start values and changes the count alone, as a user does who types into that
    // one field and leaves the others.
    tavorlin::PictureParameters params;
    params.count = count;
    return thirdPictureHash(params, RepaintWidth, RepaintHeight);
}

// The largest picture on a paint box of 1920 x 1080, more than the page's
// first memory holds beside the rest.
constexpr int LargestPressWidth = 1920 + tavorlin::form::Panel3Width;
// Nothing is added to the height, while the width above gets Panel3Width on top: the panel takes
// its room from the width. The window is therefore 1920 + Panel3Width by 1080 for a paint box of
// 1920 x 1080.
constexpr int LargestPressHeight = 1080;
std::string largestPressHash()
{
    // Count, width and height are raised; the white share and the scheme keep their start values,
    // so the browser's test has only three fields to fill.
    tavorlin::PictureParameters params;
    params.count = 100;
    params.width = 1000;
    params.height = 1000;
    return thirdPictureHash(params, LargestPressWidth, LargestPressHeight);
}

} // namespace

// Writes one JSON object to standard output, member by member, so the commas are part of the
// strings. Each piece ends with a comma except the last list, and a new member belongs somewhere
// before that one.
int main()
{
    using std::to_string;
    std::printf("{\n");
    std::printf("  \"pageSeed\": %u,\n  \"repaintViewport\": [%d, %d],\n", PageSeed, RepaintWidth,
                RepaintHeight);
    // The strings made by quoted() are temporaries. They live until the end of the full
    // expression, so c_str() stays valid for the whole printf call but must not be kept in a
    // variable beyond it.
    std::printf("  \"largestPress\": {\"viewport\": [%d, %d], \"hash\": %s},\n", LargestPressWidth,
                LargestPressHeight, quoted(largestPressHash()).c_str());
    // The writers passed to list() return the members of one row without the braces around them.
    // Numbers go in bare through to_string(), texts through quoted(). The conditional for a bool
    // needs its parentheses, because + binds tighter than ?:.
    list("controls", cases::Controls, [](const cases::ControlCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"parent\": " + quoted(c.parent) +
               ", \"left\": " + to_string(c.left) + ", \"top\": " + to_string(c.top) +
               ", \"width\": " + to_string(c.width) + ", \"height\": " + to_string(c.height) +
               ", \"text\": " + quoted(c.text) + ", \"minimum\": " + to_string(c.minimum) +
               ", \"maximum\": " + to_string(c.maximum) + ", \"fontPixels\": " + to_string(c.fontPixels) +
               ", \"bold\": " + (c.bold ? "true" : "false") + ", \"colour\": " + to_string(c.colour);
    });
    list("items", cases::Items, [](const cases::ItemCase& c) {
        return "\"caption\": " + quoted(c.caption) + ", \"left\": " + to_string(c.left) +
               ", \"top\": " + to_string(c.top) + ", \"width\": " + to_string(c.width) +
               ", \"height\": " + to_string(c.height) + ", \"selected\": " + (c.selected ? "true" : "false") +
               ", \"description\": " + quoted(c.description);
    });
    std::printf("  \"startPictureDescription\": %s,\n", quoted(cases::StartPictureDescription).c_str());
    list("pictureCases", cases::PictureCases, [](const cases::PictureCase& c) {
        // The last branch takes whatever is neither Zeichnen nor Scheme, so a further event would
        // be written as "Resize" until it gets a branch of its own.
        const char* event = c.event == cases::PictureEvent::Zeichnen ? "Zeichnen"
                            : c.event == cases::PictureEvent::Scheme ? "Scheme"
                                                                     : "Resize";
        return "\"name\": " + quoted(c.name) + ", \"event\": " + quoted(event) +
               ", \"fields\": " + json::strings(c.fields) + ", \"scheme\": " + to_string(c.scheme) +
               ", \"presents\": " + (c.presents ? "true" : "false") +
               ", \"description\": " + quoted(c.description) +
               ", \"announced\": " + (c.announced ? "true" : "false");
    });
    list("fields", cases::Fields, [](const cases::FieldCase& c) {
        return "\"field\": " + quoted(c.field) + ", \"label\": " + quoted(c.label);
    });
    std::printf("  \"countField\": %s,\n  \"whiteShareField\": %s,\n", quoted(cases::CountField).c_str(),
                quoted(cases::WhiteShareField).c_str());
    // strings() yields the complete array with its brackets, which is why the format has none,
    // unlike "buttonArrows" below.
    std::printf("  \"tabChain\": %s,\n", json::strings(cases::TabChain).c_str());
    list("tabCases", cases::TabCases, [](const cases::TabCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"selected\": " + to_string(c.selected) +
               ", \"backwards\": " + (c.backwards ? "true" : "false");
    });
    list("arrowCases", cases::ArrowCases, [](const cases::ArrowCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"from\": " + to_string(c.from) +
               ", \"key\": " + quoted(keyName(c.key)) + ", \"to\": " + to_string(c.to);
    });
    // Joined by hand because the entries are enum values that must pass through keyName() first.
    // The separator goes in front of all but the first, so Up and Left give "ArrowUp", "ArrowLeft"
    // and an empty table gives an empty array.
    std::string buttonArrows;
    for (const cases::Arrow key : cases::ButtonArrows)
        buttonArrows += std::string(buttonArrows.empty() ? "" : ", ") + quoted(keyName(key));
    std::printf("  \"buttonArrows\": [%s],\n", buttonArrows.c_str());
    list("keyCases", cases::KeyCases, [](const cases::KeyCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"focus\": " + quoted(whereName(c.focus)) +
               ", \"key\": " + quoted(keyName(c.key)) + ", \"generations\": " + to_string(c.generations) +
               ", \"beeps\": " + to_string(c.beeps);
    });
    // The hash is made from c.read, the number the field makes of the text, not from the text
    // itself. Rows whose texts read as the same number therefore share a hash. Each row costs
    // three generated pictures.
    list("typedCases", cases::TypedCases, [](const cases::TypedCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"text\": " + quoted(c.text) +
               ", \"read\": " + to_string(c.read) + ", \"rectangles\": " + to_string(c.rectangles) +
               ", \"pictureHash\": " + quoted(typedPictureHash(c.read));
    });
    list("stepCases", cases::StepCases, [](const cases::StepCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"text\": " + quoted(c.text) +
               ", \"key\": " + quoted(keyName(c.key)) + ", \"after\": " + quoted(c.after);
    });
    list("wheelCases", cases::WheelCases, [](const cases::WheelCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"overTheFocus\": " + (c.overTheFocus ? "true" : "false") +
               ", \"delta\": " + to_string(c.delta) + ", \"ctrl\": " + (c.ctrl ? "true" : "false") +
               ", \"spin1After\": " + quoted(c.spin1After) + ", \"spin4After\": " + quoted(c.spin4After);
    });
    list("wheelTurnsCases", cases::WheelTurnsCases, [](const cases::WheelTurnsCase& c) {
        std::string turns;
        // turnCount says how many entries of the row's turns are in use, so the loop stops there
        // and not at the end of the array.
        for (int i = 0; i < c.turnCount; ++i)
            turns += std::string(i ? ", " : "") + "{\"move\": " + quoted(moveName(c.turns[i].move)) +
                     ", \"delta\": " + to_string(c.turns[i].delta) + "}";
        return "\"name\": " + quoted(c.name) + ", \"turns\": [" + turns +
               "], \"spin1After\": " + quoted(c.spin1After);
    });
    list("fieldKeyCases", cases::FieldKeyCases, [](const cases::FieldKeyCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"key\": " + quoted(keyName(c.key)) +
               ", \"after\": " + quoted(c.after);
    });
    // The page's input offers no value for an assistive tool to set: the
    // value-set cases have nothing to reach there.
    list("pasteCases", cases::PasteCases, [](const cases::PasteCase& c) {
        return "\"name\": " + quoted(c.name) + ", \"pasted\": " + quoted(c.pasted) +
               ", \"stands\": " + quoted(c.stands) + ", \"read\": " + to_string(c.read);
    });
    list("errorScenario", cases::ErrorScenario, [](const cases::ErrorStep& c) {
        return "\"what\": " + quoted(c.what) + ", \"failing\": " + (c.failing ? "true" : "false") +
               ", \"action\": " + quoted(c.action == cases::ErrorAction::Click ? "Click" : "Repaint") +
               ", \"boxes\": " + to_string(c.boxes);
    });
    // The full stop is added here: the expected text is the failure's message with "." behind it,
    // not the bare message.
    std::printf("  \"failureText\": %s,\n", quoted(std::string(cases::FailureMessage) + ".").c_str());
    // The closing argument, true, marks this as the last list, so no comma follows it. A list
    // added after this one has to take the argument over, or the JSON will not parse.
    list(
        "hashCases", cases::HashCases,
        [](const cases::HashCase& c) {
            return "\"seed\": " + to_string(c.seed) + ", \"count\": " + to_string(c.count) +
                   ", \"width\": " + to_string(c.width) + ", \"height\": " + to_string(c.height) +
                   ", \"whiteShare\": " + to_string(c.whiteShare) + ", \"scheme\": " + to_string(c.scheme) +
                   ", \"boxWidth\": " + to_string(c.boxWidth) + ", \"boxHeight\": " + to_string(c.boxHeight) +
                   ", \"generation\": " + to_string(c.generation) + ", \"hash\": " + quoted(hex(c.hash));
        },
        true);
    std::printf("}\n");
}
