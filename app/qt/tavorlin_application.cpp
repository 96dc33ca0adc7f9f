// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "tavorlin_application.h"

#include "form_rules.h"

#include <QMessageBox>

QString errorBoxText(const QString& message)
{
    return QString::fromStdString(tavorlin::errorBoxText(message.toStdString()));
}

namespace {

void showCriticalBox(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok);
    box.exec();
}

} // namespace

TavorlinApplication::TavorlinApplication(int& argc, char** argv)
    : QApplication(argc, argv), errorBox_(showCriticalBox), beep_([] { QApplication::beep(); })
{
}

bool TavorlinApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showException(std::current_exception());
        return false;
    }
}

void TavorlinApplication::showException(std::exception_ptr error)
{
    if (errorBox_)
        errorBox_(applicationDisplayName(),
                  QString::fromStdString(tavorlin::errorBoxText(tavorlin::errorMessage(error))));
}

void TavorlinApplication::beep()
{
    auto* app = qobject_cast<TavorlinApplication*>(QCoreApplication::instance());
    if (!app) {
        QApplication::beep();
        return;
    }
    if (app->beep_)
        app->beep_();
}

void TavorlinApplication::report(std::exception_ptr error)
{
    auto* app = qobject_cast<TavorlinApplication*>(QCoreApplication::instance());
    if (!app)
        std::rethrow_exception(error);
    app->showException(error);
}
