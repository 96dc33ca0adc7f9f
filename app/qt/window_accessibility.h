// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The control table's accessible roles in the toolkit's terms.

#include "form.h"

#include <QAccessible>

namespace tavorlin::qt {

QAccessible::Role toolkitRole(form::Role role);

// Gives the main window and its paint box the roles the table names where
// the toolkit would name them otherwise; before any of them is described.
void giveRolesByTheTable();

} // namespace tavorlin::qt
