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
#include <string_view>
#include <utility>

namespace form = tavorlin::form;
using tavorlin::wide;

namespace {

// Inside TForm1 the name `tavorlin` is the panel; there the program's
// namespace goes by this one.
namespace program = tavorlin;

constexpr const wchar_t* FormClassName = L"TForm1";
constexpr const wchar_t* PanelClassName = L"TPanel";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// The widest a tooltip's line grows, in pixels.
constexpr LPARAM TooltipWidth = 320;

HINSTANCE instance() { return GetModuleHandleW(nullptr); }

COLORREF colourRef(form::Rgb rgb) { return RGB((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff); }

HMENU idOf(int id) { return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)); }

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
        return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: {
        // Themed controls draw their parent's background through these.
        RECT client{};
        GetClientRect(window, &client);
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
    if (GetClassInfoExW(instance(), FormClassName, &existing))
        return;

    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = formProc;
    cls.hInstance = instance();
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.hIcon = LoadIconW(instance(), L"IDI_ICON1");
    cls.hIconSm =
        static_cast<HICON>(LoadImageW(instance(), L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                      GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    cls.lpszClassName = FormClassName;
    RegisterClassExW(&cls);

    WNDCLASSEXW panel{};
    panel.cbSize = sizeof panel;
    panel.lpfnWndProc = panelProc;
    panel.hInstance = instance();
    panel.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    panel.lpszClassName = PanelClassName;
    RegisterClassExW(&panel);
}

bool visualStyles() { return IsThemeActive() && IsAppThemed(); }

HWND createPanel(HWND parent, HBRUSH brush, DWORD extraStyle)
{
    HWND panel =
        CreateWindowExW(WS_EX_CONTROLPARENT, PanelClassName, nullptr, WS_CHILD | WS_VISIBLE | extraStyle, 0,
                        0, 0, 0, parent, nullptr, instance(), nullptr);
    SetWindowLongPtrW(panel, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(brush));
    return panel;
}

std::optional<form::Arrow> arrowOf(WPARAM key)
{
    static constexpr std::pair<WPARAM, form::Arrow> arrows[] = {
        {VK_UP, form::Arrow::Up},
        {VK_DOWN, form::Arrow::Down},
        {VK_LEFT, form::Arrow::Left},
        {VK_RIGHT, form::Arrow::Right},
    };
    for (const auto& [system, ours] : arrows)
        if (system == key)
            return ours;
    return std::nullopt;
}

void moveTo(HWND window, const form::Place& place)
{
    MoveWindow(window, place.left, place.top, place.width, place.height, TRUE);
}

} // namespace

// Identifiers of every field and item fit between their first and the next range.
static_assert(TForm1::IdFirstField + tavorlin::form::FieldCount <= TForm1::IdFirstUpDown);
static_assert(TForm1::IdFirstItem + tavorlin::form::Radiogroup1.itemCount <= TForm1::IdFirstField);

TForm1::TForm1() : FormCore(*this, program::processRandom())
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    registerClasses(windowProc);

    // The client area it was designed with; the frame is the system's.
    RECT outer{0, 0, form::ClientWidth, form::ClientHeight};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, 0);
    const form::Point at =
        form::firstShowPosition(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    Form1 = CreateWindowExW(WS_EX_CONTROLPARENT, FormClassName, wide(form::Title).c_str(), FormStyle, at.x,
                            at.y, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            instance(), this);
    createControls();
    arrange();
    FormCreate();
}

TForm1::~TForm1()
{
    if (IsWindow(Form1))
        DestroyWindow(Form1);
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
    activationFocus_ = ActivationFocus(controls_.focusTarget(form::FirstFocus, selectedItem()));
}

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
    if (width <= 0 || height <= 0) {
        // As large as its text, like a label that sizes itself.
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, labelFont);
        RECT extent{};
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
        // The first item starts the group the dialog manager keeps together.
        DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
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
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | kind, button.left, button.top,
                              button.width, button.height, Panel3, idOf(IdButton1), instance(), nullptr);
    controls_.addButton(Button1);
    SendMessageW(Button1, WM_SETFONT, reinterpret_cast<WPARAM>(font(form::PanelFontPixels, false)), FALSE);
}

void TForm1::createField(int index)
{
    const form::SpinEntry& entry = *form::Spins[index];
    auto& spin = fields_.at(static_cast<std::size_t>(index));
    spin = std::make_unique<SpinEdit>(Panel3, entry, IdFirstField + index, IdFirstUpDown + index,
                                      font(form::PanelFontPixels, false));
    spin->setStepHandler([this, index](int steps) { fieldStepped(index, steps); });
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

TForm1::SpinEdit* TForm1::Spin1() const { return field(form::indexOf(form::Spin1)); }
TForm1::SpinEdit* TForm1::Spin2() const { return field(form::indexOf(form::Spin2)); }
TForm1::SpinEdit* TForm1::Spin3() const { return field(form::indexOf(form::Spin3)); }
TForm1::SpinEdit* TForm1::Spin4() const { return field(form::indexOf(form::Spin4)); }
HWND TForm1::Label1() const { return label(form::Label1); }
HWND TForm1::Label2() const { return label(form::Label2); }
HWND TForm1::Label3() const { return label(form::Label3); }
HWND TForm1::Label4() const { return label(form::Label4); }
HWND TForm1::Label5() const { return label(form::Label5); }
HWND TForm1::Label6() const { return label(form::Label6); }

void TForm1::show()
{
    ShowWindow(Form1, SW_SHOWNORMAL);
    UpdateWindow(Form1);
}

bool TForm1::dialogMessage(MSG& message)
{
    if (message.hwnd != Form1 && !IsChild(Form1, message.hwnd))
        return false;
    // The message loop is no handler of the system's: nothing may escape to it.
    try {
        return takeMessage(message);
    } catch (...) {
        errorEscaped(std::current_exception());
        return true;
    }
}

bool TForm1::takeMessage(MSG& message)
{
    // Enter is the window's to decide, wherever the focus is.
    if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN) {
        enterPressed(controls_.focusOf(GetFocus()));
        return true;
    }
    if (arrowOnItem(message) || wheelOverField(message))
        return true;
    return IsDialogMessageW(Form1, &message) != FALSE;
}

