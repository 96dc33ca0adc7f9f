// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The main window of the Windows program: the control table as common controls, their messages passed on.

// utavorlin, TForm1 and the controls keep the names the window was designed with,
// the ones its documents use; the glossary in docs/design.md says what each is.

#include "utavorlin.h"

#include "random_source.h"
#include "wide_text.h"

#include <commctrl.h>
#include <uxtheme.h>
#include <windowsx.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tavorlin::win32 {

namespace {

constexpr const wchar_t* FormClassName = L"TForm1";
constexpr const wchar_t* PanelClassName = L"TPanel";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The widest a tooltip's line grows, in pixels.
constexpr LPARAM TooltipWidth = 320;

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

// Rgb holds red in its high byte, a COLORREF in its low one, so the bytes trade places: 0x112233
// gives RGB(0x11, 0x22, 0x33), which is 0x00332211.
COLORREF colourRef(form::Rgb rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

// For a child window the menu argument of CreateWindowExW is its identifier. The step through
// INT_PTR widens the int to pointer size first.
HMENU idOf(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

// Makes a new font at every call and leaves it to the caller; font() keeps the handles and the
// destructor deletes them.
HFONT verdana(int pixels, bool bold)
{
    // A negative height is the characters' own height in pixels, whatever
    // the screen's text size.
    return CreateFontW(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       wide(form::FontFace).c_str());
}

// A panel: a plain child that shows its colour and passes what its controls
// report on to the main window.
LRESULT CALLBACK panelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
        // GA_ROOT leads straight to the main window however deep the panel is nested. The answer
        // must go back unchanged: it is the brush for a colour message and the verdict on a step
        // for UDN_DELTAPOS.
        return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
        // Themed controls draw their parent's background through these.
        RECT client{};
        GetClientRect(window, &client);
        // Both messages carry the device context in wParam. The brush is the one createPanel
        // stored in the window's user data.
        FillRect(reinterpret_cast<HDC>(wParam), &client,
                 reinterpret_cast<HBRUSH>(GetWindowLongPtrW(window, GWLP_USERDATA)));
        return 1;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void registerClasses(WNDPROC formProc)
{
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof existing;
    // Classes are registered per process, so a second window finds them there. The form's class
    // stands for both, since the panel's is registered right after it.
    if (GetClassInfoExW(instance(), FormClassName, &existing))
        return;

    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = formProc;
    cls.hInstance = instance();
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour used as a class brush is given as its index plus one, so that index 0 is not
    // taken for no brush.
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.hIcon = LoadIconW(instance(), L"IDI_ICON1");
    cls.hIconSm =
        static_cast<HICON>(LoadImageW(instance(), L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    cls.lpszClassName = FormClassName;
    RegisterClassExW(&cls);

    // The class has no background brush, because each panel has its own and panelProc fills with
    // that.
    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = panelProc;
    panel.hInstance = instance();
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = PanelClassName;
    RegisterClassExW(&panel);
}

bool visualStyles() { return IsThemeActive() && IsAppThemed(); }

// The panel starts with no size; arrange() gives it its place. It only borrows the brush, which
// must therefore live as long as the window. WS_EX_CONTROLPARENT lets the dialog manager look for
// Tab stops inside nested panels.
HWND createPanel(HWND parent, HBRUSH brush, DWORD extraStyle)
{
    HWND panel =
        CreateWindowExW(WS_EX_CONTROLPARENT, PanelClassName, nullptr, WS_CHILD | WS_VISIBLE | extraStyle, 0,
                        0, 0, 0, parent, nullptr, instance(), nullptr);
    SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush));
    return panel;
}

void moveTo(HWND window, const form::Place& place)
{
    MoveWindow(window, place.left, place.top, place.width, place.height, TRUE);
}

} // namespace

// Identifiers of every field and item fit between their first and the next range.
static_assert(TForm1::IdFirstField + form::FieldCount <= TForm1::IdFirstUpDown);
static_assert(TForm1::IdFirstItem + form::Radiogroup1.itemCount <= TForm1::IdFirstField);

namespace {

// The work area (the screen without its task bars) of the primary monitor,
// where the system starts programs.
RECT primaryWorkArea()
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
    return monitor.rcWork;
}

} // namespace

TForm1::TForm1() : FormCore(*this, processRandom())
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    registerClasses(windowProc);

