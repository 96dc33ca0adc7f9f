// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Whether the Qt program has a display to show its window on, and what to say when not.

#pragma once

#include <QString>
#include <QStringList>

namespace tavorlin::qt {

// The plain message for a start on Linux where no display can be reached and
// no platform is chosen; empty when the toolkit can be started. Takes the
// command line as the program got it (the first entry names the program as it
// was invoked; "-platform NAME" chooses a platform) and the values of DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM.
QString missingDisplayMessage(const QStringList& arguments, const QString& display,
                              const QString& waylandDisplay, const QString& platform);

} // namespace tavorlin::qt
