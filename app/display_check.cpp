// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "display_check.h"

// Decides whether a start has any display to use: one non-empty value among the three is enough
// for an empty result, and only when all are empty does the caller get the help text.
QString missingDisplayMessage(const QString& display, const QString& waylandDisplay, const QString& platform)
{
    if (!display.isEmpty() || !waylandDisplay.isEmpty() || !platform.isEmpty())
        return {};
    return QStringLiteral("Tavorlin-Bilder needs a graphical display, and none is available here\n"
                          "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                          "Start it on a desktop, or under a virtual display:\n"
                          "    xvfb-run build/release/app/tavorlin-bilder\n");
}
