// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Qt program's entry: the application object, the main window, the event loop.

// ptavorlin, like the window's unit and controls, keeps the name it was designed
// with, the one its documents use; the glossary in docs/design.md lists them all.

#include "display_check.h"
#include "form.h"
#include "german_texts.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QIcon>
#include <QStringList>
#include <cstdio>

int main(int argc, char* argv[])
{
#if defined(Q_OS_LINUX)
    // Without any display the toolkit would abort with a message of its own.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const QString noDisplay = tavorlin::qt::missingDisplayMessage(arguments, qEnvironmentVariable("DISPLAY"),
                                                                  qEnvironmentVariable("WAYLAND_DISPLAY"),
                                                                  qEnvironmentVariable("QT_QPA_PLATFORM"));
    if (!noDisplay.isEmpty()) {
        std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
        return 2;
    }
#endif

    tavorlin::qt::Application app(argc, argv);
    // Without the catalogue the toolkit's few texts stay English; no reason to stop.
    tavorlin::qt::installGermanToolkitTexts();
    app.setApplicationName(QString::fromUtf8(tavorlin::form::Title));
    app.setApplicationDisplayName(QString::fromUtf8(tavorlin::form::Title));
    app.setWindowIcon(QIcon(QStringLiteral(":/icon/tavorlin.png")));
    // The Wayland app id and the X11 window class hint: docks and task switchers find
    // the desktop entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.tavorlinbilder.TavorlinBilder"));

    tavorlin::qt::TForm1 Form1;
    Form1.show();
    return app.exec();
}