    // The client area it was designed with; the frame is the system's.
    RECT outer{0, 0, form::ClientWidth, form::ClientHeight};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, 0);
    const RECT work = primaryWorkArea();
    const form::Point at =
        form::firstShowPosition(work.left, work.top, work.right - work.left, work.bottom - work.top);
    Form1 = CreateWindowExW(WS_EX_CONTROLPARENT, FormClassName, wide(form::Title).c_str(), FormStyle, at.x,
                            at.y, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            instance(), this);
    createControls();
    arrange();
    FormCreate();
}

TForm1::~TForm1()
{
    // Closing the window may have destroyed it already. If not, it goes now, while the members
    // still exist, because windowProc and the fields' own procedures use them until the last
    // message.
    if (IsWindow(Form1))
        DestroyWindow(Form1);
    // Fonts and brushes go only after the windows that draw with them. System brushes are not in
    // brushes_, so they are left alone.
    for (const Font& font : fonts_)
        DeleteObject(font.handle);
    for (HBRUSH brush : brushes_)
        DeleteObject(brush);
}

void TForm1::createControls()
{
    SendMessageW(Form1, WM_SETFONT, reinterpret_cast<WPARAM>(font(form::FormFontPixels, false)), FALSE);
    Panel2 = createPanel(Form1, panelBrush(form::Panel2), WS_CLIPCHILDREN);
    Panel1 = createPanel(Panel2, panelBrush(form::Panel1), WS_CLIPCHILDREN);
    tavorlin = createPanel(Panel1, panelBrush(form::tavorlin), WS_CLIPCHILDREN);
    tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, Form1, nullptr, instance(), nullptr);
    // A description breaks into lines rather than running across the screen.
    SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, TooltipWidth);
    Paintbox1 = std::make_unique<PaintBox>(tavorlin, IdPaintbox1, *this);
    addTooltip(Paintbox1->handle(), form::accessibleText(form::Paintbox1).description);
    // Not clipping its children: the group box is drawn through by the panel.
    Panel3 = createPanel(tavorlin, panelBrush(form::Panel3), 0);

    labels_.assign(std::size(form::Labels), nullptr);
    fields_.resize(form::FieldCount);
    struct Builder {
        TForm1& window;
        void label(const form::LabelEntry& entry) { window.createLabel(entry); }
        void group(const form::RadioGroupEntry& /*entry*/) { window.createRadioGroup(); }
        void button(const form::ButtonEntry& /*entry*/) { window.createButton(); }
        void field(int index) { window.createField(index); }
    } builder{*this};
    form::buildPanel3(builder);
    // Before any event the group's selected item is the table's.
    activationFocus_ = ActivationFocus(controls_.focusTarget(form::FirstFocus, form::Radiogroup1.selected));
}

// Looks for a font of the same height and weight before making one, so controls of equal size
// share a handle. fonts_ owns it; callers must not delete it.
HFONT TForm1::font(int pixels, bool bold)
{
    for (const Font& made : fonts_)
        if (made.pixels == pixels && made.bold == bold)
            return made.handle;
    fonts_.push_back({pixels, bold, verdana(pixels, bold)});
    return fonts_.back().handle;
}

