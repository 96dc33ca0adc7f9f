// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What escapes a handler is handed to the shared error entry, and the program goes on.

#include "tavorlin_application.h"

#include <QMessageBox>

namespace tavorlin {

void showToolkitErrorBox(const std::string& title, const std::string& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.exec();
}

void toolkitBeep() { QApplication::beep(); }

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportError(alertsFor(receiver), std::current_exception());
        return false;
    }
}

Alerts& Application::alertsFor(QObject* receiver)
{
    for (QObject* owner = receiver; owner; owner = owner->parent())
        if (auto* window = dynamic_cast<FrontEnd*>(owner))
            return *window;
    return *this;
}

void Application::beep() { toolkitBeep(); }

void Application::showError(const std::string& title, const std::string& text)
{
    showToolkitErrorBox(title, text);
}

} // namespace tavorlin
