// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The application object of the Qt program, and the toolkit's error box and beep.

#include "front_end.h"

#include <QApplication>
#include <string>

namespace tavorlin {

// The toolkit's modal error box, without an owner, and its beep; what a
// window's Alerts duties and the application object's own come to.
void showToolkitErrorBox(const std::string& title, const std::string& text);
void toolkitBeep();

// What escapes an event handler ends up here and goes to reportError: the
// alerts of the window whose object received the event, or, for an object
// outside every window, the application's own. Then the program goes on.
class Application : public QApplication, public Alerts {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void beep() override;
    void showError(const std::string& title, const std::string& text) override;

private:
    Alerts& alertsFor(QObject* receiver);
};

} // namespace tavorlin