HWND TForm1::createLabel(const form::LabelEntry& entry)
{
    const HFONT labelFont = font(entry.fontPixels, entry.bold);
    const std::wstring text = wide(entry.text);
    int width = entry.place.width;
    int height = entry.place.height;
    // A width or height of zero or less in the table asks for both to be measured from the text.
    if (width <= 0 || height <= 0) {
        // As large as its text, like a label that sizes itself.
        HDC dc = GetDC(nullptr);
        // Without the label's font in the device context, the text would be measured in the
        // default font. The old object goes back before the context is released.
        HGDIOBJ old = SelectObject(dc, labelFont);
        RECT extent{};
        // DT_CALCRECT only computes the rectangle and draws nothing. DT_NOPREFIX matches the
        // label's SS_NOPREFIX, so that an ampersand counts as a character in both.
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        width = extent.right - extent.left;
        height = extent.bottom - extent.top;
    }
    HWND label = CreateWindowExW(0, WC_STATICW, text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 entry.place.left, entry.place.top, width, height, Panel3, nullptr,
                                 instance(), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(labelFont), FALSE);
    labels_.at(static_cast<std::size_t>(form::indexOf(entry))) = label;
    return label;
}

void TForm1::createRadioGroup()
{
    const form::RadioGroupEntry& group = form::Radiogroup1;
    const form::Place& box = group.place;
    const HFONT panelFont = font(form::PanelFontPixels, false);
    Radiogroup1 = CreateWindowExW(0, WC_BUTTONW, wide(group.caption).c_str(),
                                  WS_CHILD | WS_VISIBLE | BS_GROUPBOX, box.left, box.top, box.width,
                                  box.height, Panel3, idOf(IdRadioGroup1), instance(), nullptr);
    SendMessageW(Radiogroup1, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont), FALSE);
    for (int i = 0; i < group.itemCount; ++i) {
        // The items are Panel3's children, like the frame drawn around them.
        const form::Place at = group.itemPlace(i);
        // The first item starts the group the system keeps together. Checked
        // by the window alone (markSelected), never by the item itself;
        // reporting its focus, as every control of the table does.
        DWORD style = WS_CHILD | WS_VISIBLE | BS_RADIOBUTTON | BS_NOTIFY;
        if (i == 0)
            style |= WS_GROUP;
        HWND item = CreateWindowExW(0, WC_BUTTONW, wide(form::itemCaption(i)).c_str(), style,
                                    box.left + at.left, box.top + at.top, at.width, at.height, Panel3,
                                    idOf(IdFirstItem + i), instance(), nullptr);
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont), FALSE);
        addTooltip(item, form::itemAccessibleText(group, i).description);
        items_.push_back(item);
        controls_.addItem(i, item);
    }
    markSelected(group.selected);
}

void TForm1::createButton()
{
    // Every control after the last item starts a group of its own.
    const form::Place& button = form::Button1.place;
    const DWORD kind =
        std::string_view(form::Button1.name) == form::DefaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    Button1 = CreateWindowExW(0, WC_BUTTONW, wide(form::Button1.text).c_str(),
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_NOTIFY | kind, button.left,
                              button.top, button.width, button.height, Panel3, idOf(IdButton1), instance(),
                              nullptr);
    controls_.addButton(Button1);
    SendMessageW(Button1, WM_SETFONT, reinterpret_cast<WPARAM>(font(form::PanelFontPixels, false)), FALSE);
}

void TForm1::createField(int index)
{
    const form::SpinEntry& entry = *form::Spins[index];
    auto& spin = fields_.at(static_cast<std::size_t>(index));
    spin = std::make_unique<SpinEdit>(Panel3, entry, IdFirstField + index, IdFirstUpDown + index,
                                      font(form::PanelFontPixels, false));
    spin->setReleaseHandler([this, index](bool up) {
        deliver(stepReleased(controls_.targetOf(field(index)->upDown()), up, focus()));
    });
    spin->setEscapeHandler([this](std::exception_ptr error) { errorEscaped(error); });
    // The edit first: it takes the focus.
    controls_.addField(index, spin->edit());
    controls_.addField(index, spin->upDown());
}

namespace {

// The tool that is `control`, as the tooltip knows it.
TTTOOLINFOW toolOf(HWND control, std::wstring& text)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The tooltip follows the pointer over the control by itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();
    return tool;
}

} // namespace

