// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The radio group as a Qt widget: its items, their events passed on to the window.

#include "radio_group.h"

namespace tavorlin::qt {

RadioItem::RadioItem(const QString& caption, ControlWindow* window, QWidget* parent)
    : QRadioButton(caption, parent), window_(window)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (passClick(window_, *this) == Outcome::ToControl)
            QRadioButton::nextCheckState();
    });
}

bool RadioItem::event(QEvent* event)
{
    return passOn(window_, *this, *event, [&] { return QRadioButton::event(event); });
}

RadioGroup::RadioGroup(const form::RadioGroupEntry& entry, ControlWindow* window, QWidget* parent)
    : QGroupBox(QString::fromUtf8(entry.caption), parent)
{
    setObjectName(QLatin1String(entry.name));
    for (int i = 0; i < entry.itemCount; ++i) {
        auto* item = new RadioItem(QString::fromStdString(form::itemCaption(i)), window, this);
        const form::Place place = entry.itemPlace(i);
        item->setGeometry(place.left, place.top, place.width, place.height);
        item->setFocusPolicy(Qt::ClickFocus);
        items_.append(item);
    }
}

int RadioGroup::itemIndex() const
{
    for (int i = 0; i < count(); ++i)
        if (items_.at(i)->isChecked())
            return i;
    return -1;
}

void RadioGroup::setItemIndex(int index) { items_.at(index)->click(); }

void RadioGroup::markSelected(int index)
{
    // The items are the group's only children, and each checked one
    // unchecks the others.
    items_.at(index)->setChecked(true);
    // Tab reaches the group through its selected item only.
    for (int i = 0; i < count(); ++i)
        items_.at(i)->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
}

} // namespace tavorlin::qt
