// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The control table's accessible roles in the toolkit's terms, and the field values readers hear change.

#include "form.h"

#include <QAccessible>

class QWidget;

QAccessible::Role toolkitRole(tavorlin::form::Role role);

// Gives the main window and its paint box the roles the table names where
// the toolkit would name them otherwise; before any of them is described.
void giveRolesByTheTable();
// Has every field of `window` announce a changed value. The names and
// descriptions are set control by control.
void announceFieldValues(QWidget& window);
