// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The real window, created in this process on the display Wine or Windows
// gives it, driven by keys and clicks through SendInput and read back from
// its controls and from the paint box's pixels on screen.

#include "../clock_seeding.h"
#include "../failing_form.h"
#include "../window_cases.h"
#include "presentation.h"
#include "utavorlin.h"
#include "wide_text.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <cstring>
#include <cwctype>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// RECT is the system's, in the global namespace; so are these.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// GoogleTest finds this operator by argument-dependent lookup and prints the four edges when two
// rectangles differ; without it a failure would show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

namespace {

namespace form = tavorlin::form;
using tavorlin::wide;
using tavorlin::win32::TForm1;

using FailingForm = tavorlin::test_support::FailingForm<TForm1>;
namespace cases = tavorlin::test_support;

// Right is returned after the switch, so every path has a result. With no default label in the
// switch, a compiler can warn when an enumerator is added and not handled here.
WORD virtualKey(cases::Arrow key)
{
    switch (key) {
    case cases::Arrow::Up:
        return VK_UP;
    case cases::Arrow::Down:
        return VK_DOWN;
    case cases::Arrow::Left:
        return VK_LEFT;
    case cases::Arrow::Right:
        break;
    }
    return VK_RIGHT;
}

// The system tells the keypad's Enter from the main one only by a flag; both
// are VK_RETURN to a program.
WORD virtualKey(cases::Key key) { return key == cases::Key::Escape ? WORD{VK_ESCAPE} : WORD{VK_RETURN}; }

// A window's text with LF where the system's texts have CR LF.
std::wstring withCrLf(const char* text)
{
    // The input must have bare line feeds: "a\nb" becomes "a\r\nb", but a text that already had CR
    // LF would come out with two carriage returns before the line feed.
    std::wstring result;
    for (wchar_t c : wide(text)) {
        if (c == L'\n')
            result += L'\r';
        result += c;
    }
    return result;
}

// At most 255 characters are read, the last place being the terminator's. A window without text
// leaves the zeroed buffer as it is, so the result is an empty string.
std::wstring textOf(HWND window)
{
    wchar_t buffer[256] = {};
    GetWindowTextW(window, buffer, 256);
    return buffer;
}

std::wstring classOf(HWND window)
{
    wchar_t buffer[64] = {};
    GetClassNameW(window, buffer, 64);
    return buffer;
}

// A window's place within its parent's client area.
RECT placeOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    // With a count of 2 the call treats the rectangle as two points, its top left and its bottom
    // right corner. For a window with neither parent nor owner GetParent gives null, which is also
    // HWND_DESKTOP, so the place stays in screen coordinates.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// A control that has not been given a font answers WM_GETFONT with null. GetObjectW then fails and
// the zeroed LOGFONTW comes back, whose height 0 and empty face name do not match the expected
// font.
LOGFONTW fontOf(HWND window)
{
    LOGFONTW font{};
    auto handle = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof font, &font);
    return font;
}

