// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The main window of the Windows program.

#include "activation_focus.h"
#include "control_lookup.h"
#include "form_core.h"
#include "front_end.h"
#include "paint_box.h"
#include "spin_edit.h"

#include <memory>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The controls of the control table as native common controls; what they
// start is FormCore's.
//
// The unit (utavorlin), the class (TForm1) and the controls keep the names
// the window was designed with; docs/design.md has the glossary, and
// app/common/form.h says why they stay. One of them, the panel `tavorlin`,
// is also the program's namespace: inside TForm1 the name means the panel,
// and the types below name the window's parts without it.
class TForm1 : public tavorlin::FrontEnd, public tavorlin::FormCore {
public:
    using PaintBox = tavorlin::PaintBox;
    using SpinEdit = tavorlin::SpinEdit;
    using LabelEntry = tavorlin::form::LabelEntry;
    using PanelEntry = tavorlin::form::PanelEntry;
    using Focus = tavorlin::form::Focus;
    using PixelImage = tavorlin::PixelImage;
    using Region = tavorlin::Region;
    using Size = tavorlin::Size;
    using ActivationFocus = tavorlin::ActivationFocus<HWND>;

    // Control identifiers; the default button's is what DM_GETDEFID answers.
    enum : int {
        IdButton1 = 100,
        IdPaintbox1 = 101,
        IdRadioGroup1 = 102,
        IdFirstItem = 200,
        IdFirstField = 300,
        IdFirstUpDown = 400,
    };

    // Builds the window hidden, with all its controls, then runs FormCreate.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Shows the window where it first belongs.
    void show();
    // What the window takes from the message loop before its controls do:
    // Tab, the arrow keys in the radio group, Enter and Escape, and the
    // wheel over the fields. True when the message was handled.
    bool dialogMessage(MSG& message);
    // Ends the message loop when the window is closed.
    void setEndsProgram(bool ends) { endsProgram_ = ends; }

    HWND Form1 = nullptr;
    HWND Panel2 = nullptr;
    HWND Panel1 = nullptr;
    HWND tavorlin = nullptr;
    std::unique_ptr<PaintBox> Paintbox1;
    HWND Panel3 = nullptr;
    HWND Button1 = nullptr;
    HWND Radiogroup1 = nullptr;

    // The fields in the order of form::Spins, the labels of form::Labels and
    // the group's items.
    SpinEdit* field(int index) const { return fields_.at(static_cast<std::size_t>(index)).get(); }
    HWND label(const LabelEntry& entry) const;
    const std::vector<HWND>& Items() const { return items_; }
    // The tooltips of the items and the paint box, each a tool of this one
    // control.
    HWND Tooltips() const { return tooltips_; }
    SpinEdit* Spin1() const;
    SpinEdit* Spin2() const;
    SpinEdit* Spin3() const;
    SpinEdit* Spin4() const;
    HWND Label1() const;
    HWND Label2() const;
    HWND Label3() const;
    HWND Label4() const;
    HWND Label5() const;
    HWND Label6() const;

    std::string fieldText(int field) const override;
    void setFieldText(int field, const std::string& text) override;
    void selectFieldText(int field) override;
    void markSelected(int item) override;
    void focusItem(int item) override;
    void beep() override;
    void showError(const std::string& title, const std::string& text) override;
    std::uint32_t clockSeed() const override;
    Size paintBoxSize() const override;
    void showPixels(const PixelImage& image, const Region& area) override;
    void describePicture(const std::string& text, bool announce) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(HWND control, int id, int code);
    LRESULT notify(const NMHDR& header);
    LRESULT controlColour(HDC dc, HWND control);
    void createControls();
    void createRadioGroup();
    void createButton();
    void createField(int index);
    HWND createLabel(const LabelEntry& entry);
    void addTooltip(HWND tool, const std::string& text);
    void arrange();
    bool takeMessage(MSG& message);
    bool arrowOnItem(const MSG& message);
    bool wheelOverField(const MSG& message);
    HBRUSH panelBrush(const PanelEntry& panel);
    // The form's face at this height, made once.
    HFONT font(int pixels, bool bold);

    struct Font {
        int pixels;
        bool bold;
        HFONT handle;
    };
    std::vector<Font> fonts_;
    std::vector<HBRUSH> brushes_;
    std::vector<HWND> labels_;
    std::vector<std::unique_ptr<SpinEdit>> fields_;
    std::vector<HWND> items_;
    HWND tooltips_ = nullptr;
    // The windows of the table's controls that take the focus; a field's
    // edit and its up-down control.
    tavorlin::ControlLookup<HWND> controls_;
    ActivationFocus activationFocus_{nullptr};
    bool endsProgram_ = false;
};
