// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The one way an error reaches the user, with its fallback.

#include "front_end.h"

#include "form_rules.h"

namespace tavorlin {

void reportError(Alerts& alerts, std::exception_ptr error) noexcept
{
    try {
        const ErrorReport box = errorReport(error);
        alerts.showError(box.title, box.text);
    } catch (...) {
        // Without a box, at least a sound; nothing may escape from here.
        try {
            alerts.beep();
        } catch (...) {
        }
    }
}

} // namespace tavorlin