// The tables write a colour with red in the high byte, while a COLORREF has red in the low one:
// 0x112233 gives RGB(0x11, 0x22, 0x33), which is the number 0x332211.
COLORREF colourRef(long rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// A panel's fill, or the colour a label's text is drawn in.
COLORREF colourOf(HWND window)
{
    // A static control does not hold its text colour. Its parent sets it in the device context on
    // each WM_CTLCOLORSTATIC, so the same question is put here with a context of the label's and
    // the answer read back from it. The brush the parent returns is not looked at.
    if (classOf(window) == WC_STATICW) {
        HDC dc = GetDC(window);
        SendMessageW(GetParent(window), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(window));
        const COLORREF text = GetTextColor(dc);
        ReleaseDC(window, dc);
        return text;
    }
    // Any other window passed here has to keep the handle of its fill brush in its user data. If
    // there is no brush to read, the structure stays zeroed and the colour comes out as 0, black.
    LOGBRUSH brush{};
    GetObjectW(reinterpret_cast<HBRUSH>(GetWindowLongPtrW(window, GWLP_USERDATA)), sizeof brush, &brush);
    return brush.lbColor;
}

// What the screen shows of a window's client area.
tavorlin::PixelImage onScreen(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    // A client rectangle begins at 0, 0, so its right and bottom are the width and the height.
    const int width = client.right;
    const int height = client.bottom;
    tavorlin::PixelImage image(width, height);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so row 0 in memory is the top row on screen and
    // `y * width + x` finds the pixel. At 32 bits a pixel the rows have no padding between them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, dib);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may hold drawing calls back in a batch. The flush makes sure the BitBlt has reached the
    // bitmap's memory before that memory is read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // The high byte of a BI_RGB pixel carries no meaning, so it is set to 0xff to compare equal
    // with opaque pixels: 0x00336699 is stored as 0xff336699.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xff000000u | pixels[static_cast<std::size_t>(y) * width + x]);
    // A bitmap cannot be deleted properly while it is selected into a device context, so the
    // former one goes back in first, and the context is deleted after that.
    SelectObject(memory, old);
    DeleteObject(dib);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return image;
}

// The picture is composed from what the form holds at the time of the call, at the paint box's
// present size. A test that needs the picture from before an event must therefore take it before
// the event.
tavorlin::PixelImage expectedPresentation(const TForm1& form)
{
    tavorlin::PixelImage expected;
    tavorlin::composePresentation(form.picture().offScreen().image(), form.Paintbox1->size(), expected);
    return expected;
}

// Gives each test a shown window of its own and the means to work it. Keys and clicks go through
// the system's input queue to whatever is in the foreground or under the pointer, so these tests
// need the desktop to themselves and cannot run side by side on it. Each helper that sends input
// also pumps, so when it returns the window has dealt with the input and can be read.
class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<FailingForm>();
        form->show();
        // SendInput has no target window: keys go to the foreground window's focus. The pump after
        // it lets the activation and the first paint through, so that tests count generations from
        // a settled window.
        SetForegroundWindow(form->Form1);
        pump();
    }

    void TearDown() override
    {
        // The window goes first and the queue is emptied after it, so that messages left by its
        // destruction do not reach the next test. `form` is null by then, which is why pump asks
        // for it before using it.
        form.reset();
        pump();
    }

    // Runs the message loop as the program does until nothing more arrives.
    // Input from SendInput comes through the system's queue some time later:
    // with `last`, the loop first waits for the message that ends it. Timers
    // (a caret's blink, a button's glow) go on for ever and count as nothing
    // new; a loop that never settles ends the test instead of hanging.
    void pump(std::function<bool(const MSG&)> last = nullptr)
    {
        constexpr UINT SystemTimer = 0x0118;
        constexpr int MaxRounds = 600;
        // Without `last` there is nothing to wait for and the input counts as arrived from the
        // start. That also keeps the empty function from being called further down, which would
        // throw.
        bool arrived = !last;
        int rounds = 0;
        // `quiet` counts rounds in a row that brought nothing new, each waiting up to 30 ms, so
        // the loop leaves after about 90 ms of silence. The round that sees the awaited message
        // sets `quiet` back to 0, so its effects, such as a repaint, are still waited for. The
        // waits add up to at most 600 x 30 ms, or 18 s.
        for (int quiet = 0; (quiet < 3 || !arrived) && rounds < MaxRounds; ++rounds) {
            MSG message{};
            bool any = false;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // Timer messages are still dispatched below; they just do not set `quiet` back to
                // 0.
                if (message.message != WM_TIMER && message.message != SystemTimer)
                    any = true;
                // The message is looked at before anything handles it, since dialogMessage may
                // take it and it would then not be dispatched.
                if (!arrived && last(message))
                    arrived = true;
                // The test decides when the loop ends, not the window: a WM_QUIT is dropped, and
                // messages behind it are still handled.
                if (message.message == WM_QUIT)
                    continue;
                // The form has the first look, as it must for keys that move between controls. A
                // message it has taken is finished and must not be translated or dispatched a
                // second time.
                if (form && form->dialogMessage(message))
                    continue;
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
            if (any) {
                quiet = 0;
            } else {
                ++quiet;
                // The queue is empty here, so this sleeps until something arrives or 30 ms have
                // passed, instead of spinning through the rounds.
                MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
            }
        }
        // The ASSERT macros return without a value, so pump has to stay a void function.
        ASSERT_TRUE(arrived) << "the input never arrived";
        ASSERT_LT(rounds, MaxRounds) << "the window never stopped getting messages";
    }

    // A key released while Alt is down arrives as WM_SYSKEYUP rather than WM_KEYUP, so both count.
    // The key code is captured by value because the returned function is called after this one has
    // returned.
    static std::function<bool(const MSG&)> keyUp(WORD virtualKey)
    {
        return [virtualKey](const MSG& m) {
            return (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) && m.wParam == virtualKey;
        };
    }

    // Presses and releases one key, with Shift around it if asked, and returns when the last event
    // of the batch has come through: for Shift+Tab the four events are Shift down, Tab down, Tab
    // up, Shift up, and the wait is for Shift's release. Waiting for Tab's would leave Shift
    // possibly still held when the next input is sent.
    void key(WORD virtualKey, bool shift = false)
    {
        std::vector<INPUT> inputs;
        auto add = [&inputs](WORD vk, DWORD flags) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        };
        if (shift)
            add(VK_SHIFT, 0);
        add(virtualKey, 0);
        add(virtualKey, KEYEVENTF_KEYUP);
        if (shift)
            add(VK_SHIFT, KEYEVENTF_KEYUP);
        // The whole batch goes in with one call, so other input cannot get in between its events.
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        pump(keyUp(shift ? WORD{VK_SHIFT} : virtualKey));
    }

    // A key pressed with Alt held.
    void altKey(WORD virtualKey)
    {
        std::vector<INPUT> inputs;
        // The first pair names its type, and the braces of the others take theirs from it. The
        // order matters: Alt goes down before the key and up after it, so the key arrives as a
        // WM_SYSKEYDOWN.
        for (const auto& [vk, flags] : {std::pair<WORD, DWORD>{VK_MENU, 0},
                                        {virtualKey, 0},
                                        {virtualKey, KEYEVENTF_KEYUP},
                                        {VK_MENU, KEYEVENTF_KEYUP}}) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = vk;
            input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        }
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        pump(keyUp(VK_MENU));
    }

    // Types characters without regard to the keyboard layout. Each UTF-16 unit goes in as a press
    // and a release, so "500" makes six events, and each press reaches the window as the key
    // VK_PACKET, from which TranslateMessage makes the WM_CHAR.
    void type(const std::wstring& text)
    {
        std::vector<INPUT> inputs;
        for (wchar_t c : text)
            for (DWORD up : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
                INPUT input{};
                input.type = INPUT_KEYBOARD;
                input.ki.wScan = c;
                input.ki.dwFlags = KEYEVENTF_UNICODE | up;
                inputs.push_back(input);
            }
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        // The first character's release already satisfies the wait; the quiet rounds that pump
        // still runs let the others in. An empty text sends nothing, so waiting for a release
        // would run to the limit, and a plain pump takes its place.
        pump(text.empty() ? nullptr : keyUp(VK_PACKET));
    }

    // A left click at a point of a window's client area: the pointer moves
    // there, then the button goes down and up.
    void click(HWND window, POINT at)
    {
        ClientToScreen(window, &at);
        const int width = GetSystemMetrics(SM_CXSCREEN);
        const int height = GetSystemMetrics(SM_CYSCREEN);
        INPUT inputs[3] = {};
        for (INPUT& input : inputs) {
            input.type = INPUT_MOUSE;
            // Absolute mouse positions run from 0 to 65535 across the primary screen, whatever its
            // size, so the window has to lie on that screen. Half the divisor's size is added to
            // round: on a screen 1920 wide, x = 960 gives 62914560 / 1919 = 32785, x = 0 gives 0
            // and x = 1919 gives 65535.
            input.mi.dx = static_cast<LONG>((at.x * 65535LL + width / 2) / (width - 1));
            input.mi.dy = static_cast<LONG>((at.y * 65535LL + height / 2) / (height - 1));
        }
        // All three events carry the position, so the button goes down and up at the point even if
        // the pointer was moved after the first one.
        inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        SendInput(3, inputs, sizeof(INPUT));
        pump([](const MSG& m) { return m.message == WM_LBUTTONUP; });
    }

    void click(HWND window)
    {
        RECT client{};
        GetClientRect(window, &client);
        click(window, POINT{client.right / 2, client.bottom / 2});
    }

    // A turn of the wheel by `delta` with the pointer over the middle of
    // `window`, Ctrl held or not.
    void wheel(HWND window, int delta, bool ctrl)
    {
        RECT client{};
        GetClientRect(window, &client);
        POINT at{client.right / 2, client.bottom / 2};
        ClientToScreen(window, &at);
        const int width = GetSystemMetrics(SM_CXSCREEN);
        const int height = GetSystemMetrics(SM_CYSCREEN);
        std::vector<INPUT> inputs;
        // This local `key` only adds a Ctrl event to the batch and hides the member function of
        // that name, which would send at once and pump.
        auto key = [&inputs](DWORD flags) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = VK_CONTROL;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        };
        if (ctrl)
            key(0);
        INPUT move{};
        move.type = INPUT_MOUSE;
        move.mi.dx = static_cast<LONG>((at.x * 65535LL + width / 2) / (width - 1));
        move.mi.dy = static_cast<LONG>((at.y * 65535LL + height / 2) / (height - 1));
        move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        inputs.push_back(move);
        // The turn carries the same position as the move before it, so the pointer is over the
        // window when the wheel event is made.
        INPUT turn = move;
        turn.mi.dwFlags = MOUSEEVENTF_WHEEL | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
        // The field is unsigned, but the system reads a signed amount from it: -120, one notch
        // towards the user, goes in as 0xffffff88.
        turn.mi.mouseData = static_cast<DWORD>(delta);
        inputs.push_back(turn);
        if (ctrl)
            key(KEYEVENTF_KEYUP);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        // With Ctrl held its release is the last event, so that is waited for, and Ctrl is up
        // again for the next input. Without it the wheel message itself is the last. The test for
        // it does not ask which window it is for, since the system may send it to the focus or to
        // the window under the pointer.
        if (ctrl)
            pump(keyUp(VK_CONTROL));
        else
            pump([](const MSG& m) { return m.message == WM_MOUSEWHEEL; });
    }

    // Puts `text` on the clipboard and pastes it into `edit` over its selection.
    void paste(HWND edit, const std::wstring& text)
    {
        // The clipboard is opened in the window's name, because EmptyClipboard makes the window
        // that opened it the owner, and data can be put there only by an owner.
        ASSERT_TRUE(OpenClipboard(form->Form1));
        EmptyClipboard();
        // CF_UNICODETEXT ends at a terminating zero, so one more character is copied than the text
        // has: "ab" takes 3 characters, 6 bytes.
        const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        // Once this has succeeded the memory belongs to the system, which is why it is not freed
        // here. The clipboard is closed before WM_PASTE is sent, as the edit has to open it itself
        // to read it.
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
        SendMessageW(edit, WM_PASTE, 0, 0);
        pump();
    }

    // The index counts from 0 and is not checked, so callers must stay below the number of items.
    HWND item(int index) const { return form->Items()[static_cast<std::size_t>(index)]; }

    std::unique_ptr<FailingForm> form;
};

