// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

// The error box's text for a message (the rule is tavorlin::errorBoxText's).
QString errorBoxText(const QString& message);

// The application object. An exception that escapes an event handler ends
// up here and is shown in a modal error box; then the program goes on.
class TavorlinApplication : public QApplication {
    Q_OBJECT
public:
    // Shows one error: heading and text. The default is a modal critical box.
    using ErrorBox = std::function<void(const QString& title, const QString& text)>;
    // Tells the user a key was refused. The default is the platform's beep.
    using Beep = std::function<void()>;

    TavorlinApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    void setErrorBox(ErrorBox box) { errorBox_ = std::move(box); }
    void showException(std::exception_ptr error);
    void setBeep(Beep beep) { beep_ = std::move(beep); }

    // Beeps through the running application object when it is ours, and
    // with the platform's beep otherwise.
    static void beep();

    // Shows the error through the running application object when it is ours;
    // otherwise it goes on to the caller.
    static void report(std::exception_ptr error);

private:
    ErrorBox errorBox_;
    Beep beep_;
};
