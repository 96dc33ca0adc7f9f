// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Whatever ends up in a spin edit, typed or pasted, reads as a defined
// number, leaving the field brings it into range, and a repaint in between
// draws the picture those readings define, or none, never an error box; in
// every field of the control table, against its range and start value.

#include "../failing_form.h"
#include "off_screen_picture.h"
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

namespace form = tavorlin::form;

// One entry, typed or pasted, and the integer it is, if it is one.
struct Entry {
    const char* name;
    QString text;
    bool pasted;    // typed key by key otherwise
    QString stands; // what the field then holds: a paste turns line breaks into blanks
    std::optional<int> number;
};

// clang-format off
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
    {"pasted with a line break inside", QStringLiteral("12\n34"), true, QStringLiteral("12 34"), std::nullopt},
    {"pasted with line breaks around", QStringLiteral("\n12\r\n"), true, QStringLiteral(" 12  "), 12},
};
// clang-format on

// What the window reads a field as: the integer typed, or the field's
// minimum for a text that is none.
int reading(const form::SpinEntry& field, const Entry& entry) { return entry.number.value_or(field.minimum); }

// The field's text after leaving it: a number outside its range brought in,
// anything else as it stands.
QString afterLeaving(const form::SpinEntry& field, const Entry& entry)
{
    if (entry.number && *entry.number < field.minimum)
        return QString::number(field.minimum);
    if (entry.number && *entry.number > field.maximum)
        return QString::number(field.maximum);
    return entry.stands;
}

// What a generation is asked for while every field holds its start value but
// `field`, which reads as `value`.
tavorlin::PictureParameters usedWith(int field, int value)
{
    tavorlin::PictureParameters used;
    for (const form::SpinEntry* entry : form::Spins)
        used.*(entry->parameter) = entry->value;
    used.*(form::Spins[field]->parameter) = value;
    return used;
}

// Whether those parameters make a picture: sizes are used as read, and a
// side below 1 or too large an area makes none.
bool makesAPicture(const tavorlin::PictureParameters& used)
{
    return used.width >= 1 && used.height >= 1 &&
           std::int64_t{used.width} * used.height <= tavorlin::MaxPictureArea;
}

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
    std::unique_ptr<tavorlin::test_support::FailingForm<tavorlin::qt::TForm1>> form_;
};

void BadInputTest::initTestCase()
{
    form_ = std::make_unique<tavorlin::test_support::FailingForm<tavorlin::qt::TForm1>>();
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    tavorlin::processRandom().seed(20240611);
}

void BadInputTest::init()
{
    form_->errors.clear();
    form_->Button1->setFocus();
    for (const form::SpinEntry* field : form::Spins)
        form_->findChild<tavorlin::qt::SpinEdit*>(field->name)->setText(QString::number(field->value));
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

    for (int field = 0; field < form::FieldCount; ++field) {
        const form::SpinEntry& entry = *form::Spins[field];
        for (const Entry& typed : Entries)
            QTest::addRow("%s, %s", entry.name, typed.name)
                << field << typed.text << typed.pasted << typed.stands << reading(entry, typed)
                << afterLeaving(entry, typed);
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

    auto* spin = form_->findChild<tavorlin::qt::SpinEdit*>(form::Spins[field]->name);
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

    // The other fields keep their start values; the typed one is used as it reads.
    const tavorlin::PictureParameters used = usedWith(field, reading);
    const tavorlin::PictureGenerator& picture = form_->picture();
    for (const form::SpinEntry* entry : form::Spins)
        QCOMPARE(picture.parameters().*(entry->parameter), used.*(entry->parameter));

    const bool drawn = makesAPicture(used);
    if (drawn) {
        QCOMPARE(picture.MaxCount, std::clamp(used.count, tavorlin::CountMinimum, tavorlin::CountMaximum));
        QCOMPARE(tavorlin::toQSize(picture.offScreen().image().size()), QSize(used.width, used.height));
    } else {
        QCOMPARE(tavorlin::toQSize(picture.offScreen().image().size()), pictureBefore);
    }
    if (drawn && picture.RectCount == picture.MaxCount) {
        tavorlin::PixelImage shown;
        tavorlin::composePresentation(picture.offScreen().image(), tavorlin::toSize(form_->Paintbox1->size()),
                                      shown);
        QCOMPARE(form_->Paintbox1->image(), tavorlin::asQImage(shown));
        if (used.whiteShare > 100) {
            // Every rectangle white: only white and the outlines show.
            const QImage off = tavorlin::asQImage(picture.offScreen().image());
            const QRgb outline = tavorlin::toPixel(tavorlin::OutlineColour);
            for (int y = 0; y < off.height(); y += 7)
                for (int x = 0; x < off.width(); x += 7)
                    QVERIFY(off.pixel(x, y) == qRgb(255, 255, 255) || off.pixel(x, y) == outline);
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
    tavorlin::qt::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    BadInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "bad_input_test.moc"
