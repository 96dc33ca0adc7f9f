// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The application object of the Qt program, and the toolkit's error box and beep.

#include "front_end.h"

#include <QApplication>
#include <string>

namespace tavorlin::qt {

// The toolkit's error box, owned by `owner` where there is one and modal to
// it, with one button saying form::OkText, and its beep; what a window's Alerts duties and the application
// object's own come to.
void showToolkitErrorBox(const std::string& title, const std::string& text, QWidget* owner = nullptr);
void toolkitBeep();

// What escapes an event handler ends up here: it goes to the window whose
// object received the event, or, for an object outside every window, to
// reportError with the application's own alerts. Then the program goes on.
class Application : public QApplication, public Alerts {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void beep() override;
    void showError(const std::string& title, const std::string& text) override;

private:
    void escaped(QObject* receiver, std::exception_ptr error) noexcept;
};

} // namespace tavorlin::qt
