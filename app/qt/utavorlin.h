// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form_rules.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;
class PaintBox;
class RadioGroup;
class SpinEdit;

// The top-left corner of the window at its first showing on `screen`.
QPoint firstShowPosition(const QRect& screen);

// The main window: the parameter panel at the left, the picture on the rest.
// The controls are Qt's; what they are and what they start is shared.
class TForm1 : public QWidget, public tavorlin::FormCore {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    QWidget* Panel2;
    QWidget* Panel1;
    QWidget* tavorlin;
    PaintBox* Paintbox1;
    QWidget* Panel3;
    QLabel* Label4;
    QLabel* Label5;
    QPushButton* Button1;
    QLabel* Label6;
    QLabel* Label2;
    RadioGroup* Radiogroup1;
    QLabel* Label1;
    QLabel* Label3;
    SpinEdit* Spin1;
    SpinEdit* Spin2;
    SpinEdit* Spin3;
    SpinEdit* Spin4;

protected:
    std::string spinText(const tavorlin::form::SpinEntry& spin) const override;
    int selectedScheme() const override;

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void paintRequested();
};
