// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The spin edit as a Qt widget: an integer field with small up and down buttons.

#include "control_window.h"
#include "form.h"

#include <QAbstractSpinBox>

namespace tavorlin::qt {

// Its text may hold any integer, in range or not, or any other text; the
// window reads it when a generation needs it and sets it after a step. Every
// key, wheel turn and focus change, each press, repeat and release of its
// buttons, each edit of its text and each value an assistive tool sets goes
// to its window as an input; nothing here steps, checks or draws.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What the toolkit's accessibility reads and writes for screen readers;
    // "stepSize" is the name it asks for.
    Q_PROPERTY(int value READ value WRITE requestValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    // Without a window (`window` null) it is the toolkit's plain field.
    SpinEdit(const form::SpinEntry& entry, ControlWindow* window, QWidget* parent = nullptr);

    const form::SpinEntry& entry() const { return entry_; }
    int minimum() const { return entry_.minimum; }
    int maximum() const { return entry_.maximum; }
    // What assistive tools read as its value: what the window last said.
    int value() const { return value_; }
    // A value set from outside the field: passed to the window, which sets the text.
    void requestValue(int value);
    // The window says what its value now is; readers hear of the change.
    void describeValue(int value);
    int stepSize() const { return form::FieldStep; }
    // Replaces the text without passing it on as an edit.
    void setText(const QString& text);
    // The inner editor that holds the text.
    QLineEdit* editor() const { return lineEdit(); }

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

protected:
    bool event(QEvent* event) override;
    StepEnabled stepEnabled() const override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void passStep(StepReport report, int steps);

    const form::SpinEntry& entry_;
    ControlWindow* window_;
    int value_;
    // The text being set through setText.
    bool settingText_ = false;
    // The toolkit's repeat timer is running its step.
    bool repeating_ = false;
    // The direction of the button the toolkit stepped last, until it is let go.
    int pressedStep_ = 0;
};

} // namespace tavorlin::qt
