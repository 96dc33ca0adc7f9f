// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The spin edit as a Qt widget: its keys, wheel turns, steps and edits passed on to the window.

#include "spin_edit.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMouseEvent>
#include <utility>

namespace tavorlin::qt {

SpinEdit::SpinEdit(const form::SpinEntry& entry, ControlWindow* window, QWidget* parent)
    : QAbstractSpinBox(parent), entry_(entry), window_(window), value_(entry.value)
{
    setObjectName(QLatin1String(entry.name));
    setButtonSymbols(UpDownArrows);
    // A held button repeats at the toolkit's own rate, never faster.
    setAccelerated(false);
    // Scrolling past the panel must not land in a field.
    setFocusPolicy(Qt::StrongFocus);
    setCorrectionMode(CorrectToPreviousValue);
    setText(QString::number(entry.value));
    // The line edit keeps pixels of its own free at either side; the margins
    // given to it come on top of them.
    constexpr int ToolkitTextMargin = 2;
    const int margin = form::FieldTextMargin - ToolkitTextMargin;
    lineEdit()->setTextMargins(margin, 0, margin, 0);
    // The user's editing, or an assistive tool's: a text set through
    // setText, as the window sets it, is none.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (window_ && !settingText_) {
            const Input edited = inputOf(InputKind::TextEdited, window_->targetOf(*this));
            window_->pass(edited);
        }
    });
}

void SpinEdit::requestValue(int value)
{
    if (!window_)
        return;
    Input set = inputOf(InputKind::ValueSet, window_->targetOf(*this));
    set.amount = value;
    window_->pass(set);
}

void SpinEdit::describeValue(int value)
{
    value_ = value;
    // The text lives in an inner editor that readers do not see, so a change
    // would go unannounced without the field's own event.
    QAccessibleValueChangeEvent changed(this, value);
    QAccessible::updateAccessibility(&changed);
}

void SpinEdit::setText(const QString& text)
{
    settingText_ = true;
    lineEdit()->setText(text);
    settingText_ = false;
}

bool SpinEdit::event(QEvent* event)
{
    return passOn(window_, *this, *event, [&] { return QAbstractSpinBox::event(event); });
}

void SpinEdit::passStep(StepReport report, int steps)
{
    if (!window_)
        return;
    // Whatever the outcome, nothing more: the toolkit's own step would write
    // the text from a value the field does not keep.
    window_->pass(stepInput(report, steps, window_->targetOf(*this).index));
}

void SpinEdit::stepBy(int steps)
{
    // The keys' steps are the window's: a step asked of the toolkit comes
    // from the buttons (or their entries in the context menu).
    passStep(repeating_ ? StepReport::Repeat : StepReport::Press, steps);
    pressedStep_ = steps;
}

void SpinEdit::timerEvent(QTimerEvent* event)
{
    repeating_ = true;
    QAbstractSpinBox::timerEvent(event);
    repeating_ = false;
}

void SpinEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressedStep_ != 0)
        passStep(StepReport::Release, std::exchange(pressedStep_, 0));
    QAbstractSpinBox::mouseReleaseEvent(event);
}

QValidator::State SpinEdit::validate(QString& /*input*/, int& /*pos*/) const
{
    // Any text may stand; it is read when a generation asks.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    // Both buttons stay open at a range's end: a step from an out-of-range
    // text lands in range.
    return StepUpEnabled | StepDownEnabled;
}

} // namespace tavorlin::qt
