// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The main window of the Windows program.

#include "activation_focus.h"
#include "control_lookup.h"
#include "form_core.h"
#include "front_end.h"
#include "input_map.h"
#include "paint_box.h"
#include "spin_edit.h"

#include <memory>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace tavorlin::win32 {

// The controls of the control table as native common controls. Each of their
// messages becomes an input of FormCore (input_map.h), and the window does
// with the message what the outcome says.
//
// The unit (utavorlin), the class (TForm1) and the controls keep the names
// the window was designed with; docs/design.md has the glossary, and
// app/common/form.h says why they stay. One of them, the panel `tavorlin`,
// is also the program's namespace: inside TForm1 the name means the panel,
// and the window's parts are named without it.
class TForm1 : public FrontEnd, public FormCore {
public:
    using ActivationFocus = ::tavorlin::ActivationFocus<HWND>;

    // Control identifiers.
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
    // What the window takes from the message loop before it translates and
    // dispatches a message: keys and the wheel, which go to FormCore before
    // any control has them. True when the message was dealt with here.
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
    HWND label(const form::LabelEntry& entry) const;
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
    void focusControl(const Target& target) override;
    void revealControl(const Target& target) override;
    void describeFieldValue(int field, int value, const std::string& text) override;
    void beep() override;
    void showError(const std::string& title, const std::string& text) override;
    Size paintBoxSize() const override;
    void showPixels(const PresentationBitmap& shown, const Region& area) override;
    void describePicture(const std::string& text, bool announce) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT notify(const NMHDR& header);
    LRESULT controlColour(HDC dc, HWND control);
    void createControls();
    void createRadioGroup();
    void createButton();
    void createField(int index);
    HWND createLabel(const form::LabelEntry& entry);
    void addTooltip(HWND tool, const std::string& text);
    void arrange();
    bool takeMessage(MSG& message);
    // Passes an input to FormCore, unless the window is being taken down,
    // and has the paint box painted anew where the outcome says so.
    Outcome deliver(const Input& event);
    // The message loop's part of an outcome: true where the loop neither
    // translates nor dispatches the message.
    bool obey(Outcome outcome, MSG& message);
    // Where the keyboard focus is, as a target.
    Target focus() const;
    HBRUSH panelBrush(const form::PanelEntry& panel);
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
    // The windows of the table's controls; a field's edit and its up-down
    // control.
    ControlLookup<HWND> controls_;
    ActivationFocus activationFocus_{nullptr};
    bool endsProgram_ = false;
    // What the characters of the last key pressed go to: the control, or,
    // where that key was not the control's, the window.
    Outcome characters_ = Outcome::ToControl;
    // A field's text being set by the window, whose report is no edit.
    bool settingText_ = false;
    bool minimised_ = false;
    // From WM_DESTROY on, the controls' last reports reach nothing.
    bool takenDown_ = false;
};

} // namespace tavorlin::win32
