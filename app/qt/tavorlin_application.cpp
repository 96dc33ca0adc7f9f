// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The application object of the Qt program: what escapes a handler is shown, and the program goes on.

#include "tavorlin_application.h"

#include "form_rules.h"

#include <QMessageBox>

namespace tavorlin {

namespace {

void showCriticalBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

Application* running() { return qobject_cast<Application*>(QCoreApplication::instance()); }

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), errorBox_(showCriticalBox), beep_([] { QApplication::beep(); })
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const tavorlin::ErrorReport box = tavorlin::errorReport(std::current_exception());
        showError(box.title, box.text);
        return false;
    }
}

void Application::showError(const std::string& title, const std::string& text)
{
    const QString heading = QString::fromStdString(title);
    const QString message = QString::fromStdString(text);
    Application* app = running();
    if (!app)
        showCriticalBox(heading, message);
    else if (app->errorBox_)
        app->errorBox_(heading, message);
}

void Application::beep()
{
    Application* app = running();
    if (!app)
        QApplication::beep();
    else if (app->beep_)
        app->beep_();
}

} // namespace tavorlin
