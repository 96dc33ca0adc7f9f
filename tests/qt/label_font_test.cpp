// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Every caption of the parameter panel must be whole with the font the
// machine actually gives the window. Run a second time by ctest under a font
// configuration that aliases Verdana to a wider face, as some font packages
// do; the window must not follow that alias.

#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <memory>

class LabelFontTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void aliasUnderTestIsInEffect();
    void captionsAreWhole_data();
    void captionsAreWhole();

private:
    std::unique_ptr<TForm1> form_;
};

void LabelFontTest::initTestCase()
{
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void LabelFontTest::cleanupTestCase() { form_.reset(); }

void LabelFontTest::aliasUnderTestIsInEffect()
{
    // Without this the run under the hostile configuration would prove nothing.
    const QString substitute = qEnvironmentVariable("TAVORLIN_VERDANA_ALIAS");
    if (substitute.isEmpty())
        QSKIP("runs only under the font configuration with a Verdana alias");
    QFont plain(QStringLiteral("Verdana"));
    plain.setPixelSize(12);
    QCOMPARE(QFontInfo(plain).family(), substitute);
}

void LabelFontTest::captionsAreWhole_data()
{
    // The space each caption has in the panel: up to the field beside it and
    // down to the next row; Label1 has its own fixed box.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("space");
    // clang-format off
    QTest::newRow("Label6") << "Label6" << QRect(16, 16, 145, 28);
    QTest::newRow("Label4") << "Label4" << QRect(16, 48, 64, 32);
    QTest::newRow("Label5") << "Label5" << QRect(19, 80, 61, 32);
    QTest::newRow("Label2") << "Label2" << QRect(19, 112, 61, 32);
    QTest::newRow("Label3") << "Label3" << QRect(16, 144, 64, 32);
    QTest::newRow("Label1") << "Label1" << QRect(16, 312, 115, 42);
    // clang-format on
}

void LabelFontTest::captionsAreWhole()
{
    QFETCH(QString, name);
    QFETCH(QRect, space);

    const auto* label = form_->findChild<QLabel*>(name);
    QVERIFY(label);
    const QString family = QFontInfo(label->font()).family();

    const QFontMetrics metrics(label->font());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QSize text(widest, metrics.lineSpacing() * static_cast<int>(lines.size()));

    QVERIFY2(label->width() >= text.width() && label->height() >= text.height(),
             qPrintable(QStringLiteral("%1 needs %2 x %3 in %4 x %5")
                            .arg(family)
                            .arg(text.width())
                            .arg(text.height())
                            .arg(label->width())
                            .arg(label->height())));
    QVERIFY2(
        space.contains(label->geometry()),
        qPrintable(QStringLiteral("%1 takes %2 x %3").arg(family).arg(label->width()).arg(label->height())));
    // Another face may fit these texts by chance: only the two named ones are meant.
    QVERIFY2(family == QStringLiteral("Verdana") || family == QStringLiteral("DejaVu Sans"),
             qPrintable(family));
}

int main(int argc, char** argv)
{
    tavorlin::Application app(argc, argv);
    LabelFontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "label_font_test.moc"