void TForm1::addTooltip(HWND control, const std::string& text)
{
    std::wstring tip = wide(text);
    TTTOOLINFOW tool = toolOf(control, tip);
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TForm1::describePicture(const std::string& text, bool /*announce*/)
{
    // What readers hear of the window is the controls' own texts: the
    // picture's description is its tooltip alone, and nothing is announced.
    std::wstring tip = wide(text);
    TTTOOLINFOW tool = toolOf(Paintbox1->handle(), tip);
    SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND TForm1::label(const form::LabelEntry& entry) const
{
    return labels_.at(static_cast<std::size_t>(form::indexOf(entry)));
}

SpinEdit* TForm1::Spin1() const { return field(form::indexOf(form::Spin1)); }
SpinEdit* TForm1::Spin2() const { return field(form::indexOf(form::Spin2)); }
SpinEdit* TForm1::Spin3() const { return field(form::indexOf(form::Spin3)); }
SpinEdit* TForm1::Spin4() const { return field(form::indexOf(form::Spin4)); }
HWND TForm1::Label1() const { return label(form::Label1); }
HWND TForm1::Label2() const { return label(form::Label2); }
HWND TForm1::Label3() const { return label(form::Label3); }
HWND TForm1::Label4() const { return label(form::Label4); }
HWND TForm1::Label5() const { return label(form::Label5); }
HWND TForm1::Label6() const { return label(form::Label6); }

void TForm1::show()
{
    ShowWindow(Form1, SW_SHOWNORMAL);
    // Paints at once instead of waiting until the message queue is empty.
    UpdateWindow(Form1);
}

bool TForm1::dialogMessage(MSG& message)
{
    // Messages of other windows, and thread messages without a window, go back to the loop for
    // normal dispatch. IsChild also accepts controls nested deep in the panels.
    if (message.hwnd != Form1 && !IsChild(Form1, message.hwnd))
        return false;
    // The message loop is no handler of the system's: nothing may escape to it.
    try {
        return takeMessage(message);
    } catch (...) {
        errorEscaped(std::current_exception());
        // The message counts as handled even after an error; otherwise the loop would dispatch it
        // once more.
        return true;
    }
}

Target TForm1::focus() const { return controls_.targetOf(GetFocus()); }

Outcome TForm1::deliver(const Input& event)
{
    if (takenDown_)
        return Outcome::ToControl;
    const Outcome outcome = input(event);
    if (outcome == Outcome::Repaint && Paintbox1)
        InvalidateRect(Paintbox1->handle(), nullptr, FALSE);
    return outcome;
}

bool TForm1::obey(Outcome outcome, MSG& message)
{
    switch (outcome) {
    case Outcome::ToControl:
        return false;
    case Outcome::ToWindow:
        // The control's own procedure never sees it; the system's default
        // handling does (a child's passes the wheel on to its parent), and
        // the key's characters follow it there.
        TranslateMessage(&message);
        DefWindowProcW(message.hwnd, message.message, message.wParam, message.lParam);
        return true;
    case Outcome::Taken:
    case Outcome::Repaint:
        break;
    }
    return true;
}

bool TForm1::takeMessage(MSG& message)
{
    const Message raw{message.message, message.wParam, message.lParam};
    if (const std::optional<Input> acted = userActed(raw))
        deliver(*acted);
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        KeyState keys;
        keys.shift = GetKeyState(VK_SHIFT) < 0;
        keys.ctrl = GetKeyState(VK_CONTROL) < 0;
        // A key that types nothing printable maps to a control character or none.
        keys.typesCharacter =
            (MapVirtualKeyW(static_cast<UINT>(message.wParam), MAPVK_VK_TO_CHAR) & 0x7fffffff) >= L' ';
        const std::optional<Input> key = keyInput(raw, keys, controls_.targetOf(message.hwnd), focus());
        // The keyboard is in use: the controls show where the focus is, as
        // they do where the dialog manager moves it.
        SendMessageW(Form1, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        characters_ = key ? deliver(*key) : Outcome::ToControl;
        return obey(characters_, message);
    }
    case WM_CHAR:
    case WM_SYSCHAR:
    case WM_DEADCHAR:
    case WM_SYSDEADCHAR:
        // A key's characters come after it, where its outcome sent it.
        return obey(characters_, message);
    case WM_MOUSEWHEEL: {
        // The system sends the wheel to the focus, or to the window under
        // the pointer; it turns over the one under the pointer.
        const POINT pointer{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
        const std::optional<Input> wheel =
            wheelInput(raw, controls_.targetOf(WindowFromPoint(pointer)), focus());
        return wheel && obey(deliver(*wheel), message);
    }
    default:
        return false;
    }
}

std::string TForm1::fieldText(int index) const { return field(index)->text(); }

void TForm1::setFieldText(int index, const std::string& text)
{
    settingText_ = true;
    field(index)->setText(text);
    settingText_ = false;
}

void TForm1::selectFieldText(int index) { field(index)->selectAll(); }

// Sets every item, not just the new one. With item 1 of three, item 1 gets the check and the Tab
// stop while 0 and 2 lose both, so Tab enters the group at the selection. An index outside the
// group clears them all.
void TForm1::markSelected(int item)
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool selected = static_cast<int>(i) == item;
        SendMessageW(items_[i], BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
        // Only the selected item is a Tab stop.
        const LONG_PTR style = GetWindowLongPtrW(items_[i], GWL_STYLE);
        // Only the Tab stop bit changes; the rest of the style has to stay, such as WS_GROUP on
        // the first item.
        SetWindowLongPtrW(items_[i], GWL_STYLE,
                          selected ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP}));
    }
}

