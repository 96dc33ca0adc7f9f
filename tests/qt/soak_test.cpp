// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// A long run of the real window under everything a person can do to it:
// presses, scheme changes by keyboard, typing good and bad values, partial
// repaints and resizes from nothing to far beyond a screen. Nothing may
// crash, hang, show an error box, draw a wrong picture or keep growing.

#include "../failing_form.h"
#include "paint_box.h"
#include "presentation.h"
#include "radio_group.h"
#include "random_source.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cstdint>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <random>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVORLIN_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define TAVORLIN_UNDER_ASAN 1
#endif

namespace {

#ifdef TAVORLIN_UNDER_ASAN
// The sanitizer makes every pixel access several times slower.
constexpr int Generations = 1000;
#else
constexpr int Generations = 10000;
#endif

// Fixed, so that a failure reproduces; both the actions and the pictures follow it.
constexpr std::uint32_t Seed = 20240611;

// Peak growth allowed from the first half to the second: the toolkit's
// caches settle up to about 1 MiB late, while a bitmap leaked every tenth
// round, even of the smallest picture (100 x 100), adds up to 20 MiB a half.
constexpr long long AllowedGrowthKiB = 4 * 1024;

const QSize LargestBox(3000, 2000);

// Resident memory now, in KiB; -1 where the system does not tell.
long long residentKiB()
{

    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// What a person types; the bad ones included.
const QString Typed[] = {"5", "40", "100", "17",  "750",        "1000",  "100", "333", "0",   "-5",
                         "",  "-",  "abc", "12a", "2147483648", "99999", "1e3", " 12", "12 ", "500"};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT
private slots:
    void throughTheWindow();

private:
    bool expect(bool ok, const QString& what);
    void press();
    void schemeByKeyboard();
    void typeIntoSpin();
    void partialRepaint();
    void resizeTo(QSize box);
    void resizeAtRandom();
    void setLargestPicture();
    void checkPicture(bool presentedNow);
    void sample() { peak_[half_] = std::max(peak_[half_], residentKiB()); }

    std::mt19937 actions_{Seed};
    std::unique_ptr<tavorlin::test_support::FailingForm<tavorlin::qt::TForm1>> form_;
    QString failure_;
    QString action_;
    long long peak_[2] = {0, 0};
    int half_ = 0;
};

bool SoakTest::expect(bool ok, const QString& what)
{
    if (!ok && failure_.isEmpty())
        failure_ = action_ + QStringLiteral(": ") + what;
    return ok;
}

void SoakTest::checkPicture(bool presentedNow)
{
    const tavorlin::PictureGenerator& picture = form_->picture();
    const QImage& shown = form_->Paintbox1->image();
    expect(shown.size() == form_->Paintbox1->size() || form_->Paintbox1->size().isEmpty(),
           QStringLiteral("the paint box's image has another size than the box"));

    // A complete partition tiles the picture: the areas add up to it.
    if (picture.RectCount == picture.MaxCount) {
        std::int64_t area = 0;
        for (int i = 0; i < picture.RectCount; ++i)
            area += picture.Rects[static_cast<std::size_t>(i)].Area;
        const std::int64_t whole = std::int64_t{picture.offScreen().width()} * picture.offScreen().height();
        expect(area == whole, QStringLiteral("the rectangles do not tile the picture"));
    }

    // The whole box was drawn just now: it must show exactly that picture.
    if (presentedNow && !shown.isNull()) {
        tavorlin::PixelImage expected;
        tavorlin::composePresentation(picture.offScreen().image(), tavorlin::toSize(form_->Paintbox1->size()),
                                      expected);
        expect(shown == tavorlin::asQImage(expected),
               QStringLiteral("the paint box does not show the new picture"));
    }
}

void SoakTest::press()
{
    const int before = form_->generationCount();
    // Sometimes by mouse, which also takes the focus from a spin edit.
    if (actions_() % 2)
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    else
        form_->Button1->click();
    expect(form_->generationCount() == before + 1, QStringLiteral("a press did not make one generation"));
    const tavorlin::PictureParameters used = form_->picture().parameters();
    // Sizes are used as typed; beyond the largest area there is no new picture.
    const bool drawn = used.width >= 1 && used.height >= 1 &&
                       std::int64_t{used.width} * used.height <= tavorlin::MaxPictureArea &&
                       form_->picture().RectCount == form_->picture().MaxCount;
    // Checking every pixel each time would make the run crawl; every eighth press suffices.
    checkPicture(drawn && actions_() % 8 == 0);
}

void SoakTest::schemeByKeyboard()
{
    tavorlin::qt::RadioGroup& group = *form_->Radiogroup1;
    const int from = group.itemIndex();
    group.item(from)->setFocus();
    const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up};
    const Qt::Key key = keys[actions_() % 4];
    const int before = form_->generationCount();
    QTest::keyClick(group.item(from), key);
    const int step = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1;
    expect(group.itemIndex() == (from + step + group.count()) % group.count(),
           QStringLiteral("the arrow key did not move the selection"));
    expect(form_->generationCount() == before + 1,
           QStringLiteral("a scheme change did not make one generation"));
    expect(form_->picture().parameters().scheme == group.itemIndex(),
           QStringLiteral("the generation did not use the chosen scheme"));
    checkPicture(false);
}

