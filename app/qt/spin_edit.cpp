// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "spin_edit.h"

#include "form_rules.h"
#include "tavorlin_application.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), range_{"", {}, minimum, maximum, value}
{
    setButtonSymbols(UpDownArrows);
    setAccelerated(false);
    // Scrolling past the panel must not land in a field and change a size.
    setFocusPolicy(Qt::StrongFocus);
    setCorrectionMode(CorrectToPreviousValue);
    setValue(value);
}

int SpinEdit::value() const { return tavorlin::spinValue(text().toStdString(), range_); }

void SpinEdit::setValue(int value) { lineEdit()->setText(QString::number(value)); }

void SpinEdit::setValueInRange(int value) { setValue(tavorlin::clampedValue(value, range_)); }

void SpinEdit::stepBy(int steps)
{
    // One step at a time: the toolkit asks for ten with Ctrl held.
    setValue(tavorlin::steppedValue(text().toStdString(), range_, steps));
    selectAll();
}

QValidator::State SpinEdit::validate(QString& /*input*/, int& /*pos*/) const
{
    // Any text may stand; value() reads what is there when it is asked.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both directions stay open: a step from an out-of-range text lands in range.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    if (const std::optional<int> inRange = tavorlin::valueOnLeaving(text().toStdString(), range_))
        setValue(*inRange);
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        TavorlinApplication::beep();
        event->accept();
        return;
    }
    // Steps come from the arrow keys, not from the page keys.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    // Alt with a letter is a command, never text.
    const QString text = event->text();
    if ((event->modifiers() & Qt::AltModifier) && !text.isEmpty() && text.front().isPrint()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    // Only the field being edited steps; one the pointer merely passes stays.
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}