void TForm1::focusControl(const Target& target)
{
    HWND to = controls_.focusTarget(target);
    if (!to)
        return;
    SetFocus(to);
}

void TForm1::revealControl(const Target& /*target*/)
{
    // The client area shows every control and never scrolls.
}

void TForm1::describeFieldValue(int /*field*/, int /*value*/, const std::string& /*text*/)
{
    // Tools read an edit's window text as its value, through the system's
    // own proxy for the control, and the edit always holds the text. What
    // the standard controls cannot carry: the value as a number with the
    // field's range (the up-down control's position is a fixed stand-in that
    // keeps both buttons answering, not the value), and a description.
}

void TForm1::beep() { MessageBeep(MB_OK); }

void TForm1::showError(const std::string& title, const std::string& text)
{
    // A task dialog, since a message box's button says the system's own
    // "OK": owned by the window, which takes no input until the box is
    // closed, and centred over it. Its one button is the box's cancel button
    // too, so that Escape presses it wherever the dialog manager looks for
    // one (Wine's task dialog closes on Escape only so); Enter and Space
    // press it as the default and focused button.
    const std::wstring caption = wide(title);
    const std::wstring message = wide(text);
    const std::wstring ok = wide(form::OkText);
    const TASKDIALOG_BUTTON button{IDCANCEL, ok.c_str()};
    TASKDIALOGCONFIG box{};
    box.cbSize = sizeof box;
    box.hwndParent = Form1;
    box.hInstance = instance();
    box.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    box.pszWindowTitle = caption.c_str();
    box.pszMainIcon = TD_ERROR_ICON;
    box.pszContent = message.c_str();
    box.cButtons = 1;
    box.pButtons = &button;
    box.nDefaultButton = IDCANCEL;
    if (FAILED(TaskDialogIndirect(&box, nullptr, nullptr, nullptr)))
        throw std::runtime_error("Das Fenster für die Fehlermeldung lässt sich nicht öffnen");
}

Size TForm1::paintBoxSize() const { return Paintbox1 ? Paintbox1->size() : Size{}; }

void TForm1::showPixels(const PresentationBitmap& shown, const Region& area)
{
    if (Paintbox1)
        Paintbox1->showPixels(shown.image(), area);
}

HBRUSH TForm1::panelBrush(const form::PanelEntry& panel)
{
    std::optional<form::Rgb> face;
    if (visualStyles()) {
        const COLORREF system = GetSysColor(COLOR_BTNFACE);
        face = form::Rgb{GetRValue(system)} << 16 | form::Rgb{GetGValue(system)} << 8 | GetBValue(system);
    }
    brushes_.push_back(CreateSolidBrush(colourRef(form::panelColour(panel, face))));
    return brushes_.back();
}

