// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The radio group as a Qt widget: captioned items in columns.

#include "control_window.h"
#include "form.h"

#include <QGroupBox>
#include <QList>
#include <QRadioButton>

namespace tavorlin::qt {

// An item of the group. Its keys, wheel turns and focus changes, and each
// click on it (the pointer's, or Space's), go to the window as inputs; the
// item is checked only when the window marks it.
class RadioItem : public QRadioButton {
    Q_OBJECT
public:
    RadioItem(const QString& caption, ControlWindow* window, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    // Left to itself, the toolkit would check the item before the window
    // heard of the click. (Checking another item of the group still
    // unchecks this one.)
    void nextCheckState() override {}

private:
    ControlWindow* window_;
};

// The items of a form::RadioGroupEntry, each at its place in the frame. Only
// the selected item takes the focus by Tab.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const form::RadioGroupEntry& entry, ControlWindow* window, QWidget* parent = nullptr);

    int itemIndex() const;
    // Clicks an item as the user would: the window hears of it.
    void setItemIndex(int index);
    // Shows the item as the selected one, checked and the Tab stop.
    void markSelected(int index);
    RadioItem* item(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }

private:
    QList<RadioItem*> items_;
};

} // namespace tavorlin::qt
