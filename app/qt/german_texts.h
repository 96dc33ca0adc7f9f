// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The toolkit's own texts (context menus, the error box's button) in German.

#pragma once

#include <QString>

class QTranslator;

namespace tavorlin::qt {

// Loads the toolkit's own German texts (context menus, dialog buttons) from
// `folder` into the running application, whatever the user's locale, since
// everything else the program says is German. Returns the installed
// translator, owned by the application, or nullptr when the folder holds no
// German catalogue; then the toolkit keeps its English texts.
QTranslator* installGermanToolkitTexts(const QString& folder);
// The same from the system's translation folder.
QTranslator* installGermanToolkitTexts();

} // namespace tavorlin::qt
