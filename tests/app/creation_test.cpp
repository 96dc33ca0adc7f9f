// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What creating the main window does before anyone sees it: where it stands
// and how it seeds the random source. The test brings its own offscreen
// screens, larger than the window, so that centring has something to move.

#include "picture_generator.h"
#include "random_source.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <vector>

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

// The rectangles of a picture, edge by edge.
std::vector<int> edges(const tavorlin::PictureGenerator& picture)
{
    std::vector<int> all;
    for (int i = 0; i < picture.RectCount; ++i) {
        const tavorlin::TIdRect& r = picture.Rects[static_cast<std::size_t>(i)];
        all.insert(all.end(), {r.Left, r.Top, r.Right, r.Bottom});
    }
    return all;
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
    QCOMPARE(::firstShowPosition(PrimaryScreen), centred);

    TForm1 form;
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

// With the source seeded with a known value just before, a window that did not
// seed it would make exactly the picture a source with that value makes. One
// seeded with a constant would make the same picture twice.
void CreationTest::seedsTheRandomSourceFromTheClock()
{
    constexpr std::uint32_t known = 4242;
    std::vector<int> created[2];
    tavorlin::PictureParameters controls;
    for (auto& picture : created) {
        tavorlin::processRandom().seed(known);
        TForm1 form;
        QCOMPARE(form.generationCount(), 1);
        QCOMPARE(form.picture().RectCount, 40);
        picture = edges(form.picture());
        controls = form.readParameters();
    }

    tavorlin::RandomSource unseeded(known);
    tavorlin::PictureGenerator reference(unseeded);
    reference.Button1Click(controls);
    QCOMPARE(reference.RectCount, 40);

    QVERIFY2(created[0] != edges(reference), "the first window's picture follows the known seed");
    QVERIFY2(created[1] != edges(reference), "the second window's picture follows the known seed");
    QVERIFY2(created[0] != created[1], "two windows made the same picture");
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

    TavorlinApplication app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    CreationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "creation_test.moc"
