// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "utavorlin.h"

#include "application.h"
#include "random_source.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <string_view>

namespace form = tavorlin::form;
using tavorlin::application::wide;

namespace {

constexpr const wchar_t* FormClassName = L"TForm1";
constexpr const wchar_t* PanelClassName = L"TPanel";
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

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

HWND createLabel(HWND parent, const form::LabelEntry& entry, HFONT font)
{
    const std::wstring text = wide(entry.text);
    int width = entry.place.width;
    int height = entry.place.height;
    if (width <= 0 || height <= 0) {
        // As large as its text, like a label that sizes itself.
        HDC dc = GetDC(nullptr);
        HGDIOBJ old = SelectObject(dc, font);
        RECT extent{};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &extent, DT_CALCRECT | DT_NOPREFIX);
        SelectObject(dc, old);
        ReleaseDC(nullptr, dc);
        width = extent.right - extent.left;
        height = extent.bottom - extent.top;
    }
    HWND label = CreateWindowExW(0, WC_STATICW, text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX,
                                 entry.place.left, entry.place.top, width, height, parent, nullptr,
                                 instance(), nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return label;
}

void moveTo(HWND window, const form::Place& place)
{
    MoveWindow(window, place.left, place.top, place.width, place.height, TRUE);
}

} // namespace

TForm1::TForm1() : FormCore(tavorlin::processRandom())
{
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    registerClasses(windowProc);

    formFont_ = verdana(form::FormFontPixels, false);
    panelFont_ = verdana(form::PanelFontPixels, false);
    boldFont_ = verdana(form::Label6.fontPixels, true);

    // The client area it was designed with; the frame is the system's.
    RECT outer{0, 0, form::ClientWidth, form::ClientHeight};
    AdjustWindowRectEx(&outer, FormStyle, FALSE, 0);
    const form::Point at =
        form::firstShowPosition(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    Form1 = CreateWindowExW(WS_EX_CONTROLPARENT, FormClassName, wide(form::Title).c_str(), FormStyle, at.x,
                            at.y, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                            instance(), this);
    tavorlin::application::setMainWindow(Form1);
    createControls();
    arrange();

    setSurface(Paintbox1.get());
    Paintbox1->setPaintHandler([this] { return paintGeneration(); });
    tavorlin::application::guarded([this] { FormCreate(); });
}

TForm1::~TForm1()
{
    setSurface(nullptr);
    if (IsWindow(Form1))
        DestroyWindow(Form1);
    tavorlin::application::setMainWindow(nullptr);
    for (HFONT font : {formFont_, panelFont_, boldFont_})
        DeleteObject(font);
    for (HBRUSH brush : brushes_)
        DeleteObject(brush);
}

void TForm1::createControls()
{
    SendMessageW(Form1, WM_SETFONT, reinterpret_cast<WPARAM>(formFont_), FALSE);
    Panel2 = createPanel(Form1, panelBrush(form::Panel2), WS_CLIPCHILDREN);
    Panel1 = createPanel(Panel2, panelBrush(form::Panel1), WS_CLIPCHILDREN);
    tavorlin = createPanel(Panel1, panelBrush(form::tavorlin), WS_CLIPCHILDREN);
    Paintbox1 = std::make_unique<tavorlin::PaintBox>(tavorlin, IdPaintbox1);
    // Not clipping its children: the group box is drawn through by the panel.
    Panel3 = createPanel(tavorlin, panelBrush(form::Panel3), 0);

    // The labels and the group's frame take no focus; after them the
    // controls that do, created in the order Tab visits them.
    HWND* labelFields[] = {&Label6, &Label4, &Label5, &Label2, &Label3, &Label1};
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const form::LabelEntry& entry = *form::Labels[i];
        const HFONT font = entry.bold                                  ? boldFont_
                           : entry.fontPixels == form::PanelFontPixels ? panelFont_
                                                                       : formFont_;
        *labelFields[i] = createLabel(Panel3, entry, font);
        labels_[i] = {*labelFields[i], &entry};
    }

    const form::RadioGroupEntry& group = form::Radiogroup1;
    const auto createRadioGroup = [&] {
        const form::Place& box = group.place;
        Radiogroup1 = CreateWindowExW(0, WC_BUTTONW, wide(group.caption).c_str(),
                                      WS_CHILD | WS_VISIBLE | BS_GROUPBOX, box.left, box.top, box.width,
                                      box.height, Panel3, idOf(IdRadioGroup1), instance(), nullptr);
        SendMessageW(Radiogroup1, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont_), FALSE);
        // The items share the frame's inside below its caption, column by column.
        const int left = box.left + 8;
        const int top = box.top + 17;
        const int columnWidth = (box.width - 10) / group.columns;
        const int rowHeight = (box.height - 21) / group.rows();
        for (int i = 0; i < group.itemCount; ++i) {
            // The first item starts the group that the arrow keys move in; only
            // the selected item is a tab stop.
            DWORD style = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
            if (i == 0)
                style |= WS_GROUP;
            if (i == group.selected)
                style |= WS_TABSTOP;
            Items[static_cast<std::size_t>(i)] =
                CreateWindowExW(0, WC_BUTTONW, std::to_wstring(i + 1).c_str(), style,
                                left + group.columnOf(i) * columnWidth, top + group.rowOf(i) * rowHeight,
                                columnWidth, rowHeight, Panel3, idOf(IdFirstItem + i), instance(), nullptr);
            SendMessageW(Items[static_cast<std::size_t>(i)], WM_SETFONT, reinterpret_cast<WPARAM>(panelFont_),
                         FALSE);
        }
        SendMessageW(Items[static_cast<std::size_t>(group.selected)], BM_SETCHECK, BST_CHECKED, 0);
    };
    // Every control after the last item starts a group of its own, which
    // ends the arrow keys' wrap.
    const auto createButton = [&] {
        const form::Place& button = form::Button1.place;
        Button1 = CreateWindowExW(0, WC_BUTTONW, wide(form::Button1.text).c_str(),
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON,
                                  button.left, button.top, button.width, button.height, Panel3,
                                  idOf(IdButton1), instance(), nullptr);
        SendMessageW(Button1, WM_SETFONT, reinterpret_cast<WPARAM>(panelFont_), FALSE);
    };
    std::unique_ptr<tavorlin::SpinEdit>* fields[] = {&Spin1, &Spin2, &Spin3, &Spin4};
    for (const char* name : form::TabOrder) {
        const std::string_view control = name;
        if (control == group.name) {
            createRadioGroup();
        } else if (control == form::Button1.name) {
            createButton();
        } else {
            for (int i = 0; i < 4; ++i)
                if (control == form::Spins[i]->name)
                    *fields[i] = std::make_unique<tavorlin::SpinEdit>(
                        Panel3, *form::Spins[i], IdFirstSpinEdit + i, IdFirstUpDown + i, panelFont_);
        }
    }
    focus_ = Items[static_cast<std::size_t>(group.selected)];
}

