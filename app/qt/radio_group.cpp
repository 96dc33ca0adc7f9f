// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The radio group as a Qt widget: items, their columns, and the arrow keys.

#include "radio_group.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QSignalBlocker>

namespace tavorlin {

RadioGroup::RadioGroup(const form::RadioGroupEntry& entry, QWidget* parent)
    : QGroupBox(QString::fromUtf8(entry.caption), parent), group_(new QButtonGroup(this)), entry_(entry)
{
    setObjectName(QLatin1String(entry.name));
    for (int i = 0; i < entry.itemCount; ++i) {
        auto* button = new QRadioButton(QString::fromStdString(form::itemCaption(i)), this);
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
        group_->addButton(button, i);
        items_.append(button);
    }
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemChosen(id);
    });
    arrange();
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) { items_.at(index)->setChecked(true); }

void RadioGroup::markSelected(int index)
{
    const QSignalBlocker quiet(group_);
    items_.at(index)->setChecked(true);
    // Tab reaches the group through its selected item only.
    for (int i = 0; i < count(); ++i)
        items_.at(i)->setFocusPolicy(i == index ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        int step = 0;
        if (key == Qt::Key_Right || key == Qt::Key_Down)
            step = 1;
        else if (key == Qt::Key_Left || key == Qt::Key_Up)
            step = -1;
        const int from = static_cast<int>(items_.indexOf(static_cast<QRadioButton*>(watched)));
        if (step != 0 && from >= 0) {
            const int to = entry_.neighbour(from, step);
            items_.at(to)->setFocus(Qt::TabFocusReason);
            items_.at(to)->setChecked(true);
            return true;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    arrange();
}

void RadioGroup::arrange()
{
    const QRect area = contentsRect().adjusted(6, 0, -2, -2);
    const int rows = entry_.rows();
    if (rows == 0)
        return;
    const int columnWidth = area.width() / entry_.columns;
    const int rowHeight = area.height() / rows;
    for (int i = 0; i < count(); ++i) {
        items_.at(i)->setGeometry(area.left() + entry_.columnOf(i) * columnWidth,
                                  area.top() + entry_.rowOf(i) * rowHeight, columnWidth, rowHeight);
    }
}

} // namespace tavorlin
