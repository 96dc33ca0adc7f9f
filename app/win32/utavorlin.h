// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form_rules.h"
#include "paint_box.h"
#include "spin_edit.h"

#include <array>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// The main window on Windows: the controls of form.h as native common
// controls, the picture logic and the events of FormCore behind them.
class TForm1 : public tavorlin::FormCore {
public:
    // Control identifiers; the default button's is what DM_GETDEFID answers.
    enum : int {
        IdButton1 = 100,
        IdPaintbox1 = 101,
        IdRadioGroup1 = 102,
        IdFirstItem = 200,
        IdFirstSpinEdit = 300,
        IdFirstUpDown = 310,
    };

    // Builds the window hidden, with all its controls, then runs FormCreate.
    TForm1();
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Shows the window where it first belongs.
    void show();
    // Keyboard navigation of the window: Tab, the arrow keys in the radio
    // group, Enter and Escape. True when the message was handled.
    bool dialogMessage(MSG& message);
    // Ends the message loop when the window is closed.
    void setEndsProgram(bool ends) { endsProgram_ = ends; }

    HWND Form1 = nullptr;
    HWND Panel2 = nullptr;
    HWND Panel1 = nullptr;
    HWND tavorlin = nullptr;
    std::unique_ptr<tavorlin::PaintBox> Paintbox1;
    HWND Panel3 = nullptr;
    HWND Label4 = nullptr;
    HWND Label5 = nullptr;
    HWND Button1 = nullptr;
    HWND Label6 = nullptr;
    HWND Label2 = nullptr;
    HWND Radiogroup1 = nullptr;
    HWND Label1 = nullptr;
    HWND Label3 = nullptr;
    std::unique_ptr<tavorlin::SpinEdit> Spin1;
    std::unique_ptr<tavorlin::SpinEdit> Spin2;
    std::unique_ptr<tavorlin::SpinEdit> Spin3;
    std::unique_ptr<tavorlin::SpinEdit> Spin4;
    // The radio group's items "1" .. "9".
    std::array<HWND, 9> Items{};

    int itemIndex() const { return itemIndex_; }

protected:
    std::string spinText(const tavorlin::form::SpinEntry& spin) const override;
    int selectedScheme() const override { return itemIndex_; }
    std::uint32_t clockSeed() const override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void command(int id, int code);
    LRESULT notify(const NMHDR& header);
    LRESULT controlColour(HDC dc, HWND control);
    void createControls();
    void arrange();
    void itemClicked(int index);
    tavorlin::SpinEdit* spinEdit(int id) const;
    HBRUSH panelBrush(const tavorlin::form::PanelEntry& panel);

    HFONT formFont_ = nullptr;
    HFONT panelFont_ = nullptr;
    HFONT boldFont_ = nullptr;
    std::vector<HBRUSH> brushes_;
    std::array<std::pair<HWND, const tavorlin::form::LabelEntry*>, std::size(tavorlin::form::Labels)>
        labels_{};
    HWND focus_ = nullptr;
    int itemIndex_ = tavorlin::form::Radiogroup1.selected;
    bool endsProgram_ = false;
};
