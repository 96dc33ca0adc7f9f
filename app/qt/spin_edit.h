// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The spin edit as a Qt widget: an integer field with small up and down buttons.

#include "form.h"

#include <QAbstractSpinBox>

namespace tavorlin {

// Its text may hold any integer, in range or not, or any other text; the
// window reads it when a generation needs it. The toolkit's step requests
// (the arrow keys, the buttons), the wheel's turns over the field that has
// the focus, a value an assistive tool sets and leaving the field are
// reported to the window, which sets the text; Enter goes on to the window
// too. Nothing here starts a drawing.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    // What the toolkit's accessibility reads and writes for screen readers;
    // "stepSize" is the name it asks for.
    Q_PROPERTY(int value READ value WRITE requestValue)
    Q_PROPERTY(int minimum READ minimum CONSTANT)
    Q_PROPERTY(int maximum READ maximum CONSTANT)
    Q_PROPERTY(int stepSize READ stepSize CONSTANT)
public:
    explicit SpinEdit(const form::SpinEntry& entry, QWidget* parent = nullptr);

    const form::SpinEntry& entry() const { return entry_; }
    int minimum() const { return entry_.minimum; }
    int maximum() const { return entry_.maximum; }
    int value() const;
    // A value set from outside the field: reported, for the window to set.
    void requestValue(int value);
    int stepSize() const { return form::FieldStep; }
    void setText(const QString& text);

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;

signals:
    // The toolkit asked for `steps` steps, up (> 0) or down (< 0).
    void stepped(int steps);
    // The wheel turned by `parts` of a notch (form::WheelNotch) while the
    // field has the focus.
    void wheeled(int parts);
    // An assistive tool asked for this value.
    void valueRequested(int value);
    void focusLeft();

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    const form::SpinEntry& entry_;
};

} // namespace tavorlin
