// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Roles by the table for the window and the paint box, and value changes the fields announce.

#include "window_accessibility.h"

#include "paint_box.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <utility>

namespace form = tavorlin::form;

namespace {

// A plain widget counts as a client area ("filler" on Linux): the window
// would not be announced as a window at all, nor the paint box as a picture.
QAccessibleInterface* accessibleByTable(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(form::FormClass) && widget->isWindow())
        return new QAccessibleWidget(widget, toolkitRole(form::windowAccessibleText().role));
    if (className == QLatin1String(tavorlin::PaintBox::staticMetaObject.className()))
        return new QAccessibleWidget(widget, toolkitRole(form::accessibleText(form::Paintbox1).role));
    return nullptr;
}

} // namespace

QAccessible::Role toolkitRole(form::Role role)
{
    static constexpr std::pair<form::Role, QAccessible::Role> roles[] = {
        {form::Role::Window, QAccessible::Window},   {form::Role::Label, QAccessible::StaticText},
        {form::Role::Field, QAccessible::SpinBox},   {form::Role::Button, QAccessible::Button},
        {form::Role::Group, QAccessible::Grouping},  {form::Role::Item, QAccessible::RadioButton},
        {form::Role::Picture, QAccessible::Graphic},
    };
    for (const auto& [ours, toolkits] : roles)
        if (ours == role)
            return toolkits;
    return QAccessible::Client;
}

void giveRolesByTheTable() { QAccessible::installFactory(accessibleByTable); }

void announceFieldValues(QWidget& window)
{
    // A field's text lives in an inner editor that readers do not see, so a
    // step or a keystroke would go unannounced without the field's own event.
    const auto fields = window.findChildren<QAbstractSpinBox*>();
    for (QAbstractSpinBox* field : fields) {
        auto* editor = field->findChild<QLineEdit*>();
        if (!editor)
            continue;
        QObject::connect(editor, &QLineEdit::textChanged, field, [field] {
            QAccessibleValueChangeEvent event(field, field->property("value"));
            QAccessible::updateAccessibility(&event);
        });
    }
}