TEST_F(WindowTest, WindowFrame)
{
    EXPECT_EQ(textOf(form->Form1), L"Tavorlin-Bilder");
    EXPECT_EQ(classOf(form->Form1), L"TForm1");
    RECT client{};
    GetClientRect(form->Form1, &client);
    EXPECT_EQ(client.right, 971);
    EXPECT_EQ(client.bottom, 665);
    const LONG_PTR style = GetWindowLongPtrW(form->Form1, GWL_STYLE);
    EXPECT_TRUE(style & WS_THICKFRAME);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_MAXIMIZEBOX);
    EXPECT_EQ(GetMenu(form->Form1), nullptr);
    // The icon is asked of the window class, so one given only to this window with WM_SETICON
    // would not satisfy this.
    EXPECT_NE(GetClassLongPtrW(form->Form1, GCLP_HICON), 0);
}

// A client area asked for, and the one the window takes: Panel3 whole,
// beside a paint box of at least 1 px.
struct SizeCase {
    const char* name;
    SIZE asked;
    SIZE got;
};

// GoogleTest calls this to name the case in its messages; otherwise it would print the structure's
// bytes.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class MinimumSize : public WindowTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(MinimumSize, ASizeBelowWhatThePanelNeedsIsRefused)
{
    const SizeCase& c = GetParam();
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(form->Form1, GWL_STYLE));
    // Turns a client size into the size of the whole window for this window's style.
    // AdjustWindowRectEx moves the left and top below zero, so the differences are taken: with
    // borders of 8 px and a caption of 23 px, a client of 300 x 200 becomes -8, -31, 308, 208,
    // which is 316 x 239. The FALSE says that there is no menu bar.
    const auto outerOf = [style](SIZE client) {
        RECT outer{0, 0, client.cx, client.cy};
        AdjustWindowRectEx(&outer, style, FALSE, 0);
        return SIZE{outer.right - outer.left, outer.bottom - outer.top};
    };
    // What a user's dragging of the frame is held to.
    MINMAXINFO limits{};
    SendMessageW(form->Form1, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    const SIZE least = outerOf({form::MinimumClientWidth, form::MinimumClientHeight});
    EXPECT_EQ(limits.ptMinTrackSize.x, least.cx);
    EXPECT_EQ(limits.ptMinTrackSize.y, least.cy);

    // And a program's resizing.
    const SIZE asked = outerOf(c.asked);
    SetWindowPos(form->Form1, nullptr, 0, 0, asked.cx, asked.cy, SWP_NOMOVE | SWP_NOZORDER);
    pump();
    RECT client{};
    GetClientRect(form->Form1, &client);
    // The parentheses around the RECT keep the preprocessor from taking the commas inside its
    // braces for more macro arguments.
    EXPECT_EQ(client, (RECT{0, 0, c.got.cx, c.got.cy}));
    EXPECT_EQ(placeOf(form->Panel3), (RECT{0, 0, form::Panel3Width, c.got.cy}));
    EXPECT_EQ(placeOf(form->Paintbox1->handle()), (RECT{form::Panel3Width, 0, c.got.cx, c.got.cy}));
}

constexpr LONG LeastWidth = form::MinimumClientWidth;
constexpr LONG LeastHeight = form::MinimumClientHeight;
// Width and height are held separately: a request for 1200 x 100 keeps its width and only its
// height is raised, and one for 300 x 200 likewise. OneBelow and TheMinimum stand on either side
// of the limit, to catch a comparison that is off by one.
const SizeCase SizeCases[] = {
    {"SmallWindow", {300, 200}, {300, LeastHeight}},
    {"Tiny", {100, 50}, {LeastWidth, LeastHeight}},
    {"OneBelow", {LeastWidth - 1, LeastHeight - 1}, {LeastWidth, LeastHeight}},
    {"TheMinimum", {LeastWidth, LeastHeight}, {LeastWidth, LeastHeight}},
    {"WideAndLow", {1200, 100}, {1200, LeastHeight}},
};

// The cases' names become parts of test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Window, MinimumSize, testing::ValuesIn(SizeCases),
                         [](const testing::TestParamInfo<SizeCase>& c) { return std::string(c.param.name); });

TEST_F(WindowTest, CommonControlsSixFromTheManifest)
{
    // Wine's comctl32 says 5.81 whatever is loaded; the side-by-side copy is
    // the one the manifest asks for.
    wchar_t path[MAX_PATH] = {};
    // GetModuleHandleW does not load anything. If comctl32 were not in the process, its null would
    // make the next call give the program's own path, and the search below would fail as it
    // should.
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path, MAX_PATH);
    std::wstring lower(path);
    for (wchar_t& c : lower)
        c = static_cast<wchar_t>(std::towlower(c));
    EXPECT_NE(lower.find(L"winsxs"), std::wstring::npos) << "comctl32 loaded from " << tavorlin::utf8(path);
}

class ControlTable : public WindowTest, public testing::WithParamInterface<cases::ControlCase> {
protected:
    // The window of a control by its name; a field by its edit.
    HWND windowOf(std::string_view name) const
    {
        // Labels, then fields, then the other controls are searched. An unknown name gives null:
        // the test refuses that for the control itself, while for its parent it equals what
        // GetParent says of a window that has none.
        for (const form::LabelEntry* entry : form::Labels)
            if (name == entry->name)
                return form->label(*entry);
        for (int i = 0; i < form::FieldCount; ++i)
            if (name == form::Spins[i]->name)
                return form->field(i)->edit();
        const std::pair<std::string_view, HWND> others[] = {
            {"Form1", form->Form1},     {"Panel2", form->Panel2},
            {"Panel1", form->Panel1},   {"tavorlin", form->tavorlin},
            {"Panel3", form->Panel3},   {"Paintbox1", form->Paintbox1->handle()},
            {"Button1", form->Button1}, {"Radiogroup1", form->Radiogroup1}};
        for (const auto& [other, window] : others)
            if (name == other)
                return window;
        return nullptr;
    }
};

