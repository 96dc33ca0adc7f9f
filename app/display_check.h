// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The plain message for a start on Linux where no display can be reached and
// no platform is chosen; empty when the toolkit can be started. Takes the
// values of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM.
QString missingDisplayMessage(const QString& display, const QString& waylandDisplay, const QString& platform);
