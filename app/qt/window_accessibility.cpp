// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Roles by the table for the window and the paint box.

#include "window_accessibility.h"

#include "paint_box.h"
#include "utavorlin.h"

#include <QAccessibleWidget>
#include <utility>

namespace tavorlin::qt {

namespace {

// A plain widget counts as a client area ("filler" on Linux): the window
// would not be announced as a window at all, nor the paint box as a picture.
QAccessibleInterface* accessibleByTable(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String(TForm1::staticMetaObject.className()) && widget->isWindow())
        return new QAccessibleWidget(widget, toolkitRole(form::windowAccessibleText().role));
    if (className == QLatin1String(PaintBox::staticMetaObject.className()))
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

} // namespace tavorlin::qt
