// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form.h"

#include <QAbstractSpinBox>

// An integer field with a range and small up and down buttons. Its text may
// hold any integer, in range or not; its value is that integer, or the minimum
// when the text is no integer. Stepping, by one with the arrow keys, the
// buttons or the wheel over the field being edited, keeps the value in range,
// and leaving the field brings the text back into range. Nothing here starts
// a drawing.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What the toolkit's accessibility reads and writes for screen readers;
    // "stepSize" is the name it asks for.
    Q_PROPERTY(int value READ value WRITE setValueInRange)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

    int minimum() const { return range_.minimum; }
    int maximum() const { return range_.maximum; }
    int value() const;
    void setValue(int value);
    // A value set from outside the field, like a step, lands in range.
    void setValueInRange(int value);
    int stepSize() const { return 1; }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    tavorlin::form::SpinEntry range_;
};
