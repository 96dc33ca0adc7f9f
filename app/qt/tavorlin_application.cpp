// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What escapes a handler is handed to the shared error entry, and the program goes on.

#include "tavorlin_application.h"

#include "form.h"
#include "form_core.h"

#include <QMessageBox>
#include <QPushButton>

namespace tavorlin::qt {

void showToolkitErrorBox(const std::string& title, const std::string& text, QWidget* owner)
{
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, owner);
    QPushButton* ok = box.addButton(QString::fromUtf8(form::OkText), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // The window it belongs to takes no input until OK; a box of no window
    // holds up the whole program.
    box.setWindowModality(owner ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}

void toolkitBeep() { QApplication::beep(); }

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        escaped(receiver, std::current_exception());
        return false;
    }
}

void Application::escaped(QObject* receiver, std::exception_ptr error) noexcept
{
    for (QObject* owner = receiver; owner; owner = owner->parent())
        if (auto* window = dynamic_cast<FormCore*>(owner)) {
            window->errorEscaped(error);
            return;
        }
    reportError(*this, error);
}

void Application::beep() { toolkitBeep(); }

void Application::showError(const std::string& title, const std::string& text)
{
    showToolkitErrorBox(title, text);
}

} // namespace tavorlin::qt
