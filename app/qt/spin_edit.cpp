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
    // The line edit keeps pixels of its own free at either side; the margins
    // given to it come on top of them.
    constexpr int ToolkitTextMargin = 2;
    const int margin = form::FieldTextMargin - ToolkitTextMargin;
    lineEdit()->setTextMargins(margin, 0, margin, 0);
}

int SpinEdit::value() const { return spinValue(text().toStdString(), entry_); }

void SpinEdit::requestValue(int value) { emit valueRequested(value); }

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

namespace {

FieldKey fieldKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
        return FieldKey::Up;
    case Qt::Key_Down:
        return FieldKey::Down;
    case Qt::Key_Left:
        return FieldKey::Left;
    case Qt::Key_Right:
        return FieldKey::Right;
    case Qt::Key_PageUp:
        return FieldKey::PageUp;
    case Qt::Key_PageDown:
        return FieldKey::PageDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return FieldKey::Enter;
    default:
        break;
    }
    const QString typed = event.text();
    return !typed.isEmpty() && typed.front().isPrint() ? FieldKey::Character : FieldKey::Other;
}

} // namespace

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    const KeyInField rule = keyInField(fieldKey(*event), event->modifiers() & Qt::AltModifier);
    switch (rule.effect) {
    case KeyEffect::Edit:
        QAbstractSpinBox::keyPressEvent(event);
        return;
    case KeyEffect::Step:
        event->accept();
        emit stepped(rule.steps);
        return;
    case KeyEffect::Nothing:
        event->accept();
        return;
    case KeyEffect::Window:
        event->ignore();
        return;
    }
}

void SpinEdit::wheelEvent(QWheelEvent* event)
{
    if (!form::wheelSteps(hasFocus())) {
        event->ignore();
        return;
    }
    // The toolkit counts the notches itself, and steps further with Ctrl:
    // the window's rules do that here.
    event->accept();
    emit wheeled(event->angleDelta().y());
}

} // namespace tavorlin
