// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Loading the toolkit's German catalogue into the running application.

#include "german_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tavorlin::qt {

QTranslator* installGermanToolkitTexts(const QString& folder)
{
    auto* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    // qtbase alone covers the widgets; the qt_de meta catalogue would also
    // demand modules the program never loads.
    auto* translator = new QTranslator(app);
    if (!translator->load(QStringLiteral("qtbase_de"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}

QTranslator* installGermanToolkitTexts()
{
    return installGermanToolkitTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace tavorlin::qt