void SoakTest::typeIntoSpin()
{
    const tavorlin::form::SpinEntry& field =
        *tavorlin::form::Spins[actions_() % static_cast<unsigned>(tavorlin::form::FieldCount)];
    auto* spin = form_->findChild<tavorlin::qt::SpinEdit*>(field.name);
    const QString& text = Typed[actions_() % std::size(Typed)];
    action_ +=
        QStringLiteral(" into ") + spin->objectName() + QStringLiteral(" \"") + text + QLatin1Char('"');

    spin->setFocus();
    QLineEdit* line = spin->findChild<QLineEdit*>();
    QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(line, Qt::Key_Backspace);
    else
        QTest::keyClicks(line, text);
    expect(spin->text() == text, QStringLiteral("the field does not hold what was typed"));

    switch (actions_() % 3) {
    case 0: {
        // A repaint while the field keeps the focus uses the text as it stands.
        const int before = form_->generationCount();
        form_->Paintbox1->repaint();
        if (!form_->Paintbox1->size().isEmpty())
            expect(form_->generationCount() == before + 1,
                   QStringLiteral("a repaint did not make one generation"));
        expect(spin->text() == text, QStringLiteral("a repaint changed the field"));
        checkPicture(false);
        break;
    }
    case 1:
        // Leaving the field brings it into range; a window of no size has
        // no focus to leave with.
        QTest::keyClick(line, Qt::Key_Tab);
        if (form_->isActiveWindow())
            expect(!spin->hasFocus() && spin->minimum() <= spin->value() && spin->value() <= spin->maximum(),
                   QStringLiteral("leaving the field left it out of range"));
        break;
    default:
        press();
        break;
    }
}

void SoakTest::partialRepaint()
{
    const QSize box = form_->Paintbox1->size();
    if (box.isEmpty())
        return;
    const int x = static_cast<int>(actions_() % static_cast<unsigned>(box.width()));
    const int y = static_cast<int>(actions_() % static_cast<unsigned>(box.height()));
    const int w = 1 + static_cast<int>(actions_() % static_cast<unsigned>(box.width() - x));
    const int h = 1 + static_cast<int>(actions_() % static_cast<unsigned>(box.height() - y));
    const QRect clip(x, y, w, h);
    // Outside the clip the old picture stays; checked now and then, since
    // keeping the old picture costs a copy of it.
    const bool check = actions_() % 16 == 0;
    const QImage before = check ? form_->Paintbox1->image().copy() : QImage();
    const int generations = form_->generationCount();
    form_->Paintbox1->repaint(clip);
    expect(form_->generationCount() == generations + 1,
           QStringLiteral("a partial repaint did not make one generation"));

    if (check && before.size() == box) {
        const QImage& after = form_->Paintbox1->image();
        const QRect above(0, 0, box.width(), y);
        const QRect below(0, y + h, box.width(), box.height() - y - h);
        expect(after.copy(above) == before.copy(above) && after.copy(below) == before.copy(below),
               QStringLiteral("a partial repaint changed pixels outside its clip"));
    }
    checkPicture(false);
}

void SoakTest::resizeTo(QSize box)
{
    action_ += QStringLiteral(" to %1 x %2").arg(box.width()).arg(box.height());
    const int before = form_->generationCount();
    form_->resize(box.width() + tavorlin::form::Panel3Width, box.height());
    const QSize now = form_->Paintbox1->size();
    expect(now == box, QStringLiteral("the paint box did not get the size"));
    // Bounded: a resize that never repaints is a hang, reported as such.
    for (int i = 0; i < 50 && form_->generationCount() == before && !now.isEmpty(); ++i)
        QCoreApplication::processEvents();
    if (!now.isEmpty())
        expect(form_->generationCount() > before, QStringLiteral("the resized box was not repainted"));
    // The platform deactivates a window of no size; back in size, it is
    // activated again as a person would click on it.
    if (!form_->size().isEmpty() && !form_->isActiveWindow()) {
        form_->activateWindow();
        expect(QTest::qWaitForWindowActive(form_.get()), QStringLiteral("the window could not be activated"));
    }
    checkPicture(false);
}

