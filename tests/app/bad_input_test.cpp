// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Whatever ends up in a spin edit, typed or pasted, reads as a defined
// number, leaving the field brings it into range, and a repaint in between
// draws the picture those readings define, or none, never an error box.

#include "../failing_form.h"
#include "paint_box.h"
#include "presentation.h"
#include "random_source.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

namespace {

// One entry and the integer it reads as; none: no integer, so the field's minimum.
struct Entry {
    const char* name;
    QString text;
    bool pasted;    // typed key by key otherwise
    QString stands; // what the field then holds: a paste turns line breaks into blanks
    std::optional<int> integer;
};

const Entry Entries[] = {
    {"empty", QString(), false, QString(), std::nullopt},
    {"minus alone", QStringLiteral("-"), false, QStringLiteral("-"), std::nullopt},
    {"plus alone", QStringLiteral("+"), false, QStringLiteral("+"), std::nullopt},
    {"letters", QStringLiteral("abc"), false, QStringLiteral("abc"), std::nullopt},
    // Blanks around a number do not hide it.
    {"leading blank", QStringLiteral(" 12"), false, QStringLiteral(" 12"), 12},
    {"trailing blank", QStringLiteral("12 "), false, QStringLiteral("12 "), 12},
    {"blank inside", QStringLiteral("1 2"), false, QStringLiteral("1 2"), std::nullopt},
    // Only ASCII digits make a number here; an input method's wide digits do not.
    {"full-width digits", QStringLiteral("\uFF11\uFF12"), true, QStringLiteral("\uFF11\uFF12"), std::nullopt},
    {"hexadecimal", QStringLiteral("0x10"), false, QStringLiteral("0x10"), std::nullopt},
    {"exponent", QStringLiteral("1e3"), false, QStringLiteral("1e3"), std::nullopt},
    {"largest 32-bit", QStringLiteral("2147483647"), false, QStringLiteral("2147483647"), 2147483647},
    {"one above 32 bits", QStringLiteral("2147483648"), false, QStringLiteral("2147483648"), std::nullopt},
    {"one below 32 bits", QStringLiteral("-2147483649"), false, QStringLiteral("-2147483649"), std::nullopt},
    {"zero", QStringLiteral("0"), false, QStringLiteral("0"), 0},
    {"negative", QStringLiteral("-5"), false, QStringLiteral("-5"), -5},
    {"five digits", QStringLiteral("99999"), false, QStringLiteral("99999"), 99999},
    // Pasted line breaks become blanks.
    {"pasted with a line break inside", QStringLiteral("12\n34"), true, QStringLiteral("12 34"),
     std::nullopt},
    {"pasted with line breaks around", QStringLiteral("\n12\r\n"), true, QStringLiteral(" 12  "), 12},
};

const char* const Fields[] = {"Spin1", "Spin2", "Spin3", "Spin4"};
// What each field holds before a row types into one of them.
const int Defaults[] = {40, 750, 600, 0};

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void entry_data();
    void entry();

private:
    std::unique_ptr<tavorlin::test_support::FailingForm<TForm1>> form_;
};

void BadInputTest::initTestCase()
{
    form_ = std::make_unique<tavorlin::test_support::FailingForm<TForm1>>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    tavorlin::processRandom().seed(20240611);
}

void BadInputTest::init()
{
    form_->errors.clear();
    form_->Button1->setFocus();
    for (int i = 0; i < 4; ++i)
        form_->findChild<tavorlin::SpinEdit*>(Fields[i])->setText(QString::number(Defaults[i]));
    // A picture from the defaults, so that "none" is told apart from it.
    form_->Button1->click();
}

void BadInputTest::cleanupTestCase() { form_.reset(); }

void BadInputTest::entry_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("stands");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("afterLeaving");

    for (const char* field : Fields) {
        const tavorlin::SpinEdit* spin = form_->findChild<tavorlin::SpinEdit*>(field);
        for (const Entry& entry : Entries) {
            const int reading = entry.integer.value_or(spin->minimum());
            const int inRange = std::clamp(reading, spin->minimum(), spin->maximum());
            // A reading in range leaves the text as it stands, blanks and all.
            const QString after = reading == inRange ? entry.stands : QString::number(inRange);
            // clang-format off
            QTest::addRow("%s, %s", field, entry.name)
                << field << entry.text << entry.pasted << entry.stands << reading << after;
            // clang-format on
        }
    }
}

