// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What creating the main window does before anyone sees it: where it stands
// and how it seeds the random source. The test brings its own offscreen
// screens, larger than the window, so that centring has something to move.

#include "../clock_seeding.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>

namespace {

// The primary screen lies away from the origin beside a larger screen, and
// leaves odd differences to the window's outer size of 987 x 704. The
// offscreen platform adds screens in the order of their names, and the first
// one added is the primary.
constexpr QRect PrimaryScreen(1920, 40, 1602, 901);
constexpr QRect OtherScreen(0, 100, 1920, 1080);

QByteArray screenConfiguration()
{
    const auto screen = [](const char* name, const QRect& place) {
        return QStringLiteral(R"({"name": "%1", "x": %2, "y": %3, "width": %4, "height": %5,)"
                              R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
            .arg(QLatin1String(name))
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height());
    };
    return QStringLiteral(R"({"screens": [%1, %2]})")
        .arg(screen("1-primary", PrimaryScreen), screen("2-other", OtherScreen))
        .toUtf8();
}

} // namespace

class CreationTest : public QObject {
    Q_OBJECT
private slots:
    void centredOnThePrimaryScreenThenWhereTheUserPutsIt();
    void seedsTheRandomSourceFromTheClock();
};

void CreationTest::centredOnThePrimaryScreenThenWhereTheUserPutsIt()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), PrimaryScreen);
    // (1602 - 987) / 2 = 307 and (901 - 704) / 2 = 98, from the screen's corner.
    const QPoint centred(1920 + 307, 40 + 98);

    tavorlin::qt::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), centred);
    QCOMPARE(form.frameGeometry().topLeft(), centred);

    // Later showings leave the window where it was put.
    form.move(100, 60);
    form.hide();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), QPoint(100, 60));
}

void CreationTest::seedsTheRandomSourceFromTheClock()
{
    const std::string fault = tavorlin::test_support::clockSeedingFault<tavorlin::qt::TForm1>();
    QVERIFY2(fault.empty(), fault.c_str());
}

int main(int argc, char** argv)
{
    // Our own screens, whatever the environment asks for.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary directory for the screen configuration\n");
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("screens.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(screenConfiguration()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(path));

    tavorlin::qt::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    CreationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "creation_test.moc"
