// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The radio group as a Qt widget: its items and the arrow keys.

#include "radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <optional>
#include <utility>

namespace tavorlin {

namespace {

// Looks the key up in a small table; a key that is no arrow gives nullopt, and eventFilter then
// leaves the event to the item.
std::optional<form::Arrow> arrowOf(int key)
{
    static constexpr std::pair<int, form::Arrow> arrows[] = {
        {Qt::Key_Up, form::Arrow::Up},
        {Qt::Key_Down, form::Arrow::Down},
        {Qt::Key_Left, form::Arrow::Left},
        {Qt::Key_Right, form::Arrow::Right},
    };
    for (const auto& [toolkits, ours] : arrows)
        if (toolkits == key)
            return ours;
    return std::nullopt;
}

} // namespace

RadioGroup::RadioGroup(const form::RadioGroupEntry& entry, QWidget* parent)
    : QGroupBox(QString::fromUtf8(entry.caption), parent), group_(new QButtonGroup(this))
{
    setObjectName(QLatin1String(entry.name));
    for (int i = 0; i < entry.itemCount; ++i) {
        auto* button = new QRadioButton(QString::fromStdString(form::itemCaption(i)), this);
        const form::Place place = entry.itemPlace(i);
        button->setGeometry(place.left, place.top, place.width, place.height);
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
        // The index doubles as the button's id, so idToggled, checkedId and items_ count alike.
        group_->addButton(button, i);
        items_.append(button);
    }
    // Going from item 0 to item 2 toggles both, (0, false) and (2, true); passing on the checked
    // one alone makes that a single itemChosen(2).
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemChosen(id);
    });
}

// Gives -1 while no item is checked.
int RadioGroup::itemIndex() const { return group_->checkedId(); }

// An item already checked toggles nothing, so no itemChosen follows.
void RadioGroup::setItemIndex(int index) { items_.at(index)->setChecked(true); }

void RadioGroup::markSelected(int index)
{
    // Silences idToggled; the group still unchecks the former item, since that does not go through
    // its signals.
    const QSignalBlocker quiet(group_);
    items_.at(index)->setChecked(true);
    // Tab reaches the group through its selected item only.
    for (int i = 0; i < count(); ++i)
        items_.at(i)->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const std::optional<form::Arrow> arrow = arrowOf(static_cast<QKeyEvent*>(event)->key());
        // The cast pointer is only compared; an object that is no item gives -1. Returning true
        // for an arrow keeps the radio button from moving the selection itself.
        const int from = static_cast<int>(items_.indexOf(static_cast<QRadioButton*>(watched)));
        if (arrow && from >= 0) {
            emit arrowPressed(from, *arrow);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tavorlin
