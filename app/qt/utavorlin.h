// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The main window of the Qt program.

#include "control_lookup.h"
#include "control_window.h"
#include "form_core.h"
#include "front_end.h"

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace tavorlin::qt {

class PaintBox;
class RadioGroup;
class SpinEdit;

// The parameter panel at the left, the picture on the rest. The controls are
// Qt's, built from the control table; each of their events goes to FormCore
// as an input, and the window carries out what FormCore asks.
//
// The unit (utavorlin), the class (TForm1) and the controls keep the names
// the window was designed with; docs/design.md has the glossary, and
// app/common/form.h says why they stay. One of them, the panel `tavorlin`,
// is also the program's namespace: inside TForm1 the name means the panel.
class TForm1 : public QWidget, public FrontEnd, public FormCore, public ControlWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QWidget* Panel2;
    QWidget* Panel1;
    QWidget* tavorlin;
    PaintBox* Paintbox1;
    QWidget* Panel3;
    QPushButton* Button1;
    RadioGroup* Radiogroup1;

    // The fields in the order of form::Spins, and the labels of form::Labels.
    SpinEdit* field(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    QLabel* label(const form::LabelEntry& entry) const;
    SpinEdit* Spin1() const;
    SpinEdit* Spin2() const;
    SpinEdit* Spin3() const;
    SpinEdit* Spin4() const;
    QLabel* Label1() const;
    QLabel* Label2() const;
    QLabel* Label3() const;
    QLabel* Label4() const;
    QLabel* Label5() const;
    QLabel* Label6() const;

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

    Target targetOf(QWidget& control) const override;
    Outcome pass(Input event) override;

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void arrange();

    // The widgets of the table's controls that take the focus.
    ControlLookup<QWidget*> controls_;
    std::vector<QLabel*> labels_;
    std::vector<SpinEdit*> fields_;
    // Set once the window is being taken down: its controls' last reports
    // reach nothing.
    bool closing_ = false;
};

} // namespace tavorlin::qt
