// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The application object of the Qt program: error box and beep.

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <string>

namespace tavorlin {

// An exception that escapes an event handler ends up here and is shown in a
// modal error box; then the program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    // Shows one error: heading and text. The default is a modal critical box.
    using ErrorBox = std::function<void(const QString& title, const QString& text)>;
    // Tells the user a key was refused. The default is the platform's beep.
    using Beep = std::function<void()>;

    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }
    void setBeep(Beep beep) { beep_ = std::move(beep); }

    // Through the running application object when it is ours, and with the
    // platform's own box and beep otherwise.
    static void showError(const std::string& title, const std::string& text);
    static void beep();

private:
    ErrorBox errorBox_;
    Beep beep_;
};

} // namespace tavorlin