void BadInputTest::entry()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, stands);
    QFETCH(int, reading);
    QFETCH(QString, afterLeaving);

    auto* spin = form_->findChild<tavorlin::SpinEdit*>(field);
    QVERIFY(spin);
    QLineEdit* line = spin->findChild<QLineEdit*>();
    spin->setFocus();
    QVERIFY(line->hasFocus());
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    } else if (text.isEmpty()) {
        QTest::keyClick(line, Qt::Key_Delete);
    } else {
        QTest::keyClicks(line, text);
    }
    QCOMPARE(spin->text(), stands);
    QCOMPARE(spin->value(), reading);

    // A repaint while the field keeps the focus uses the reading as it stands.
    const QImage before = form_->Paintbox1->image().copy();
    const QSize pictureBefore = tavorlin::toQSize(form_->picture().offScreen().image().size());
    const int generations = form_->generationCount();
    form_->Paintbox1->repaint();
    QCOMPARE(form_->generationCount(), generations + 1);
    QVERIFY(form_->errors.empty());
    QCOMPARE(spin->text(), stands);

    // The other fields keep their defaults; the typed one is used as it reads.
    int used[] = {Defaults[0], Defaults[1], Defaults[2], Defaults[3]};
    for (int i = 0; i < 4; ++i)
        if (field == QLatin1String(Fields[i]))
            used[i] = reading;
    tavorlin::PictureParameters expected;
    expected.count = used[0];
    expected.width = used[1];
    expected.height = used[2];
    expected.whiteShare = used[3];
    const tavorlin::PictureGenerator& picture = form_->picture();
    QCOMPARE(picture.parameters().count, expected.count);
    QCOMPARE(picture.parameters().width, expected.width);
    QCOMPARE(picture.parameters().height, expected.height);
    QCOMPARE(picture.parameters().whiteShare, expected.whiteShare);

    // No picture from a side below 1 or an area above what a picture may have.
    const bool made = expected.width >= 1 && expected.height >= 1 &&
                      std::int64_t{expected.width} * expected.height <= tavorlin::MaxPictureArea;
    if (made) {
        QCOMPARE(picture.MaxCount, std::clamp(expected.count, 5, 100));
        QCOMPARE(tavorlin::toQSize(picture.offScreen().image().size()),
                 QSize(expected.width, expected.height));
    } else {
        QCOMPARE(tavorlin::toQSize(picture.offScreen().image().size()), pictureBefore);
    }
    if (made && picture.RectCount == picture.MaxCount) {
        tavorlin::PixelImage shown;
        tavorlin::composePresentation(picture.offScreen().image(), tavorlin::toSize(form_->Paintbox1->size()),
                                      shown);
        QCOMPARE(form_->Paintbox1->image(), tavorlin::asQImage(shown));
        if (expected.whiteShare > 100) {
            // Every rectangle white: only white and the black outlines show.
            const QImage off = tavorlin::asQImage(picture.offScreen().image());
            for (int y = 0; y < off.height(); y += 7)
                for (int x = 0; x < off.width(); x += 7)
                    QVERIFY(off.pixel(x, y) == qRgb(255, 255, 255) || off.pixel(x, y) == qRgb(0, 0, 0));
        }
    } else {
        // No picture, or one too slender to cut to its count: what was shown stays.
        QCOMPARE(form_->Paintbox1->image(), before);
    }

    // Leaving the field brings it into range.
    QTest::keyClick(line, Qt::Key_Tab);
    QVERIFY(!spin->hasFocus());
    QCOMPARE(spin->text(), afterLeaving);
    QVERIFY(spin->minimum() <= spin->value() && spin->value() <= spin->maximum());
    QVERIFY(form_->errors.empty());
}

int main(int argc, char** argv)
{
    tavorlin::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    BadInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "bad_input_test.moc"
