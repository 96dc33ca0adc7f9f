// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Qt program's application object: what escapes a handler is shown, and the
// program goes on; the missing-display message; the icon.

#include "display_check.h"
#include "tavorlin_application.h"

#include <QEvent>
#include <QImage>
#include <QTest>
#include <stdexcept>

namespace {

// Throws from its event handler while armed, the way a failing handler does.
class Thrower : public QObject {
public:
    // While true, a user event throws before it can be counted; clearing it turns the same object
    // into a well-behaved receiver.
    bool armed = true;
    bool plain = true; // a standard exception, or something else
    int handled = 0;
    bool event(QEvent* event) override
    {
        // Only QEvent::User throws or counts. Everything else Qt sends the object takes the normal
        // QObject path, so it cannot disturb the count.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        if (armed && plain)
            throw std::runtime_error("Zugriffsverletzung");
        // An int does not derive from std::exception, so there is no what() text to show and a
        // handler for standard exceptions does not match it.
        if (armed)
            throw 42;
        ++handled;
        return true;
    }
};

// One call of the error box, kept so that a test can check both the number of calls and their
// wording.
struct Shown {
    QString title;
    QString text;
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void escapingExceptionIsShownAndProgramGoesOn();
    void unknownExceptionStillShown();
    void missingDisplay_data();
    void missingDisplay();
    void icon();
};

void ApplicationTest::escapingExceptionIsShownAndProgramGoesOn()
{
    // The cast gives null unless main() created a tavorlin::Application; QVERIFY then ends the
    // test before the pointer is used.
    auto* app = qobject_cast<tavorlin::Application*>(QCoreApplication::instance());
    QVERIFY(app);
    QList<Shown> shown;
    app->setErrorBox([&shown](const QString& title, const QString& text) { shown.append({title, text}); });

    Thrower thrower;
    QEvent first(QEvent::User);
    // sendEvent() delivers before it returns. Thrower returns true when it finishes an event, so
    // false here means that the exception cut the handler short and did not reach this caller.
    QCOMPARE(QCoreApplication::sendEvent(&thrower, &first), false);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.at(0).title, QStringLiteral("Tavorlin-Bilder"));
    // The exception's text has no full stop; the one expected here is added on the way to the box.
    QCOMPARE(shown.at(0).text, QStringLiteral("Zugriffsverletzung."));

    // The same object and the event loop go on working.
    thrower.armed = false;
    // A posted event must come from the heap, because the event queue takes ownership and deletes
    // it. The event sent above may live on the stack.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    // No event loop is running inside the test, so the queue is emptied by hand, for this receiver
    // and event type alone.
    QCoreApplication::sendPostedEvents(&thrower, QEvent::User);
    // The count is 1, not 2: the first event threw before reaching the increment.
    QCOMPARE(thrower.handled, 1);
    QCOMPARE(shown.size(), 1);
}

void ApplicationTest::unknownExceptionStillShown()
{
    auto* app = qobject_cast<tavorlin::Application*>(QCoreApplication::instance());
    QVERIFY(app);
    QStringList texts;
    app->setErrorBox([&texts](const QString&, const QString& text) { texts.append(text); });
    Thrower thrower;
    thrower.plain = false;
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(&thrower, &event), false);
    // Comparing the whole list also checks that the box was called exactly once.
    QCOMPARE(texts, QStringList{QStringLiteral("Unbekannter Fehler.")});
}

void ApplicationTest::missingDisplay_data()
{
    // QFETCH finds the columns by these names and types, and each row must supply its values in
    // this order.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("suggestion"); // empty: the program may start
    const QStringList installed{QStringLiteral("tavorlin-bilder")};
    // clang-format off
    QTest::newRow("nothing") << installed << "" << "" << "" << "xvfb-run tavorlin-bilder\n";
    QTest::newRow("X display") << installed << ":0" << "" << "" << "";
    QTest::newRow("Wayland") << installed << "" << "wayland-0" << "" << "";
    QTest::newRow("platform from environment") << installed << "" << "" << "offscreen" << "";
    QTest::newRow("-platform NAME") << QStringList{"tavorlin-bilder", "-platform", "offscreen"} << "" << "" << "" << "";
    QTest::newRow("--platform NAME") << QStringList{"tavorlin-bilder", "--platform", "vnc"} << "" << "" << "" << "";
    // With no name after it the option selects no platform, so the outcome is the same as with no
    // option at all.
    QTest::newRow("-platform without a name") << QStringList{"tavorlin-bilder", "-platform"} << "" << "" << "" << "xvfb-run tavorlin-bilder\n";
    QTest::newRow("other toolkit option") << QStringList{"tavorlin-bilder", "-reverse"} << "" << "" << "" << "xvfb-run tavorlin-bilder\n";
    QTest::newRow("started by path") << QStringList{"/usr/bin/tavorlin-bilder"} << "" << "" << "" << "xvfb-run /usr/bin/tavorlin-bilder\n";
    // The blank makes quotes necessary, so that a shell reads the suggested path as one word.
    QTest::newRow("path with a space") << QStringList{"./my build/tavorlin-bilder"} << "" << "" << "" << "xvfb-run './my build/tavorlin-bilder'\n";
    // clang-format on
}

void ApplicationTest::missingDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, platform);
    QFETCH(QString, suggestion);
    const QString message = missingDisplayMessage(arguments, display, wayland, platform);
    if (suggestion.isEmpty()) {
        // An empty message means the program may start. The checks below need a message with text,
        // so the row ends here.
        QCOMPARE(message, QString());
        return;
    }
    // Named as it was started, never by the folder it was built in.
    QVERIFY2(message.startsWith(arguments.first() + QLatin1Char(':')), qPrintable(message));
    QVERIFY2(message.endsWith(suggestion), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("build/release")), qPrintable(message));
}

void ApplicationTest::icon()
{
    // The path starting with a colon names a resource built into the program. If it failed to
    // load, the image would be null and the size check would fail.
    const QImage icon(QStringLiteral(":/icon/tavorlin.png"));
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 256);
    // Our own drawing: black outlines around coloured fields.
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 0, 0));
    QVERIFY(icon.pixel(10, 10) != qRgb(0, 0, 0));
    QVERIFY(icon.pixel(10, 10) != qRgb(255, 255, 255));
}

// Written out instead of using QTEST_MAIN, which would create a plain Qt application object and
// leave the casts in the tests null.
int main(int argc, char** argv)
{
    tavorlin::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    ApplicationTest test;
    // qExec() returns the number of failed tests, so the exit code is 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
