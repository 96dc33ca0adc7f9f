// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The spin edit as a Qt widget: which keys and wheel turns step, and what it reports.

#include "spin_edit.h"

#include "form_rules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWheelEvent>

namespace tavorlin {

SpinEdit::SpinEdit(const form::SpinEntry& entry, QWidget* parent) : QAbstractSpinBox(parent), entry_(entry)
{
    setObjectName(QLatin1String(entry.name));
    setButtonSymbols(UpDownArrows);
    setAccelerated(false);
    // Scrolling past the panel must not land in a field and change a size.
    setFocusPolicy(Qt::StrongFocus);
    setCorrectionMode(CorrectToPreviousValue);
    setText(QString::number(entry.value));
    // The line edit keeps two pixels free at either side, too many in a field
    // this narrow for four digits and the cursor: one of each is taken back.
    lineEdit()->setTextMargins(-1, 0, -1, 0);
}

int SpinEdit::value() const { return spinValue(text().toStdString(), entry_); }

void SpinEdit::setValueInRange(int value) { setText(QString::number(clampedValue(value, entry_))); }

void SpinEdit::setText(const QString& text) { lineEdit()->setText(text); }

void SpinEdit::stepBy(int steps) { emit stepped(steps); }

QValidator::State SpinEdit::validate(QString& /*input*/, int& /*pos*/) const
{
    // Any text may stand; it is read when a generation asks.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both directions stay open: a step from an out-of-range text lands in range.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    emit focusLeft();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    // The window decides what Enter does here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    // Steps come from the arrow keys, not from the page keys.
    if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
        event->accept();
        return;
    }
    // Alt with a letter is a command, never text.
    const QString typed = event->text();
    if ((event->modifiers() & Qt::AltModifier) && !typed.isEmpty() && typed.front().isPrint()) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    if (!form::wheelSteps(hasFocus())) {
        event->ignore();
        return;
    }
    QAbstractSpinBox::wheelEvent(event);
}

} // namespace tavorlin