void TForm1::show()
{
    ShowWindow(Form1, SW_SHOWNORMAL);
    UpdateWindow(Form1);
}

bool TForm1::dialogMessage(MSG& message) { return IsDialogMessageW(Form1, &message) != FALSE; }

std::string TForm1::spinText(const form::SpinEntry& spin) const
{
    for (const auto* field : {Spin1.get(), Spin2.get(), Spin3.get(), Spin4.get()})
        if (field && &field->entry() == &spin)
            return field->text();
    return {};
}

std::uint32_t TForm1::clockSeed() const
{
    // The performance counter's low 32 bits, or the tick count without one.
    LARGE_INTEGER counter{};
    if (QueryPerformanceCounter(&counter))
        return static_cast<std::uint32_t>(counter.LowPart);
    return static_cast<std::uint32_t>(GetTickCount());
}

HBRUSH TForm1::panelBrush(const form::PanelEntry& panel)
{
    // With the system's visual styles the panels show the window's background.
    if (visualStyles())
        return GetSysColorBrush(COLOR_BTNFACE);
    brushes_.push_back(CreateSolidBrush(colourRef(panel.colour)));
    return brushes_.back();
}

tavorlin::SpinEdit* TForm1::spinEdit(int id) const
{
    tavorlin::SpinEdit* fields[] = {Spin1.get(), Spin2.get(), Spin3.get(), Spin4.get()};
    for (int i = 0; i < 4; ++i)
        if (id == IdFirstSpinEdit + i || id == IdFirstUpDown + i)
            return fields[i];
    return nullptr;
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

void TForm1::itemClicked(int index)
{
    // The item also reports getting the focus by the arrow keys; only a
    // change of the selection draws.
    for (int i = 0; i < static_cast<int>(Items.size()); ++i) {
        HWND item = Items[static_cast<std::size_t>(i)];
        SendMessageW(item, BM_SETCHECK, i == index ? BST_CHECKED : BST_UNCHECKED, 0);
        const LONG_PTR style = GetWindowLongPtrW(item, GWL_STYLE);
        SetWindowLongPtrW(item, GWL_STYLE,
                          i == index ? (style | WS_TABSTOP) : (style & ~LONG_PTR{WS_TABSTOP}));
    }
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    Button1Click();
}

void TForm1::command(int id, int code)
{
    if (id == IdButton1 && code == BN_CLICKED) {
        Button1Click();
    } else if (id >= IdFirstItem && id < IdFirstItem + static_cast<int>(Items.size()) &&
               (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
        itemClicked(id - IdFirstItem);
    } else if (code == EN_KILLFOCUS) {
        if (tavorlin::SpinEdit* field = spinEdit(id))
            field->left();
    }
    // Escape arrives as IDCANCEL and does nothing.
}

LRESULT TForm1::notify(const NMHDR& header)
{
    if (header.code == UDN_DELTAPOS)
        if (tavorlin::SpinEdit* field = spinEdit(static_cast<int>(header.idFrom)))
            return field->deltaPos(reinterpret_cast<const NMUPDOWN&>(header)) ? 1 : 0;
    return 0;
}

LRESULT TForm1::controlColour(HDC dc, HWND control)
{
    SetBkMode(dc, TRANSPARENT);
    COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    for (const auto& [label, entry] : labels_)
        if (label == control && entry->colour != form::DefaultText)
            text = colourRef(entry->colour);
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
    case WM_COMMAND:
        command(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        return notify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return controlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case DM_GETDEFID:
        // A plain window answers for the default button itself, so that
        // Enter finds it.
        return MAKELRESULT(IdButton1, DC_HASDEFID);
    case WM_ACTIVATE:
        // Back to the control that had the focus; at first the selected item.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(Form1, focus))
                focus_ = focus;
        } else if (focus_ && IsWindow(focus_)) {
            SetFocus(focus_);
        }
        return 0;
    case WM_SETFOCUS:
        if (focus_ && IsWindow(focus_))
            SetFocus(focus_);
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
        tavorlin::application::report(std::current_exception());
        return 0;
    }
}
