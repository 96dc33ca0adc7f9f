// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Qt program's application object: what escapes a handler is shown, by the
// window it happened in or else by the application, and the program goes on;
// the missing-display message; the icon.

#include "../failing_form.h"
#include "display_check.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QEvent>
#include <QImage>
#include <QTest>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Throws from its event handler while armed, the way a failing handler does.
class Thrower : public QObject {
public:
    // While this is false, user events are counted instead of thrown on, which shows that the
    // object still works after a failure.
    bool armed = true;
    bool plain = true; // a standard exception, or something else
    int handled = 0;
    bool event(QEvent* event) override
    {
        // Only user events fail; whatever else Qt sends the object gets the default handling.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // The text has no full stop, but the boxes are expected to show one: it is added on the
        // way from the exception to the box.
        if (armed && plain)
            throw std::runtime_error("Zugriffsverletzung");
        // An int does not derive from std::exception and brings no text, so it needs a handler of
        // its own and a fixed message.
        if (armed)
            throw 42;
        ++handled;
        return true;
    }
};

using Box = std::pair<std::string, std::string>;

// The application object with its error boxes and beeps recorded.
class RecordingApplication : public tavorlin::qt::Application {
public:
    using Application::Application;
    // Title and text of each box in the order shown. Tests compare the whole list, so a box too
    // many fails as well as a missing one.
    std::vector<Box> boxes;
    int beeps = 0;
    void beep() override { ++beeps; }
    // Replaces the real box, so no test waits for somebody to close it.
    void showError(const std::string& title, const std::string& text) override
    {
        boxes.emplace_back(title, text);
    }
};

RecordingApplication& application()
{
    // The cast checks nothing; it holds because main() makes the application object a
    // RecordingApplication.
    return *static_cast<RecordingApplication*>(QCoreApplication::instance());
}

} // namespace

// All slots share the one application object and its recorded boxes, so a slot that checks them
// clears them first.
class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void escapingExceptionIsShownAndProgramGoesOn_data();
    void escapingExceptionIsShownAndProgramGoesOn();
    void insideAWindowItsAlertsShowIt();
    void missingDisplay_data();
    void missingDisplay();
    void icon();
};

void ApplicationTest::escapingExceptionIsShownAndProgramGoesOn_data()
{
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("a standard exception") << true << "Zugriffsverletzung.";
    QTest::newRow("anything else") << false << "Unbekannter Fehler.";
    // clang-format on
}

void ApplicationTest::escapingExceptionIsShownAndProgramGoesOn()
{
    QFETCH(bool, plain);
    QFETCH(QString, text);
    application().boxes.clear();

    Thrower thrower;
    thrower.plain = plain;
    QEvent first(QEvent::User);
    // The exception must not leave sendEvent(). The handler never got to return a value, so false,
    // the answer for an unhandled event, is expected.
    QCOMPARE(QCoreApplication::sendEvent(&thrower, &first), false);
    QCOMPARE(application().boxes, (std::vector<Box>{{"Tavorlin-Bilder", text.toStdString()}}));

    // The same object and the event loop go on working.
    thrower.armed = false;
    // A posted event belongs to the queue, which deletes it after delivery, so it comes from new;
    // the event sent directly above may live on the stack.
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    // Delivers the posted event at once, since no event loop is running here.
    QCoreApplication::sendPostedEvents(&thrower, QEvent::User);
    QCOMPARE(thrower.handled, 1);
    // Still the one box from the first event: the second was handled without an error.
    QCOMPARE(application().boxes.size(), std::size_t{1});
}

void ApplicationTest::insideAWindowItsAlertsShowIt()
{
    application().boxes.clear();
    tavorlin::test_support::FailingForm<tavorlin::qt::TForm1> form;
    auto* thrower = new Thrower;
    thrower->setParent(form.Panel3);
    QEvent event(QEvent::User);
    QCOMPARE(QCoreApplication::sendEvent(thrower, &event), false);
    QCOMPARE(form.errors, (std::vector<Box>{{"Tavorlin-Bilder", "Zugriffsverletzung."}}));
    QVERIFY(application().boxes.empty());
}

void ApplicationTest::missingDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("suggestion"); // empty: the program may start
    const QStringList installed{QStringLiteral("tavorlin-bilder")};
    // clang-format off
    QTest::newRow("nothing") << installed << "" << "" << "" << "xvfb-run tavorlin-bilder\n";
    // This row and the next two each set one value alone: any one of them is enough for the
    // program to start.
    QTest::newRow("X display") << installed << ":0" << "" << "" << "";
    QTest::newRow("Wayland") << installed << "" << "wayland-0" << "" << "";
    QTest::newRow("platform from environment") << installed << "" << "" << "offscreen" << "";
    QTest::newRow("-platform NAME") << QStringList{"tavorlin-bilder", "-platform", "offscreen"} << "" << "" << "" << "";
    // The option counts with one dash or two.
    QTest::newRow("--platform NAME") << QStringList{"tavorlin-bilder", "--platform", "vnc"} << "" << "" << "" << "";
    // As the last argument the option names no platform, so it counts as not given.
    QTest::newRow("-platform without a name") << QStringList{"tavorlin-bilder", "-platform"} << "" << "" << "" << "xvfb-run tavorlin-bilder\n";
    QTest::newRow("other toolkit option") << QStringList{"tavorlin-bilder", "-reverse"} << "" << "" << "" << "xvfb-run tavorlin-bilder\n";
    QTest::newRow("started by path") << QStringList{"/usr/bin/tavorlin-bilder"} << "" << "" << "" << "xvfb-run /usr/bin/tavorlin-bilder\n";
    // Quoted, so that a shell takes the suggested path as one word; the paths without a space stay
    // as they are.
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
    const QString message = tavorlin::qt::missingDisplayMessage(arguments, display, wayland, platform);
    if (suggestion.isEmpty()) {
        QCOMPARE(message, QString());
        return;
    }
    // Named as it was started, never by the folder it was built in.
    QVERIFY2(message.startsWith(arguments.first() + QLatin1Char(':')), qPrintable(message));
    QVERIFY2(message.endsWith(suggestion), qPrintable(message));
    QVERIFY2(!message.contains(QLatin1String("build/release")), qPrintable(message));
    // In German, as everything the program says.
    QVERIFY2(message.contains(QStringLiteral("keine grafische Anzeige")), qPrintable(message));
}

void ApplicationTest::icon()
{
    const QImage icon(QStringLiteral(":/icon/tavorlin.png"));
    // A picture missing from the program's resources would load as a null image, whose size is 0 x
    // 0, and fail here.
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.format(), QImage::Format_Indexed8);
    QVERIFY(icon.colorCount() <= 256);
    // Our own drawing: black outlines around coloured fields.
    QCOMPARE(icon.pixel(0, 0), qRgb(0, 0, 0));
    // This point lies inside a field, so it must be neither the black of the outlines nor white.
    QVERIFY(icon.pixel(10, 10) != qRgb(0, 0, 0));
    QVERIFY(icon.pixel(10, 10) != qRgb(255, 255, 255));
}

int main(int argc, char** argv)
{
    // Has to be this class, because application() casts the running instance to it.
    RecordingApplication app(argc, argv);
    // The same text is expected as the title of every error box above.
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