TEST_P(ControlTable, ParentPlaceTextAndFont)
{
    const cases::ControlCase& c = GetParam();
    HWND window = windowOf(c.name);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetParent(window), windowOf(c.parent));
    RECT place = placeOf(window);
    // Stays -1 for a control that is not a field, and the checks of range and buttons are then
    // left out.
    int field = -1;
    for (int i = 0; i < form::FieldCount; ++i)
        if (std::string_view(c.name) == form::Spins[i]->name)
            field = i;
    if (field >= 0) {
        // The field and its buttons share the place.
        const tavorlin::win32::SpinEdit& spin = *form->field(field);
        EXPECT_EQ(classOf(spin.upDown()), UPDOWN_CLASSW);
        const RECT buttons = placeOf(spin.upDown());
        // The table gives one rectangle for a field, so the edit's and its buttons' are joined: an
        // edit from 10 to 50 and buttons from 50 to 66 would give 10 to 66.
        UnionRect(&place, &place, &buttons);
        EXPECT_EQ(spin.entry().minimum, c.minimum);
        EXPECT_EQ(spin.entry().maximum, c.maximum);
    }
    // A width of 0 marks a row that fixes only the top left corner. The size of such a label is
    // checked at the end of this test, against the size of its text.
    if (c.width > 0) {
        EXPECT_EQ(place, (RECT{c.left, c.top, c.left + c.width, c.top + c.height}));
    } else {
        EXPECT_EQ(place.left, c.left);
        EXPECT_EQ(place.top, c.top);
    }
    EXPECT_EQ(textOf(window), withCrLf(c.text));
    if (c.fontPixels > 0) {
        const LOGFONTW font = fontOf(window);
        // A negative height asks for the height of the characters; a positive one would mean the
        // height of the cell, which includes the leading.
        EXPECT_EQ(font.lfHeight, -c.fontPixels);
        EXPECT_STREQ(font.lfFaceName, L"Verdana");
        EXPECT_EQ(font.lfWeight >= FW_BOLD, c.bold);
    }
    // A negative colour in the table means that there is nothing to check.
    if (c.colour >= 0) {
        // Under the system's visual styles every panel shows the window's face.
        const bool face = classOf(window) != WC_STATICW && IsThemeActive() && IsAppThemed();
        EXPECT_EQ(colourOf(window), face ? GetSysColor(COLOR_BTNFACE) : colourRef(c.colour));
    }
    if (classOf(window) == WC_STATICW && c.width == 0) {
        // The text is not cut off: its lines fit the label.
        HDC dc = GetDC(window);
        // A context from GetDC starts out with the system's font, so the label's own has to be
        // selected or the text would be measured in the wrong one.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        RECT needed{};
        const std::wstring text = textOf(window);
        // DT_CALCRECT measures and draws nothing, following the line breaks in the text. With
        // DT_NOPREFIX an ampersand counts as a character, not as the mark of an underlined letter.
        DrawTextW(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(window, dc);
        EXPECT_GE(place.right - place.left, needed.right);
        EXPECT_GE(place.bottom - place.top, needed.bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ControlTable, testing::ValuesIn(cases::Controls),
                         [](const auto& row) { return std::string(row.param.name); });

// Screen readers name an edit by the static text just before it in z-order,
// and a group's items by the frame before them.
TEST_F(WindowTest, EachFieldFollowsItsLabelAndTheItemsTheirFrame)
{
    for (const cases::FieldCase& c : cases::Fields) {
        HWND edit = nullptr;
        for (int i = 0; i < form::FieldCount; ++i)
            if (std::string_view(c.field) == form::Spins[i]->name)
                edit = form->field(i)->edit();
        ASSERT_NE(edit, nullptr) << c.field;
        // The label must be the very next window in z-order: a field's buttons standing between
        // the two would break the naming as well.
        HWND before = GetWindow(edit, GW_HWNDPREV);
        EXPECT_EQ(classOf(before), WC_STATICW) << c.field;
        const form::LabelEntry* label = nullptr;
        for (const form::LabelEntry* entry : form::Labels)
            if (std::string_view(c.label) == entry->name)
                label = entry;
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(before, form->label(*label)) << c.field;
    }
    EXPECT_EQ(GetWindow(item(0), GW_HWNDPREV), form->Radiogroup1);
}

// The system's group of the items, which tools that walk a dialog's groups
// (a screen reader counting "n of 9") see: the items alone, the last one
// followed by the first, never by "Zeichnen".
TEST_F(WindowTest, TheSystemsGroupIsTheItemsAlone)
{
    const int count = form::Radiogroup1.itemCount;
    // For the system a group runs from one control with WS_GROUP to the next one that has it. The
    // remainder closes the ring: with 9 items, item 8 must be followed by (8 + 1) % 9 = 0.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(GetNextDlgGroupItem(form->Panel3, item(i), FALSE), item((i + 1) % count))
            << "after item " << i;
}

TEST_F(WindowTest, DefaultButton)
{
    // The button types are numbers in the low bits of the style, not flags of their own, so they
    // are cut out with the mask and compared whole.
    EXPECT_EQ(GetWindowLongPtrW(form->Button1, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

// The parameter is an index, so a row of the table and the window's item belong together by
// position alone.
class GroupItems : public WindowTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(GroupItems, CaptionPlaceAndCheck)
{
    const cases::ItemCase& c = cases::Items[GetParam()];
    // Comes before item() is called, so that a window with fewer items than the table stops the
    // test here instead of being read past its end.
    ASSERT_EQ(form->Items().size(), std::size(cases::Items));
    HWND window = item(static_cast<int>(GetParam()));
    EXPECT_EQ(textOf(window), wide(c.caption));
    EXPECT_EQ(GetParent(window), form->Panel3);
    EXPECT_EQ(placeOf(window), (RECT{c.left, c.top, c.left + c.width, c.top + c.height}));
    EXPECT_EQ(SendMessageW(window, BM_GETCHECK, 0, 0), c.selected ? BST_CHECKED : BST_UNCHECKED);
    // The form's own idea of the selection must agree with the check marks, for the items that are
    // not selected too.
    EXPECT_EQ(form->selectedItem() == static_cast<int>(GetParam()), c.selected);
}

INSTANTIATE_TEST_SUITE_P(Radiogroup1, GroupItems, testing::Range(std::size_t{0}, std::size(cases::Items)),
                         [](const auto& row) {
                             return std::string("Item") + cases::Items[row.param].caption;
                         });

// The text the window's tooltip shows over `tool`.
std::wstring tooltipOf(HWND tooltips, HWND tool)
{
    wchar_t text[512] = {};
    TTTOOLINFOW info{};
    // A tooltip finds a tool by its owner window together with its id, and here the id is the
    // control's own handle. If the pair is not registered, the buffer stays empty.
    info.cbSize = sizeof info;
    info.hwnd = GetParent(tool);
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text;
    SendMessageW(tooltips, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&info));
    return text;
}

TEST_F(WindowTest, OneTooltipForEachItemAndThePictureShowingWhereThePointerIs)
{
    HWND tooltips = form->Tooltips();
    ASSERT_NE(tooltips, nullptr);
    EXPECT_EQ(classOf(tooltips), TOOLTIPS_CLASSW);
    const auto count = static_cast<int>(SendMessageW(tooltips, TTM_GETTOOLCOUNT, 0, 0));
    EXPECT_EQ(count, tavorlin::form::Radiogroup1.itemCount + 1);
    std::vector<HWND> tools;
    for (int i = 0; i < count; ++i) {
        TTTOOLINFOW info{};
        info.cbSize = sizeof info;
        ASSERT_TRUE(
            SendMessageW(tooltips, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&info)));
        // The tooltip follows the pointer over the control itself.
        EXPECT_EQ(info.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), UINT{TTF_IDISHWND | TTF_SUBCLASS});
        tools.push_back(reinterpret_cast<HWND>(info.uId));
    }
    std::vector<HWND> wanted = form->Items();
    wanted.push_back(form->Paintbox1->handle());
    // The tooltip lists its tools in the order they were added, so both lists are sorted and
    // compared as sets. As the number is already checked, a control entered twice would push
    // another out and show up as a difference.
    std::sort(tools.begin(), tools.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(tools, wanted);
}

class ItemTooltips : public WindowTest, public testing::WithParamInterface<std::size_t> {};

TEST_P(ItemTooltips, TheSchemesColours)
{
    EXPECT_EQ(tooltipOf(form->Tooltips(), item(static_cast<int>(GetParam()))),
              wide(cases::Items[GetParam()].description));
}

INSTANTIATE_TEST_SUITE_P(Radiogroup1, ItemTooltips, testing::Range(std::size_t{0}, std::size(cases::Items)),
                         [](const auto& row) {
                             return std::string("Item") + cases::Items[row.param].caption;
                         });

class PictureDescribed : public WindowTest, public testing::WithParamInterface<cases::PictureCase> {};

TEST_P(PictureDescribed, ThePicturesTooltipSaysWhatItShows)
{
    const cases::PictureCase& c = GetParam();
    HWND box = form->Paintbox1->handle();
    ASSERT_EQ(tooltipOf(form->Tooltips(), box), wide(cases::StartPictureDescription));
    for (int i = 0; i < tavorlin::form::FieldCount; ++i)
        form->setFieldText(i, c.fields[i]);
    // Read after the fields have been set, so that the count covers just the event.
    const int before = form->generationCount();
    switch (c.event) {
    case cases::PictureEvent::Zeichnen:
        click(form->Button1);
        break;
    case cases::PictureEvent::Scheme:
        click(item(c.scheme));
        break;
    case cases::PictureEvent::Resize: {
        // The resize comes while a field has the focus, so the picture is drawn from a field that
        // has not been left.
        SetFocus(form->Spin1()->edit());
        RECT outer{};
        GetWindowRect(form->Form1, &outer);
        SetWindowPos(form->Form1, nullptr, 0, 0, outer.right - outer.left + 100,
                     outer.bottom - outer.top + 50, SWP_NOMOVE | SWP_NOZORDER);
        pump();
        break;
    }
    }
    EXPECT_EQ(form->generationCount(), before + 1);
    EXPECT_EQ(tooltipOf(form->Tooltips(), box), wide(c.description));
}

INSTANTIATE_TEST_SUITE_P(Window, PictureDescribed, testing::ValuesIn(cases::PictureCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Uses no fixture, since WindowTest shows its window in SetUp and the state before that is what is
// looked at here. The first generation exists while the window is still hidden, and the second
// comes with its first paint.
TEST(WindowStart, TwoGenerationsOneHiddenInFormCreate)
{
    TForm1 form;
    EXPECT_FALSE(IsWindowVisible(form.Form1));
    EXPECT_EQ(form.generationCount(), 1);
    EXPECT_EQ(form.picture().RectCount, 40);
    form.show();
    MSG message{};
    // Five rounds of up to 30 ms give a third, unwanted generation the time to appear. No keys are
    // sent, so the messages are dispatched without the form's own handling of keys.
    for (int round = 0; round < 5; ++round) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 30, QS_ALLINPUT);
    }
    EXPECT_EQ(form.generationCount(), 2);
}

TEST(WindowStart, SeedsTheRandomSourceFromTheClock)
{
    EXPECT_EQ(tavorlin::test_support::clockSeedingFault<TForm1>(), "");
}

TEST_F(WindowTest, SelectedItemHasTheFocusAtFirst)
{
    // GetFocus looks only at this thread's windows, so the foreground window is checked as well.
    EXPECT_EQ(GetForegroundWindow(), form->Form1);
    EXPECT_EQ(GetFocus(), item(0));
}

class SpinReadings : public WindowTest, public testing::WithParamInterface<cases::TypedCase> {};

TEST_P(SpinReadings, TypedTextIsReadAsItStands)
{
    const cases::TypedCase& c = GetParam();
    SetFocus(form->Spin1()->edit());
    // 0 and -1 select the whole text. Delete then empties the field, which also covers a case
    // whose typed text is empty.
    SendMessageW(form->Spin1()->edit(), EM_SETSEL, 0, -1);
    key(VK_DELETE);
    type(wide(c.text));
    EXPECT_EQ(form->Spin1()->text(), c.text);
    EXPECT_EQ(form->readParameters().count, c.read);
    // A repaint while the field keeps the focus draws with the count clamped.
    const int before = form->generationCount();
    InvalidateRect(form->Paintbox1->handle(), nullptr, FALSE);
    pump();
    EXPECT_EQ(form->generationCount(), before + 1);
    EXPECT_EQ(form->picture().RectCount, c.rectangles);
    // Moving the focus away could rewrite the text, as a click on the button does with a typed
    // 500, so the test makes sure that the focus has stayed before it compares the text again.
    EXPECT_EQ(GetFocus(), form->Spin1()->edit());
    EXPECT_EQ(form->Spin1()->text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Window, SpinReadings, testing::ValuesIn(cases::TypedCases),
                         [](const auto& row) { return std::string(row.param.name); });

class SpinStepping : public WindowTest, public testing::WithParamInterface<cases::StepCase> {};

TEST_P(SpinStepping, ArrowsStepLeavingBringsIntoRange)
{
    const cases::StepCase& c = GetParam();
    HWND edit = form->Spin4()->edit();
    SetWindowTextW(edit, wide(c.text).c_str());
    SetFocus(edit);
    pump();
    const int before = form->generationCount();
    // Tab stands for leaving the field, which is what brings a value into range; the arrows step
    // the value while the focus stays.
    key(c.key == cases::StepKey::Up     ? WORD{VK_UP}
        : c.key == cases::StepKey::Down ? WORD{VK_DOWN}
                                        : WORD{VK_TAB});
    EXPECT_EQ(form->Spin4()->text(), c.after);
    // Changing a value does not draw.
    EXPECT_EQ(form->generationCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Window, SpinStepping, testing::ValuesIn(cases::StepCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Pastes : public WindowTest, public testing::WithParamInterface<cases::PasteCase> {};

TEST_P(Pastes, ThePastedTextIsReadAsItStands)
{
    const cases::PasteCase& c = GetParam();
    HWND edit = form->Spin1()->edit();
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    const int before = form->generationCount();
    paste(edit, wide(c.pasted));
    EXPECT_EQ(form->Spin1()->text(), c.stands);
    EXPECT_EQ(form->readParameters().count, c.read);
    EXPECT_EQ(form->generationCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Window, Pastes, testing::ValuesIn(cases::PasteCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Wheel : public WindowTest, public testing::WithParamInterface<cases::WheelCase> {};

TEST_P(Wheel, OnlyTheFieldWithTheFocusStepsByOne)
{
    const cases::WheelCase& c = GetParam();
    // The pointer is over Spin1 in every case; what changes is the field with the focus. Both
    // fields are compared, so a turn that reached the wrong one is noticed.
    HWND focus = c.overTheFocus ? form->Spin1()->edit() : form->Spin4()->edit();
    SetFocus(focus);
    pump();
    const int before = form->generationCount();
    wheel(form->Spin1()->edit(), c.delta, c.ctrl);
    EXPECT_EQ(form->Spin1()->text(), c.spin1After);
    EXPECT_EQ(form->Spin4()->text(), c.spin4After);
    EXPECT_EQ(GetFocus(), focus);
    EXPECT_EQ(form->generationCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Window, Wheel, testing::ValuesIn(cases::WheelCases),
                         [](const auto& row) { return std::string(row.param.name); });

class WheelTurns : public WindowTest, public testing::WithParamInterface<cases::WheelTurnsCase> {};

TEST_P(WheelTurns, AStepAtEachWholeNotchTheRestWaitsOrGoes)
{
    const cases::WheelTurnsCase& c = GetParam();
    HWND spin1 = form->Spin1()->edit();
    SetFocus(spin1);
    pump();
    const int before = form->generationCount();
    // The turns go to one window one after the other, because a turn of less than a notch can
    // leave a rest that shows only in a later one.
    for (int i = 0; i < c.turnCount; ++i) {
        const cases::WheelTurn& turn = c.turns[i];
        switch (turn.move) {
        case cases::WheelMove::Turn:
            wheel(spin1, turn.delta, false);
            break;
        case cases::WheelMove::TurnOverAnotherField:
            wheel(form->Spin4()->edit(), turn.delta, false);
            break;
        case cases::WheelMove::LeaveAndComeBack:
            SetFocus(form->Button1);
            pump();
            SetFocus(spin1);
            pump();
            break;
        }
        EXPECT_EQ(GetFocus(), spin1) << "after turn " << i;
    }
    EXPECT_EQ(form->Spin1()->text(), c.spin1After);
    // Spin4 must keep its value even when the pointer was over it during a turn, as the focus was
    // in Spin1.
    EXPECT_EQ(form->Spin4()->text(), "0");
    EXPECT_EQ(form->generationCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Window, WheelTurns, testing::ValuesIn(cases::WheelTurnsCases),
                         [](const auto& row) { return std::string(row.param.name); });

class FieldKeys : public WindowTest, public testing::WithParamInterface<cases::FieldKeyCase> {};

TEST_P(FieldKeys, StepsComeFromTheArrowsAltTypesNothing)
{
    const cases::FieldKeyCase& c = GetParam();
    HWND edit = form->Spin4()->edit();
    SetWindowTextW(edit, L"50");
    SetFocus(edit);
    pump();
    // Puts the caret behind the 50 and drops any selection, so that a typed digit is added at the
    // end and does not replace the value.
    key(VK_END);
    const int before = form->generationCount();
    switch (c.key) {
    case cases::FieldKeyPress::PageUp:
        key(VK_PRIOR);
        break;
    case cases::FieldKeyPress::PageDown:
        key(VK_NEXT);
        break;
    case cases::FieldKeyPress::AltLetter:
        altKey('Z');
        // The virtual-key codes of letters and digits are their capital letters' and digits'
        // character codes, so 'Z' and '5' can be passed as keys.
        break;
    case cases::FieldKeyPress::AltDigit:
        altKey('5');
        break;
    case cases::FieldKeyPress::Digit:
        type(L"5");
        break;
    }
    EXPECT_EQ(form->Spin4()->text(), c.after);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(form->generationCount(), before);
    EXPECT_EQ(form->beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Window, FieldKeys, testing::ValuesIn(cases::FieldKeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, TypingAfterAStepReplacesTheValue)
{
    SetFocus(form->Spin4()->edit());
    pump();
    key(VK_UP);
    type(L"7");
    // If the step only left the caret beside the new value, the 7 would join its digits. The 7
    // standing alone shows that the step had the whole value selected.
    EXPECT_EQ(form->Spin4()->text(), "7");
}

TEST_F(WindowTest, SmallButtonsStepByOne)
{
    HWND buttons = form->Spin1()->upDown();
    RECT client{};
    GetClientRect(buttons, &client);
    // The two buttons lie one above the other in a single control, so a quarter of the height hits
    // the upper one and three quarters the lower one. From 40 one click up gives 41 and two down
    // give 39; at 100, the maximum, a click up changes nothing.
    click(buttons, POINT{client.right / 2, client.bottom / 4});
    EXPECT_EQ(form->Spin1()->text(), "41");
    click(buttons, POINT{client.right / 2, client.bottom * 3 / 4});
    click(buttons, POINT{client.right / 2, client.bottom * 3 / 4});
    EXPECT_EQ(form->Spin1()->text(), "39");
    SetWindowTextW(form->Spin1()->edit(), L"100");
    click(buttons, POINT{client.right / 2, client.bottom / 4});
    EXPECT_EQ(form->Spin1()->text(), "100");
}

class TabOrder : public WindowTest, public testing::WithParamInterface<cases::TabCase> {};

TEST_P(TabOrder, SelectedItemButtonFieldsAndAround)
{
    const int selected = GetParam().selected;
    if (selected != 0) {
        click(item(selected));
        ASSERT_EQ(form->selectedItem(), selected);
    }
    // The group is a single stop in the chain, and that stop is the selected item, not always the
    // first one.
    std::vector<HWND> chain = {item(selected)};
    for (const char* name : cases::TabChain) {
        if (std::string_view(name) == form::Button1.name)
            chain.push_back(form->Button1);
        for (int i = 0; i < form::FieldCount; ++i)
            if (std::string_view(name) == form::Spins[i]->name)
                chain.push_back(form->field(i)->edit());
    }
    // A name in the table that matches neither the button nor a field adds nothing to the chain,
    // and would be noticed here.
    ASSERT_EQ(chain.size(), std::size(cases::TabChain) + 1);
    SetFocus(chain.front());
    pump();
    for (std::size_t i = 1; i <= chain.size(); ++i) {
        key(VK_TAB, GetParam().backwards);
        // One full round, ending where it began. With a chain of 4 the places are 1, 2, 3, 0
        // forwards and 3, 2, 1, 0 backwards.
        const std::size_t at = GetParam().backwards ? (chain.size() - i) % chain.size() : i % chain.size();
        EXPECT_EQ(GetFocus(), chain[at]) << "after " << i << " presses";
    }
}

INSTANTIATE_TEST_SUITE_P(Window, TabOrder, testing::ValuesIn(cases::TabCases),
                         [](const auto& row) { return std::string(row.param.name); });

class ArrowWrap : public WindowTest, public testing::WithParamInterface<cases::ArrowCase> {};

TEST_P(ArrowWrap, ArrowsMoveTheSelectionAndDraw)
{
    const cases::ArrowCase& c = GetParam();
    // Item 0 is selected from the start, so it needs no click. The focus is then set in either
    // case, since the arrow goes to the control that has it.
    if (c.from != 0)
        click(item(c.from));
    ASSERT_EQ(form->selectedItem(), c.from);
    SetFocus(item(c.from));
    pump();
    const int before = form->generationCount();
    key(virtualKey(c.key));
    EXPECT_EQ(form->selectedItem(), c.to);
    EXPECT_EQ(GetFocus(), item(c.to));
    EXPECT_EQ(SendMessageW(item(c.to), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageW(item(c.from), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(form->generationCount(), before + 1);
    EXPECT_EQ(form->readParameters().scheme, c.to);
}

INSTANTIATE_TEST_SUITE_P(Window, ArrowWrap, testing::ValuesIn(cases::ArrowCases),
                         [](const auto& row) { return std::string(row.param.name); });

class ButtonArrows : public WindowTest, public testing::WithParamInterface<cases::Arrow> {};

TEST_P(ButtonArrows, ChangeNothing)
{
    // An item other than the first is chosen, so that a selection falling back to its starting
    // value would not pass for an unchanged one.
    click(item(4));
    ASSERT_EQ(form->selectedItem(), 4);
    SetFocus(form->Button1);
    pump();
    const int before = form->generationCount();
    key(virtualKey(GetParam()));
    EXPECT_EQ(GetFocus(), form->Button1);
    EXPECT_EQ(form->selectedItem(), 4);
    for (int i = 0; i < form::Radiogroup1.itemCount; ++i)
        EXPECT_EQ(SendMessageW(item(i), BM_GETCHECK, 0, 0), i == 4 ? BST_CHECKED : BST_UNCHECKED)
            << "item " << i;
    EXPECT_EQ(form->generationCount(), before);
}

std::string arrowName(const testing::TestParamInfo<cases::Arrow>& row)
{
    switch (row.param) {
    case cases::Arrow::Up:
        return "Up";
    case cases::Arrow::Down:
        return "Down";
    case cases::Arrow::Left:
        return "Left";
    case cases::Arrow::Right:
        break;
    }
    return "Right";
}

INSTANTIATE_TEST_SUITE_P(Window, ButtonArrows, testing::ValuesIn(cases::ButtonArrows), arrowName);

class EnterAndEscape : public WindowTest, public testing::WithParamInterface<cases::KeyCase> {};

TEST_P(EnterAndEscape, EnterDrawsFromButtonAndGroupBeepsInAField)
{
    const cases::KeyCase& c = GetParam();
    HWND target = c.focus == cases::Where::Item     ? item(0)
                  : c.focus == cases::Where::Button ? form->Button1
                                                    : form->Spin2()->edit();
    SetFocus(target);
    pump();
    const int before = form->generationCount();
    // Kept to show that neither key changes a field's text, whichever control has the focus.
    const std::string text = form->Spin2()->text();
    key(virtualKey(c.key));
    EXPECT_EQ(form->generationCount(), before + c.generations);
    EXPECT_EQ(form->beeps, c.beeps);
    EXPECT_EQ(GetFocus(), target);
    EXPECT_TRUE(IsWindowVisible(form->Form1));
    EXPECT_EQ(form->selectedItem(), 0);
    EXPECT_EQ(form->Spin2()->text(), text);
}

INSTANTIATE_TEST_SUITE_P(Window, EnterAndEscape, testing::ValuesIn(cases::KeyCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(WindowTest, OneGenerationPerEventNoneOnReclick)
{
    // `count` is raised inside the checks that expect a new picture and left alone in the one that
    // does not. From n the expected values are n + 1, n + 2, n + 2 again for the second click on
    // item 4, and n + 3 for the paint.
    int count = form->generationCount();
    click(form->Button1);
    EXPECT_EQ(form->generationCount(), ++count) << "button";
    click(item(4));
    EXPECT_EQ(form->generationCount(), ++count) << "another scheme";
    EXPECT_EQ(form->selectedItem(), 4);
    click(item(4));
    EXPECT_EQ(form->generationCount(), count) << "the same scheme again";
    InvalidateRect(form->Paintbox1->handle(), nullptr, FALSE);
    pump();
    EXPECT_EQ(form->generationCount(), ++count) << "paint request";
    // What a click draws is on screen.
    EXPECT_EQ(onScreen(form->Paintbox1->handle()), expectedPresentation(*form));
}

TEST_F(WindowTest, ButtonTakesTheTypedValueIntoRangeFirst)
{
    SetFocus(form->Spin1()->edit());
    SendMessageW(form->Spin1()->edit(), EM_SETSEL, 0, -1);
    type(L"500");
    // The click takes the focus out of the field before the button acts, so 500 has become 100 by
    // the time the picture is drawn with 100 rectangles.
    click(form->Button1);
    EXPECT_EQ(form->Spin1()->text(), "100");
    EXPECT_EQ(form->picture().RectCount, 100);
}

TEST_F(WindowTest, PartialPaintDrawsOnlyInsideItsClip)
{
    HWND box = form->Paintbox1->handle();
    // Taken from the screen now, because the form's own picture is replaced by the next generation
    // and the old pixels are needed to check the outside of the clip.
    const tavorlin::PixelImage old = onScreen(box);
    ASSERT_EQ(old, expectedPresentation(*form));
    const int before = form->generationCount();
    const RECT part{300, 200, 520, 380};
    InvalidateRect(box, &part, FALSE);
    // UpdateWindow has the paint handled at once, so that the invalid part is not joined by others
    // first.
    UpdateWindow(box);
    pump();
    EXPECT_EQ(form->generationCount(), before + 1);

    const tavorlin::PixelImage fresh = expectedPresentation(*form);
    const tavorlin::PixelImage now = onScreen(box);
    ASSERT_EQ(now.size(), fresh.size());
    int changedInside = 0;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            // As in any RECT, the right and bottom edges lie outside: the clip covers x from 300
            // to 519 and y from 200 to 379.
            const bool in = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
            const tavorlin::Pixel want = in ? fresh.pixel(x, y) : old.pixel(x, y);
            // Stops at the first wrong pixel, where an EXPECT in the loop could report many
            // thousands.
            if (now.pixel(x, y) != want)
                FAIL() << "pixel (" << x << ", " << y << ") " << (in ? "inside" : "outside") << " the clip";
            changedInside += in && fresh.pixel(x, y) != old.pixel(x, y);
        }
    // A new picture, not the old one again.
    EXPECT_GT(changedInside, 0);
    // The paint box keeps what it shows.
    EXPECT_EQ(form->shownImage(), now);
}

// An update region of two rectangles that make an L: the new picture shows
// only inside them, on screen and in what the paint box keeps, not in the
// rest of their bounding box.
TEST_F(WindowTest, PaintThroughAnLShapedRegionDrawsOnlyInsideIt)
{
    HWND box = form->Paintbox1->handle();
    const tavorlin::PixelImage old = onScreen(box);
    ASSERT_EQ(old, expectedPresentation(*form));
    const int before = form->generationCount();
    // CombineRgn writes into a region that must already exist, so an empty one is made to start
    // with and each rectangle is added to it.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (const cases::Area& area : cases::LShape) {
        HRGN part = CreateRectRgn(area.left, area.top, area.right, area.bottom);
        CombineRgn(region, region, part, RGN_OR);
        DeleteObject(part);
    }
    InvalidateRgn(box, region, FALSE);
    // The region can go now: InvalidateRgn has added it to the window's update region and does not
    // take the handle over.
    DeleteObject(region);
    UpdateWindow(box);
    pump();
    EXPECT_EQ(form->generationCount(), before + 1);

    const tavorlin::PixelImage fresh = expectedPresentation(*form);
    EXPECT_EQ(cases::lShapeMismatch(onScreen(box), fresh, old), "") << "on screen";
    EXPECT_EQ(cases::lShapeMismatch(form->shownImage(), fresh, old), "") << "kept";
    EXPECT_GT(cases::changedInLShape(fresh, old), 0);
}

TEST_F(WindowTest, ResizeRepaintsAllAndCentres)
{
    const int before = form->generationCount();
    // Lower than the default picture, and clear of the smallest window.
    constexpr int Height = form::MinimumClientHeight + 30;
    // Keeps the case what it is meant to be: were the smallest client height to grow to 570 or
    // more, the box would no longer be lower than the 600 px picture, and the build would stop
    // here.
    static_assert(Height < 600);
    RECT outer{0, 0, 600, Height};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(form->Form1, GWL_STYLE)), FALSE, 0);
    SetWindowPos(form->Form1, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    pump();
    EXPECT_EQ(placeOf(form->Paintbox1->handle()), (RECT{form::Panel3Width, 0, 600, Height}));
    EXPECT_EQ(form->generationCount(), before + 1);
    // The default 750 x 600 picture, cropped evenly in the box.
    EXPECT_EQ(onScreen(form->Paintbox1->handle()), expectedPresentation(*form));
    EXPECT_EQ(form->shownImage().size(), (tavorlin::Size{600 - form::Panel3Width, Height}));
}

TEST_F(WindowTest, RestoreFromMinimisedPaints)
{
    ShowWindow(form->Form1, SW_MINIMIZE);
    pump();
    const int before = form->generationCount();
    ShowWindow(form->Form1, SW_RESTORE);
    pump();
    // Restoring may bring more than one paint, so the exact number is left open.
    EXPECT_GT(form->generationCount(), before);
    EXPECT_EQ(onScreen(form->Paintbox1->handle()), expectedPresentation(*form));
}

TEST_F(WindowTest, UncoveredPartShowsThePictureAgain)
{
    // Windows without composition asks for a paint, which is a new picture
    // drawn through the uncovered part; Wine puts back its copy of the
    // window. Either way the screen shows what the paint box holds.
    RECT box{};
    GetWindowRect(form->Paintbox1->handle(), &box);
    // A borderless window of this same thread, above all others, covers 200 x 150 px of the paint
    // box. Destroying it is what uncovers that part.
    HWND cover =
        CreateWindowExW(WS_EX_TOPMOST, WC_STATICW, L"", WS_POPUP | WS_VISIBLE, box.left + 50, box.top + 50,
                        200, 150, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    pump();
    DestroyWindow(cover);
    pump();
    EXPECT_EQ(onScreen(form->Paintbox1->handle()), form->shownImage());
}

TEST_F(WindowTest, ErrorsAreShownAndTheProgramGoesOn)
{
    HWND box = form->Paintbox1->handle();
    // The scenario is shared, so it is handed two functions: one that causes the action in this
    // window, and one that says whether the screen shows the form's present picture. It returns a
    // description of what went wrong, or an empty string.
    const std::string fault = cases::errorScenarioFault<TForm1>(
        *form,
        [this, box](cases::ErrorAction action) {
            if (action == cases::ErrorAction::Click) {
                click(form->Button1);
            } else {
                InvalidateRect(box, nullptr, FALSE);
                pump();
            }
        },
        [this, box] { return onScreen(box) == expectedPresentation(*form); });
    EXPECT_EQ(fault, "");
    EXPECT_TRUE(IsWindow(form->Form1));
}

TEST_F(WindowTest, AnErrorWhileTheBoxIsOpenBeeps)
{
    const std::string fault = cases::boxOpenFault<TForm1>(*form, [this] { click(form->Button1); });
    EXPECT_EQ(fault, "");
}

// The real error box: owned by the window, which takes no input while it
// stands, its one button saying the table's text, and Escape closes it.
TEST(ErrorBox, ModalToTheWindowItsButtonFromTheTableEscapeClosesIt)
{
    // The plain form, not the fixture's FailingForm, so that showError puts up a real box on the
    // screen.
    TForm1 form;
    form.show();
    SetForegroundWindow(form.Form1);
    // Written by the other thread and read here only after join, so it needs no lock.
    struct Seen {
        bool box = false;
        bool windowEnabled = true;
        std::vector<std::wstring> buttons;
        bool escapeClosed = false;
    } seen;
    // The box runs its own loop on this thread: another one looks at it.
    std::thread looker([&] {
        HWND box = nullptr;
        // Looks every 25 ms, for up to 5 s.
        for (int i = 0; i < 200 && !box; ++i) {
            Sleep(25);
            // The callback is a plain function pointer and cannot capture, so the owner to look
            // for and the place for the result travel together through the LPARAM. `query` lives
            // until EnumWindows returns, which is long enough.
            std::pair<HWND, HWND*> query{form.Form1, &box};
            EnumWindows(
                [](HWND window, LPARAM data) {
                    auto& [owner, found] = *reinterpret_cast<std::pair<HWND, HWND*>*>(data);
                    // The box is recognised by its owner, which also checks that it belongs to the
                    // form. Returning FALSE ends the search at the first match.
                    if (IsWindowVisible(window) && GetWindow(window, GW_OWNER) == owner)
                        *found = window;
                    return *found ? FALSE : TRUE;
                },
                reinterpret_cast<LPARAM>(&query));
        }
        if (!box) {
            // Nothing to look at: whatever the box is, it must not hold the test.
            for (HWND open = GetForegroundWindow(); open && open != form.Form1; open = nullptr)
                PostMessageW(open, WM_COMMAND, IDOK, 0);
            return;
        }
        Sleep(200);
        seen.box = true;
        seen.windowEnabled = IsWindowEnabled(form.Form1) != FALSE;
        EnumChildWindows(
            box,
            [](HWND child, LPARAM data) {
                if (classOf(child) == WC_BUTTONW && IsWindowVisible(child))
                    reinterpret_cast<std::vector<std::wstring>*>(data)->push_back(textOf(child));
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&seen.buttons));
        // The Escape goes to the foreground window, so the box has to be brought there before the
        // key is sent.
        SetForegroundWindow(box);
        INPUT escape[2] = {};
        for (INPUT& input : escape) {
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = VK_ESCAPE;
        }
        escape[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, escape, sizeof(INPUT));
        // Allows the box up to 2 s to close after the key.
        for (int i = 0; i < 80 && IsWindow(box); ++i)
            Sleep(25);
        seen.escapeClosed = !IsWindow(box);
        // A box that stays would hold the test for ever.
        if (!seen.escapeClosed)
            PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
    // Does not return until the box is closed, so the looking thread has to be running before this
    // call.
    form.showError("Tavorlin-Bilder", "Nicht genügend Speicher.");
    looker.join();
    ASSERT_TRUE(seen.box) << "no box owned by the window";
    EXPECT_FALSE(seen.windowEnabled);
    EXPECT_EQ(seen.buttons, std::vector<std::wstring>{wide(form::OkText)});
    EXPECT_TRUE(seen.escapeClosed);
    EXPECT_TRUE(IsWindowEnabled(form.Form1));
}

// What escapes the field's own procedure, outside the window's events, is
// shown by the window as its own errors are, and the program goes on.
TEST_F(WindowTest, AnErrorEscapingTheFieldsProcedureGoesToTheWindow)
{
    HWND buttons = form->Spin1()->upDown();
    // Stands in for a failure in the field itself: the handler throws when the click's button is
    // released, outside the events the window handles on its own.
    form->Spin1()->setReleaseHandler([](bool) { throw std::runtime_error("Zugriffsverletzung"); });
    RECT client{};
    GetClientRect(buttons, &client);
    click(buttons, POINT{client.right / 2, client.bottom / 4});
    ASSERT_EQ(form->errors.size(), 1u);
    // The window ends the message with a full stop that the exception's text does not have.
    EXPECT_EQ(form->errors[0].second, "Zugriffsverletzung.");
    // The step from 40 to 41 has been made and is kept, although the handler threw.
    EXPECT_EQ(form->Spin1()->text(), "41");
    EXPECT_TRUE(IsWindow(form->Form1));
    EXPECT_EQ(GetFocus(), form->Spin1()->edit());
}

} // namespace
