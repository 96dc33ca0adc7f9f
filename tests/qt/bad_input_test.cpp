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
#include <memory>

namespace {

// What a field makes of an entry: the integer it reads as (its minimum when
// the text is no integer), its text after leaving the field (nullptr: as it
// stands), and the count of the picture a repaint then makes (0: none, for a
// side below 1 or too large an area).
struct Expected {
    int reading;
    const char* afterLeaving;
    int count;
};

// One entry, typed or pasted, and what each field makes of it, in the order
// of Fields.
struct Entry {
    const char* name;
    QString text;
    bool pasted;    // typed key by key otherwise
    QString stands; // what the field then holds: a paste turns line breaks into blanks
    Expected inField[4];
};

// Spin1 5 .. 100 at 40, Spin2 100 .. 1000 at 750, Spin3 100 .. 1000 at 600, Spin4 0 .. 100 at 0.
// clang-format off
const Entry Entries[] = {
    {"empty", QString(), false, QString(),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"minus alone", QStringLiteral("-"), false, QStringLiteral("-"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"plus alone", QStringLiteral("+"), false, QStringLiteral("+"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"letters", QStringLiteral("abc"), false, QStringLiteral("abc"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    // Blanks around a number do not hide it.
    {"leading blank", QStringLiteral(" 12"), false, QStringLiteral(" 12"),
     {{12, nullptr, 12}, {12, "100", 40}, {12, "100", 40}, {12, nullptr, 40}}},
    {"trailing blank", QStringLiteral("12 "), false, QStringLiteral("12 "),
     {{12, nullptr, 12}, {12, "100", 40}, {12, "100", 40}, {12, nullptr, 40}}},
    {"blank inside", QStringLiteral("1 2"), false, QStringLiteral("1 2"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    // Only ASCII digits make a number here; an input method's wide digits do not.
    {"full-width digits", QStringLiteral("\uFF11\uFF12"), true, QStringLiteral("\uFF11\uFF12"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"hexadecimal", QStringLiteral("0x10"), false, QStringLiteral("0x10"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"exponent", QStringLiteral("1e3"), false, QStringLiteral("1e3"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"largest 32-bit", QStringLiteral("2147483647"), false, QStringLiteral("2147483647"),
     {{2147483647, "100", 100}, {2147483647, "1000", 0}, {2147483647, "1000", 0}, {2147483647, "100", 40}}},
    {"one above 32 bits", QStringLiteral("2147483648"), false, QStringLiteral("2147483648"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"one below 32 bits", QStringLiteral("-2147483649"), false, QStringLiteral("-2147483649"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"zero", QStringLiteral("0"), false, QStringLiteral("0"),
     {{0, "5", 5}, {0, "100", 0}, {0, "100", 0}, {0, nullptr, 40}}},
    {"negative", QStringLiteral("-5"), false, QStringLiteral("-5"),
     {{-5, "5", 5}, {-5, "100", 0}, {-5, "100", 0}, {-5, "0", 40}}},
    {"five digits", QStringLiteral("99999"), false, QStringLiteral("99999"),
     {{99999, "100", 100}, {99999, "1000", 0}, {99999, "1000", 0}, {99999, "100", 40}}},
    // Pasted line breaks become blanks.
    {"pasted with a line break inside", QStringLiteral("12\n34"), true, QStringLiteral("12 34"),
     {{5, nullptr, 5}, {100, nullptr, 40}, {100, nullptr, 40}, {0, nullptr, 40}}},
    {"pasted with line breaks around", QStringLiteral("\n12\r\n"), true, QStringLiteral(" 12  "),
     {{12, nullptr, 12}, {12, "100", 40}, {12, "100", 40}, {12, nullptr, 40}}},
};
// clang-format on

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
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("stands");
    QTest::addColumn<int>("reading");
    QTest::addColumn<QString>("afterLeaving");
    QTest::addColumn<int>("count");

    for (int field = 0; field < 4; ++field) {
        for (const Entry& entry : Entries) {
            const Expected& expected = entry.inField[field];
            const QString after =
                expected.afterLeaving ? QString::fromUtf8(expected.afterLeaving) : entry.stands;
            QTest::addRow("%s, %s", Fields[field], entry.name)
                << field << entry.text << entry.pasted << entry.stands << expected.reading << after
                << expected.count;
        }
    }
}

void BadInputTest::entry()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, pasted);
    QFETCH(QString, stands);
    QFETCH(int, reading);
    QFETCH(QString, afterLeaving);
    QFETCH(int, count);

    auto* spin = form_->findChild<tavorlin::SpinEdit*>(Fields[field]);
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
    used[field] = reading;
    const tavorlin::PictureGenerator& picture = form_->picture();
    QCOMPARE(picture.parameters().count, used[0]);
    QCOMPARE(picture.parameters().width, used[1]);
    QCOMPARE(picture.parameters().height, used[2]);
    QCOMPARE(picture.parameters().whiteShare, used[3]);

    if (count > 0) {
        QCOMPARE(picture.MaxCount, count);
        QCOMPARE(tavorlin::toQSize(picture.offScreen().image().size()), QSize(used[1], used[2]));
    } else {
        QCOMPARE(tavorlin::toQSize(picture.offScreen().image().size()), pictureBefore);
    }
    if (count > 0 && picture.RectCount == picture.MaxCount) {
        tavorlin::PixelImage shown;
        tavorlin::composePresentation(picture.offScreen().image(), tavorlin::toSize(form_->Paintbox1->size()),
                                      shown);
        QCOMPARE(form_->Paintbox1->image(), tavorlin::asQImage(shown));
        if (used[3] > 100) {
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
