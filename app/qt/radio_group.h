// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The radio group as a Qt widget: captioned items in columns.

#include "form.h"

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

namespace tavorlin {

// The items of a form::RadioGroupEntry, each at its place in the frame. Only
// the selected item takes the focus by Tab; an arrow key on an item is
// reported, for the window to move the selection.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(const form::RadioGroupEntry& entry, QWidget* parent = nullptr);

    int itemIndex() const;
    // Checks an item as the user would: the window hears of it.
    void setItemIndex(int index);
    // Shows the item as the selected one, checked and the Tab stop, without
    // telling anybody.
    void markSelected(int index);
    QRadioButton* item(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }

signals:
    // An item became the checked one.
    void itemChosen(int index);
    // An arrow key was pressed on an item.
    void arrowPressed(int index, tavorlin::form::Arrow key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QRadioButton*> items_;
    QButtonGroup* group_;
};

} // namespace tavorlin