void SoakTest::resizeAtRandom()
{
    const auto pick = [this](int low, int high) {
        return low + static_cast<int>(actions_() % static_cast<unsigned>(high - low + 1));
    };
    const unsigned kind = actions_() % 20;
    if (kind == 0)
        resizeTo(QSize(0, 0));
    else if (kind <= 2)
        resizeTo(QSize(pick(0, 16), pick(0, 16)));
    else if (kind == 3)
        resizeTo(QSize(pick(1400, LargestBox.width()), pick(900, LargestBox.height())));
    else
        resizeTo(QSize(pick(50, 1300), pick(50, 900)));
}

// The count and the sizes at their maxima, every other field at its start value.
void SoakTest::setLargestPicture()
{
    using tavorlin::PictureParameters;
    for (const tavorlin::form::SpinEntry* field : tavorlin::form::Spins) {
        const bool cost = field->parameter == &PictureParameters::count ||
                          field->parameter == &PictureParameters::width ||
                          field->parameter == &PictureParameters::height;
        form_->findChild<tavorlin::qt::SpinEdit*>(field->name)
            ->findChild<QLineEdit*>()
            ->setText(QString::number(cost ? field->maximum : field->value));
    }
}

void SoakTest::throughTheWindow()
{
    form_ = std::make_unique<tavorlin::test_support::FailingForm<tavorlin::qt::TForm1>>();
    // The window refuses a size below what its panel needs; lifted here, so
    // that the empty and tiny paint boxes a platform may still give (a window
    // minimised, or made smaller than asked) are run through too.
    form_->setMinimumSize(0, 0);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    tavorlin::processRandom().seed(Seed);
    resizeTo(QSize(0, 0));

    QElapsedTimer clock;
    clock.start();
    const int start = form_->generationCount();
    int round = 0;
    int nextExtremes = Generations / 4;
    for (; form_->generationCount() - start < Generations; ++round) {
        QVERIFY2(round < 4 * Generations, "the rounds stopped making pictures");
        const int done = form_->generationCount() - start;
        half_ = done < Generations / 2 ? 0 : 1;
        action_ = QStringLiteral("seed %1, round %2, generation %3: ").arg(Seed).arg(round).arg(done);

        // Each half meets the extremes in the same way, so their peaks compare.
        if (done >= nextExtremes) {
            nextExtremes += Generations / 2;
            action_ += QStringLiteral("extremes: largest picture");
            setLargestPicture();
            action_ += QStringLiteral(", resize");
            resizeTo(LargestBox);
            action_ += QStringLiteral(", partial repaint");
            partialRepaint();
            action_ += QStringLiteral(", press");
            press();
            sample();
            action_ += QStringLiteral(", resize");
            resizeTo(QSize(0, 0));
        } else {
            const unsigned what = actions_() % 20;
            if (what < 6) {
                action_ += QStringLiteral("press");
                press();
            } else if (what < 9) {
                action_ += QStringLiteral("scheme");
                schemeByKeyboard();
            } else if (what < 14) {
                action_ += QStringLiteral("type");
                typeIntoSpin();
            } else if (what < 18) {
                action_ += QStringLiteral("partial repaint");
                partialRepaint();
            } else {
                action_ += QStringLiteral("resize");
                resizeAtRandom();
            }
        }
        expect(form_->errors.empty(),
               QStringLiteral("an error box: ") + QString::fromStdString(form_->errors.empty()
                                                                             ? std::string()
                                                                             : form_->errors.front().second));
        QVERIFY2(failure_.isEmpty(), qPrintable(failure_));
        sample();
    }

    qInfo("%d generations in %d rounds, %.1f s; peak resident memory %lld KiB in the first half, %lld KiB "
          "in the second (seed %u)",
          form_->generationCount() - start, round, clock.elapsed() / 1000.0, peak_[0], peak_[1], Seed);
    if (peak_[0] > 0)
        QVERIFY2(
            peak_[1] <= peak_[0] + AllowedGrowthKiB,
            qPrintable(
                QStringLiteral("peak memory grew by %1 KiB (seed %2)").arg(peak_[1] - peak_[0]).arg(Seed)));
    form_.reset();
}

int main(int argc, char** argv)
{
#ifdef __GLIBC__
    // Bitmaps go straight to the system and back, so the resident size
    // follows what the window holds, not the chance layout of freed bitmaps
    // of many sizes left in the heap, which varies by tens of MiB.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    tavorlin::qt::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