bool TForm1::arrowOnItem(const MSG& message)
{
    if (message.message != WM_KEYDOWN)
        return false;
    const int from = controls_.itemOf(message.hwnd);
    const std::optional<form::Arrow> arrow = arrowOf(message.wParam);
    if (from < 0 || !arrow)
        return false;
    itemArrowPressed(from, *arrow);
    return true;
}

bool TForm1::wheelOverField(const MSG& message)
{
    if (message.message != WM_MOUSEWHEEL)
        return false;
    // The system sends the wheel to the focus or to the window under the
    // pointer; either way the common controls would step by it themselves.
    if (controls_.fieldOf(message.hwnd) < 0)
        return false;
    const POINT pointer{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
    const int under = controls_.fieldOf(WindowFromPoint(pointer));
    const int focused = controls_.fieldOf(GetFocus());
    static_assert(form::WheelNotch == WHEEL_DELTA, "the system counts a notch as the window's rules do");
    if (under >= 0 && form::wheelSteps(under == focused))
        fieldWheeled(focused, GET_WHEEL_DELTA_WPARAM(message.wParam));
    return true;
}

std::string TForm1::fieldText(int index) const { return field(index)->text(); }

void TForm1::setFieldText(int index, const std::string& text) { field(index)->setText(text); }

void TForm1::selectFieldText(int index) { field(index)->selectAll(); }

void TForm1::markSelected(int item)
{
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const bool selected = static_cast<int>(i) == item;
        SendMessageW(items_[i], BM_SETCHECK, selected ? BST_CHECKED : BST_UNCHECKED, 0);
        // Only the selected item is a Tab stop.
        const LONG_PTR style = GetWindowLongPtrW(items_[i], GWL_STYLE);
        SetWindowLongPtrW(items_[i], GWL_STYLE,
                          selected ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP}));
    }
}

void TForm1::focusItem(int item) { SetFocus(controls_.item(item)); }

void TForm1::beep() { MessageBeep(MB_OK); }

void TForm1::showError(const std::string& title, const std::string& text)
{
    // Owned by the window, which takes no input until OK.
    MessageBoxW(Form1, wide(text).c_str(), wide(title).c_str(), MB_OK | MB_ICONERROR | MB_APPLMODAL);
}

std::uint32_t TForm1::clockSeed() const { return program::clockSeed(); }

TForm1::Size TForm1::paintBoxSize() const { return Paintbox1 ? Paintbox1->size() : Size{}; }

void TForm1::showPixels(const PixelImage& image, const Region& area)
{
    if (Paintbox1)
        Paintbox1->showPixels(image, area);
}

HBRUSH TForm1::panelBrush(const form::PanelEntry& panel)
{
    if (form::panelFill(visualStyles()) == form::PanelFill::WindowFace)
        return GetSysColorBrush(COLOR_BTNFACE);
    brushes_.push_back(CreateSolidBrush(colourRef(panel.colour)));
    return brushes_.back();
}

void TForm1::arrange()
{
    if (!Panel2)
        return;
    RECT client{};
    GetClientRect(Form1, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    for (HWND panel : {Panel2, Panel1, tavorlin})
        MoveWindow(panel, 0, 0, width, height, TRUE);
    const form::Arrangement at = form::arrange(width, height);
    moveTo(Panel3, at.panel3);
    moveTo(Paintbox1->handle(), at.paintbox1);
}

void TForm1::command(HWND control, int id, int code)
{
    if (id == IdButton1 && code == BN_CLICKED) {
        buttonClicked();
    } else if (const int item = controls_.itemOf(control);
               item >= 0 && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
        // The item also reports getting the focus by the arrow keys.
        itemChosen(item);
    } else if (code == EN_KILLFOCUS) {
        if (const int index = controls_.fieldOf(control); index >= 0)
            fieldLeft(index);
    }
    // Escape arrives as IDCANCEL and does nothing.
}

LRESULT TForm1::notify(const NMHDR& header)
{
    if (header.code == UDN_DELTAPOS) {
        const int index = controls_.fieldOf(header.hwndFrom);
        if (index >= 0)
            return field(index)->deltaPos(reinterpret_cast<const NMUPDOWN&>(header)) ? 1 : 0;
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
        command(reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return controlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case DM_GETDEFID:
        // A plain window answers for the default button itself, so that
        // Enter finds it.
        return MAKELRESULT(GetDlgCtrlID(controls_.focusTarget(form::DefaultButton, selectedItem())),
                           DC_HASDEFID);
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
        if (endsProgram_)
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(Form1, message, wParam, lParam);
    }
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* form = static_cast<TForm1*>(create->lpCreateParams);
        form->Form1 = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