void TForm1::arrange()
{
    // WM_SIZE can arrive while the window is still being created, before there is any panel to
    // place.
    if (!Panel2)
        return;
    RECT client{};
    GetClientRect(Form1, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    // The three nested panels each fill their parent, so positions within the innermost one equal
    // positions in the form's client area. That lets form::arrange work from the client size
    // alone.
    for (HWND panel : {Panel2, Panel1, tavorlin})
        MoveWindow(panel, 0, 0, width, height, TRUE);
    const form::Arrangement at = form::arrange(width, height);
    moveTo(Panel3, at.panel3);
    moveTo(Paintbox1->handle(), at.paintbox1);
}

LRESULT TForm1::notify(const NMHDR& header)
{
    if (header.code != UDN_DELTAPOS)
        return 0;
    for (const auto& spin : fields_) {
        if (spin->upDown() != header.hwndFrom)
            continue;
        const int delta = reinterpret_cast<const NMUPDOWN&>(header).iDelta;
        const StepPhase phase = spin->stepArrived(delta);
        const Outcome outcome =
            deliver(stepInput(phase, delta, controls_.targetOf(header.hwndFrom), focus()));
        // Nonzero keeps the control's position, which means nothing here.
        return outcome == Outcome::ToControl ? 0 : 1;
    }
    return 0;
}

LRESULT TForm1::controlColour(HDC dc, HWND control)
{
    SetBkMode(dc, TRANSPARENT);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i] == control && form::Labels[i]->colour != form::DefaultText)
            text = colourRef(form::Labels[i]->colour);
    SetTextColor(dc, text);
    // Every control that asks is in Panel3.
    return GetWindowLongPtrW(Panel3, GWLP_USERDATA);
}
LRESULT TForm1::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        if (const std::optional<Input> restored = sizeInput(wParam, minimised_))
            deliver(*restored);
        minimised_ = wParam == SIZE_MINIMIZED;
        arrange();
        return 0;
    case WM_GETMINMAXINFO: {
        // The frame is the system's; the client area is the table's minimum.
        RECT smallest{0, 0, form::MinimumClientWidth, form::MinimumClientHeight};
        AdjustWindowRectEx(&smallest, FormStyle, FALSE, 0);
        POINT& least = reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize;
        least.x = std::max(least.x, smallest.right - smallest.left);
        least.y = std::max(least.y, smallest.bottom - smallest.top);
        return 0;
    }
    case WM_COMMAND:
        // What setting a field's text reports is no edit of the user's.
        if (settingText_)
            return 0;
        if (const std::optional<Input> event =
                commandInput(HIWORD(wParam), controls_.targetOf(reinterpret_cast<HWND>(lParam)), focus()))
            deliver(*event);
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return controlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            activationFocus_.windowLeft(focus && IsChild(Form1, focus) ? focus : nullptr);
            return 0;
        }
        [[fallthrough]];
    case WM_SETFOCUS:
        if (HWND focus = activationFocus_.windowEntered(); focus && IsWindow(focus))
            SetFocus(focus);
        return 0;
    case WM_DESTROY:
        // Sent before any control goes: what they report as they go (a
        // field losing the focus) reaches nothing.
        takenDown_ = true;
        if (endsProgram_)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Form1, message, wParam, lParam);
    }
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Form1 is set here, not just from the result of CreateWindowExW, because handle() uses it for
    // messages that arrive during creation. Later messages find the object through the user data.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<TForm1*>(create->lpCreateParams);
        form->Form1 = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_GETMINMAXINFO, can come before WM_NCCREATE, when no object is
    // linked yet.
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    // Nothing a handler throws may cross into the system: it is shown, and
    // the program goes on.
    try {
        return form->handle(message, wParam, lParam);
    } catch (...) {
        form->errorEscaped(std::current_exception());
        return 0;
    }
}

} // namespace tavorlin::win32
