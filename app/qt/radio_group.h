// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include "form.h"

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio items laid out in columns. Only the selected item takes the focus by
// Tab; the arrow keys move the selection in item order with wrap-around.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& caption, const QStringList& items, const tavorlin::form::RadioGroupEntry& entry,
               QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items_.at(index); }
    int count() const { return static_cast<int>(items_.size()); }

signals:
    // Only when another item becomes the selected one.
    void itemIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    void selected(int index);

    QList<QRadioButton*> items_;
    QButtonGroup* group_;
    tavorlin::form::RadioGroupEntry entry_;
};
