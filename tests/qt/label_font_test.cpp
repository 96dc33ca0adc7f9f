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

namespace {

namespace form = tavorlin::form;

// The space a caption has in the panel: its own box if it has one; else up to
// the field it names (or the panel's edge) and down to the next control below.
QRect spaceOf(const form::LabelEntry& label)
{
    const form::Place& place = label.place;
    if (place.width > 0)
        return {place.left, place.top, place.width, place.height};
    const int field = form::fieldOf(label);
    const int right = field >= 0 ? form::Spins[field]->place.left : form::Panel3Width;
    int below = form::ClientHeight;
    const auto under = [&](const form::Place& other) {
        if (other.top > place.top)
            below = std::min(below, other.top);
    };
    for (const form::LabelEntry* other : form::Labels)
        under(other->place);
    for (const form::SpinEntry* other : form::Spins)
        under(other->place);
    under(form::Button1.place);
    under(form::Radiogroup1.place);
    return {place.left, place.top, right - place.left, below - place.top};
}

} // namespace

class LabelFontTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void aliasUnderTestIsInEffect();
    void captionsAreWhole_data();
    void captionsAreWhole();

private:
    std::unique_ptr<tavorlin::qt::TForm1> form_;
};

void LabelFontTest::initTestCase()
{
    form_ = std::make_unique<tavorlin::qt::TForm1>();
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
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("space");
    for (const form::LabelEntry* label : form::Labels)
        QTest::newRow(label->name) << QString::fromUtf8(label->name) << spaceOf(*label);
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
    tavorlin::qt::Application app(argc, argv);
    LabelFontTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "label_font_test.moc"
