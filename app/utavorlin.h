// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "picture_generator.h"
#include "picture_parameters.h"

#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;
class QPushButton;
class PaintBox;
class RadioGroup;
class SpinEdit;

// The top-left corner of the window at its first showing: centred on the
// screen by the window's designed outer size of 987 x 704, never off its
// top-left.
QPoint firstShowPosition(const QRect& screen);

// The main window: the parameter panel at the left, the picture on the rest.
// It reads the controls, runs the picture logic and shows its result.
class TForm1 : public QWidget {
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

    // Seeds the random source and makes the first, never seen, picture.
    void FormCreate();
    // One generation from the controls' current texts.
    void Button1Click();

    // What a generation started now would use.
    tavorlin::PictureParameters readParameters() const;

    const tavorlin::PictureGenerator& picture() const { return picture_; }
    // Generations started since the window was created, FormCreate's included.
    int generationCount() const { return generations_; }

protected:
    // The picture logic's part of a generation.
    virtual void generate(const tavorlin::PictureParameters& params);

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void paintRequested();

    tavorlin::PictureGenerator picture_;
    int generations_ = 0;
    bool paintErrorShown_ = false;
};
