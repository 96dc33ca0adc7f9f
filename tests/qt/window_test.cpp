// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Qt window as a person drives it: its controls, keys, clicks and paint
// requests, on the offscreen platform, against the cases every front-end shares.

#include "../failing_form.h"
#include "../window_cases.h"
#include "off_screen_picture.h"
#include "paint_box.h"
#include "presentation.h"
#include "radio_group.h"
#include "random_source.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

using FailingForm = tavorlin::test_support::FailingForm<tavorlin::qt::TForm1>;
namespace cases = tavorlin::test_support;
namespace form = tavorlin::form;

// What the first generation is asked for: every field at its start value.
tavorlin::PictureParameters startParameters()
{
    // Each entry of Spins names its parameter by a pointer to member, so the loop needs no list of
    // its own. A parameter that no entry names keeps the default that PictureParameters gives it.
    tavorlin::PictureParameters start;
    for (const form::SpinEntry* field : form::Spins)
        start.*(field->parameter) = field->value;
    return start;
}

QSize startSize()
{
    const tavorlin::PictureParameters start = startParameters();
    return {start.width, start.height};
}

// The field that a generation reads into `parameter`.
const form::SpinEntry& fieldFor(int tavorlin::PictureParameters::*parameter)
{
    // The lookup goes by parameter instead of by field name, so a test can ask for the width's
    // field without knowing which spin edit that is.
    for (const form::SpinEntry* field : form::Spins)
        if (field->parameter == parameter)
            return *field;
    // Reached when no entry of the table sets the parameter. Throwing stops the run there, as
    // there is no entry a reference could be returned to.
    throw std::logic_error("no field sets this parameter");
}

// The last enumerator breaks out to the return below the switch. So the switch names each of its
// cases without a default, and the function still returns a value on each path.
Qt::Key qtKey(cases::Arrow key)
{
    switch (key) {
    case cases::Arrow::Up:
        return Qt::Key_Up;
    case cases::Arrow::Down:
        return Qt::Key_Down;
    case cases::Arrow::Left:
        return Qt::Key_Left;
    case cases::Arrow::Right:
        break;
    }
    return Qt::Key_Right;
}

// Qt tells the two Enter keys apart: Key_Return is the one of the main block, Key_Enter the one of
// the keypad. Both need a case, as a handler that knows one of them can miss the other.
Qt::Key qtKey(cases::Key key)
{
    switch (key) {
    case cases::Key::Enter:
        return Qt::Key_Return;
    case cases::Key::KeypadEnter:
        return Qt::Key_Enter;
    case cases::Key::Escape:
        break;
    }
    return Qt::Key_Escape;
}

// What the screen shows of the paint box; read from the window system so
// that reading starts no paint request of its own.
QImage onScreen(const tavorlin::qt::TForm1& form)
{
    // The box's geometry is relative to the form, which is also what grabWindow() counts from. The
    // conversion at the end matters because QImage compares unequal when the formats differ in
    // kind, so what is compared with this has to be in a known format.
    const QRect box = form.Paintbox1->geometry();
    return form.screen()
        ->grabWindow(form.winId(), box.x(), box.y(), box.width(), box.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Composes what the box should show from the picture the form holds now and the box's present
// size. Call it after the generation under test: called earlier, it describes the picture before.
// The copy gives the result pixels of its own, so it stays valid once `expected` is gone.
QImage expectedPresentation(const tavorlin::qt::TForm1& form)
{
    tavorlin::PixelImage expected;
    tavorlin::composePresentation(form.picture().offScreen().image(),
                                  tavorlin::toSize(form.Paintbox1->size()), expected);
    return tavorlin::asQImage(expected).copy();
}

// What the platform does when a part of a window in view needs its pixels
// again: it first offers the part as a paint event, then exposes it.
void exposeWindowPart(tavorlin::qt::TForm1& form, const QRegion& part)
{
    // The form must have been shown before, since a widget has no window handle until its native
    // window exists. sendEvent() returns only when the event has been handled, so a caller can
    // compare the generation count right after this function.
    QWindow* window = form.windowHandle();
    QPaintEvent paint(part);
    QCoreApplication::sendEvent(window, &paint);
    QExposeEvent expose(part);
    QCoreApplication::sendEvent(window, &expose);
}

// Every pixel of `now` inside `inside` as in `fresh`, every other one as in `old`.
bool showsOnlyInside(const QImage& now, const QImage& fresh, const QImage& old, const QRegion& inside)
{
    // An empty region makes this a test that nothing changed: each pixel is then looked up in
    // `old`. The three images must have the same size, because `fresh` and `old` are read at the
    // coordinates of `now`.
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            const QImage& want = inside.contains(QPoint(x, y)) ? fresh : old;
            if (now.pixel(x, y) != want.pixel(x, y))
                return false;
        }
    return true;
}

// A turn of the wheel with the pointer over the middle of `target`, as the
// window system delivers it: to the window, which passes it on to the
// widget under the pointer and may give that the focus.
void wheelOver(QWidget& target, int delta, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = target.window();
    const QPoint local = target.mapTo(window, target.rect().center());
    // The turn goes in as a vertical angle delta. The pixel delta stays null, as with a plain
    // wheel, and there is no scroll phase as a touchpad would report.
    QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    // Qt marks what comes from the window system as spontaneous and can treat it differently, for
    // instance when it decides on the focus. sendEvent() would clear the mark again, so the event
    // is handed to notify() directly.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(window->windowHandle(), &wheel);
}

QWidget* focusOwner()
{
    // Null when no widget of the program has the focus. Keys that are to be typed go to
    // QApplication::focusWidget(), the inner line itself, while comparisons use this function so
    // that they can name the spin edit.
    QWidget* focus = QApplication::focusWidget();
    // A spin edit's inner line may hold the focus for it.
    if (focus && qobject_cast<tavorlin::qt::SpinEdit*>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

} // namespace

// Qt Test runs a slot once for each row its _data slot adds, and calls init() before and cleanup()
// after each run. A row therefore starts from a new, hidden form. Tests of the layout as built
// look at it unshown; those that need a paint, the focus or the screen begin with showForm(). Most
// then note the generation count, act, and compare the count again, once more after settle() where
// a late second generation would matter.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controls_data();
    void controls();
    void windowAndFonts();
    void neverSmallerThanThePanelNeeds_data();
    void neverSmallerThanThePanelNeeds();
    void items_data();
    void items();

    void creationDrawsHiddenThenFirstPaintDraws();
    void typedAndRepaintedWhileFocused_data();
    void typedAndRepaintedWhileFocused();
    void steps_data();
    void steps();
    void typingAfterAStepReplacesTheValue();
    void pastes_data();
    void pastes();
    void wheel_data();
    void wheel();
    void wheelTurns_data();
    void wheelTurns();
    void fieldKeys_data();
    void fieldKeys();
    void valueSetByAnAssistiveTool_data();
    void valueSetByAnAssistiveTool();
    void sizeTypedAndRepaintedWhileFocused_data();
    void sizeTypedAndRepaintedWhileFocused();

    void tabOrder_data();
    void tabOrder();
    void arrowsInRadioGroup_data();
    void arrowsInRadioGroup();
    void keys_data();
    void keys();
    void arrowsOnTheButton_data();
    void arrowsOnTheButton();
    void labelsLeadNowhere_data();
    void labelsLeadNowhere();
    void buttonShowsFocus_data();
    void buttonShowsFocus();

    void eachEventMakesOneGeneration_data();
    void eachEventMakesOneGeneration();
    void reclickingSelectedSchemeDrawsNothing();
    void partialRepaintShowsNewPictureOnlyInClip();
    void resizeCentresNewPicture();
    void restoreFromMinimisedMakesOneGeneration();
    void exposedPart_data();
    void exposedPart();

    void errorsAreShownAndTheProgramGoesOn();
    void anErrorWhileTheBoxIsOpenBeeps();
    void aFailingPaintsBoxComesAfterThePaint();
    void anErrorEscapingAWidgetGoesToItsWindow();

private:
    void showForm();
    void settle();

    // Owned here and replaced for each row, so counts, beeps and recorded errors never carry over
    // from one row to the next.
    std::unique_ptr<FailingForm> form_;
};

void WindowTest::init()
{
    // The form is made before the seed is set. Whatever its creation took from the random source
    // therefore has no influence on the pictures that the test sees afterwards.
    form_ = std::make_unique<FailingForm>();
    // The pictures of a test are the same on every run.
    tavorlin::processRandom().seed(20240611);
}

// Runs after a failed row too, so the window of that row is gone before the next one waits for its
// own window to become active.
void WindowTest::cleanup() { form_.reset(); }

void WindowTest::showForm()
{
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // Creating the form makes the first generation and its first paint the second, so a count of 2
    // says that the first paint has happened. Without this wait that paint could fall into a test
    // and be counted as the effect of the test's own action.
    QTRY_VERIFY(form_->generationCount() >= 2);
    settle();
}

void WindowTest::settle()
{
    // Handling one event can post another, for example an error box that waits for its paint to
    // end, so one round may not be enough. The number of rounds is fixed: this does not wait for
    // timers, and a test that expects something later uses QTRY_ checks.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

void WindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place"); // an empty size: the label sizes itself
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("colour");
    // The rows come from the shared table, so a control added there is tested here without a
    // change. The case's name serves both as the row's name and as the object name by which the
    // widget is found.
    for (const cases::ControlCase& c : cases::Controls)
        QTest::newRow(c.name) << QString::fromUtf8(c.name) << QString::fromUtf8(c.parent)
                              << QRect(c.left, c.top, c.width, c.height) << QString::fromUtf8(c.text)
                              << c.minimum << c.maximum << c.fontPixels << c.bold << int(c.colour);
}

void WindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);
    QFETCH(int, colour);

    auto* widget = form_->findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // isEmpty() holds as soon as the width or the height is not positive. For such a case the
    // position alone is compared, since the size then depends on the font.
    if (place.isEmpty())
        QCOMPARE(widget->pos(), place.topLeft());
    else
        QCOMPARE(widget->geometry(), place);
    // A case with 0 or less here says nothing about the font, and then its `bold` is not looked at
    // either.
    if (fontPixels > 0) {
        QCOMPARE(widget->font().pixelSize(), fontPixels);
        QCOMPARE(widget->font().bold(), bold);
    }

    // A negative colour means that the case names none. A label is judged by the colour of its
    // text, any other control by that of its background. QColor made from a QRgb is opaque
    // whatever the top byte holds, so 0x0000ff stands for a solid blue.
    if (colour >= 0) {
        const QPalette::ColorRole role =
            qobject_cast<QLabel*>(widget) ? QPalette::WindowText : QPalette::Window;
        QCOMPARE(widget->palette().color(role), QColor(QRgb(colour)));
    }

    // The kind of widget decides what `text` and the limits are compared with; minimum and maximum
    // count for spin edits alone. A widget of no kind named here must have an empty text in its
    // case, so a text that nothing would check makes the test fail.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), text);
    } else if (auto* group = qobject_cast<tavorlin::qt::RadioGroup*>(widget)) {
        QCOMPARE(group->title(), text);
    } else if (auto* spin = qobject_cast<tavorlin::qt::SpinEdit*>(widget)) {
        QCOMPARE(spin->text(), text);
        QCOMPARE(spin->minimum(), minimum);
        QCOMPARE(spin->maximum(), maximum);
    } else {
        QVERIFY(text.isEmpty());
    }
}

void WindowTest::windowAndFonts()
{
    tavorlin::qt::TForm1& form = *form_;
    QCOMPARE(form.windowTitle(), QStringLiteral("Tavorlin-Bilder"));
    // The width is that of Panel3 and the paint box side by side: 161 + 810 = 971.
    // exposedPart_data() has these numbers written out and must change along with them.
    QCOMPARE(form.size(), QSize(971, 665));
    QVERIFY(!form.windowIcon().isNull());
    QCOMPARE(form.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(form.font().pixelSize(), 12);
    // The panel has a font size of its own, one pixel more than the window's, and does not simply
    // inherit the 12.
    QCOMPARE(form.Panel3->font().pixelSize(), 13);
}

void WindowTest::neverSmallerThanThePanelNeeds_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    // Panel3 whole, beside a paint box of at least 1 px.
    const int width = form::MinimumClientWidth;
    const int height = form::MinimumClientHeight;
    // The two directions are limited separately: 300 is wide enough and stays, while 200 is too
    // low and is raised to the minimum height.
    QTest::newRow("300 x 200") << QSize(300, 200) << QSize(300, height);
    QTest::newRow("100 x 50") << QSize(100, 50) << QSize(width, height);
    QTest::newRow("one below") << QSize(width - 1, height - 1) << QSize(width, height);
    QTest::newRow("the minimum") << QSize(width, height) << QSize(width, height);
    QTest::newRow("wide and low") << QSize(1200, 100) << QSize(1200, height);
}

void WindowTest::neverSmallerThanThePanelNeeds()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, got);
    showForm();
    // The limit is set on the widget itself, which is why the resize() below is already held to it
    // and does not depend on a window manager.
    QCOMPARE(form_->minimumSize(), QSize(form::MinimumClientWidth, form::MinimumClientHeight));
    form_->resize(asked);
    settle();
    QCOMPARE(form_->size(), got);
    QCOMPARE(form_->Panel3->geometry(), QRect(0, 0, form::Panel3Width, got.height()));
    QCOMPARE(form_->Paintbox1->geometry(),
             QRect(form::Panel3Width, 0, got.width() - form::Panel3Width, got.height()));
    // Only direct children are taken, as the geometry of deeper ones is relative to their own
    // parents and could not be compared with the panel's rectangle. Hidden controls may lie
    // anywhere.
    for (QWidget* control : form_->Panel3->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible())
            QVERIFY2(form_->Panel3->rect().contains(control->geometry()), qPrintable(control->objectName()));
    }
}

void WindowTest::items_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("place"); // in Panel3
    QTest::addColumn<bool>("selected");
    for (int i = 0; i < int(std::size(cases::Items)); ++i) {
        const cases::ItemCase& c = cases::Items[i];
        // The index goes into the row because the items are reached by their position in the
        // group, which must be the order of the shared table.
        QTest::newRow(c.caption) << i << QString::fromUtf8(c.caption)
                                 << QRect(c.left, c.top, c.width, c.height) << c.selected;
    }
}

void WindowTest::items()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QRect, place);
    QFETCH(bool, selected);
    tavorlin::qt::RadioGroup& group = *form_->Radiogroup1;
    QCOMPARE(group.count(), int(std::size(cases::Items)));
    const QRadioButton* item = group.item(index);
    QCOMPARE(item->text(), caption);
    // The item's own position is relative to its parent, while the table gives places in Panel3;
    // hence the mapping.
    QCOMPARE(QRect(item->mapTo(form_->Panel3, QPoint(0, 0)), item->size()), place);
    QCOMPARE(item->isChecked(), selected);
    // The group's index and the button's own mark must tell the same story: for the selected row
    // both are true, for any other both are false.
    QCOMPARE(group.itemIndex() == index, selected);
}

void WindowTest::creationDrawsHiddenThenFirstPaintDraws()
{
    // The counts here begin at the creation, so the test makes a form of its own and does without
    // showForm(), which would already have waited for the second generation.
    FailingForm form;
    QVERIFY(!form.isVisible());
    QCOMPARE(form.generationCount(), 1);
    QCOMPARE(tavorlin::toQSize(form.picture().offScreen().image().size()), startSize());
    QCOMPARE(form.picture().RectCount, startParameters().count);

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The first check waits until the second generation has come; the one after settle() then
    // shows that no third follows. One alone would miss either a late paint or a surplus one.
    QTRY_COMPARE(form.generationCount(), 2);
    settle();
    QCOMPARE(form.generationCount(), 2);
    QCOMPARE(onScreen(form), expectedPresentation(form));

    // X11 reports the whole window once more after mapping it: no third picture.
    exposeWindowPart(form, QRect(QPoint(0, 0), form.size()));
    settle();
    QCOMPARE(form.generationCount(), 2);
    QCOMPARE(onScreen(form), expectedPresentation(form));
}

void WindowTest::typedAndRepaintedWhileFocused_data()
{
    QTest::addColumn<QString>("text");
    // `read` is what the form makes of the typed text, `rectangles` what the picture then uses.
    // They are separate columns because the two may differ.
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("rectangles");
    for (const cases::TypedCase& c : cases::TypedCases)
        QTest::newRow(c.name) << QString::fromUtf8(c.text) << c.read << c.rectangles;
}

void WindowTest::typedAndRepaintedWhileFocused()
{
    QFETCH(QString, text);
    QFETCH(int, read);
    QFETCH(int, rectangles);
    showForm();
    form_->Spin1()->setFocus();
    // Select all and delete leave the field empty, so the typed text stands alone and does not
    // join the start value. It also lets a case with no text at all test the empty field.
    QTest::keyClick(focusOwner(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focusOwner(), Qt::Key_Delete);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QCOMPARE(form_->Spin1()->text(), text);
    QCOMPARE(form_->readParameters().count, read);

    const int before = form_->generationCount();
    // repaint() paints before it returns, unlike update(), so the count can be compared on the
    // next line. The paint reads the field as it stands, half typed or not, and must neither take
    // its focus nor tidy its text.
    form_->Paintbox1->repaint();
    QCOMPARE(form_->generationCount(), before + 1);
    QCOMPARE(form_->picture().RectCount, rectangles);
    QCOMPARE(focusOwner(), form_->Spin1());
    QCOMPARE(form_->Spin1()->text(), text);
}

void WindowTest::steps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    for (const cases::StepCase& c : cases::StepCases) {
        // Any step key other than Up and Down becomes Tab. Those cases test what leaving the field
        // does to its text, and there the focus is no longer on Spin4 afterwards.
        const int key = c.key == cases::StepKey::Up     ? Qt::Key_Up
                        : c.key == cases::StepKey::Down ? Qt::Key_Down
                                                        : Qt::Key_Tab;
        QTest::newRow(c.name) << QString::fromUtf8(c.text) << key << QString::fromUtf8(c.after);
    }
}

void WindowTest::steps()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    showForm();
    form_->Spin4()->setText(text);
    form_->Spin4()->setFocus();
    const int before = form_->generationCount();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(form_->Spin4()->text(), after);
    // Changing a value does not draw.
    settle();
    QCOMPARE(form_->generationCount(), before);
}

// A step has to leave the whole value selected. If the cursor merely stood behind it, the typed 7
// would be added to the digits already there, and the text would be longer than the one digit
// expected.
void WindowTest::typingAfterAStepReplacesTheValue()
{
    showForm();
    form_->Spin4()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QCOMPARE(form_->Spin4()->text(), QStringLiteral("7"));
}

void WindowTest::pastes_data()
{
    QTest::addColumn<QString>("pasted");
    // `stands` is the text in the field after the paste, `read` the count the form takes from it.
    QTest::addColumn<QString>("stands");
    QTest::addColumn<int>("read");
    for (const cases::PasteCase& c : cases::PasteCases)
        QTest::newRow(c.name) << QString::fromUtf8(c.pasted) << QString::fromUtf8(c.stands) << c.read;
}

void WindowTest::pastes()
{
    QFETCH(QString, pasted);
    QFETCH(QString, stands);
    QFETCH(int, read);
    showForm();
    form_->Spin1()->setFocus();
    const int before = form_->generationCount();
    QTest::keyClick(focusOwner(), Qt::Key_A, Qt::ControlModifier);
    // The old value is still selected at this point, so the paste replaces it. What the clipboard
    // held before is overwritten and not put back; the rows do not depend on it, as each sets its
    // own text.
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form_->Spin1()->text(), stands);
    QCOMPARE(form_->readParameters().count, read);
    settle();
    QCOMPARE(form_->generationCount(), before);
}

void WindowTest::wheel_data()
{
    QTest::addColumn<bool>("overTheFocus");
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("spin1After");
    QTest::addColumn<QString>("spin4After");
    for (const cases::WheelCase& c : cases::WheelCases)
        QTest::newRow(c.name) << c.overTheFocus << c.delta << c.ctrl << QString::fromUtf8(c.spin1After)
                              << QString::fromUtf8(c.spin4After);
}

void WindowTest::wheel()
{
    QFETCH(bool, overTheFocus);
    QFETCH(int, delta);
    QFETCH(bool, ctrl);
    QFETCH(QString, spin1After);
    QFETCH(QString, spin4After);
    showForm();
    // The pointer is over Spin1 in each row; what changes is whether Spin1 or Spin4 has the focus.
    // Both texts are compared, so a step that lands in the wrong field shows up, and the focus
    // must not follow the wheel.
    QWidget* focus = overTheFocus ? form_->Spin1() : form_->Spin4();
    focus->setFocus();
    const int before = form_->generationCount();
    wheelOver(*form_->Spin1(), delta, ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(form_->Spin1()->text(), spin1After);
    QCOMPARE(form_->Spin4()->text(), spin4After);
    QCOMPARE(focusOwner(), focus);
    settle();
    QCOMPARE(form_->generationCount(), before);
}

void WindowTest::wheelTurns_data()
{
    QTest::addColumn<int>("row");
    // A case holds a list of turns of its own length, so the row carries the case's index and the
    // test looks the case up again.
    for (int i = 0; i < int(std::size(cases::WheelTurnsCases)); ++i)
        QTest::newRow(cases::WheelTurnsCases[i].name) << i;
}

void WindowTest::wheelTurns()
{
    QFETCH(int, row);
    const cases::WheelTurnsCase& c = cases::WheelTurnsCases[row];
    showForm();
    form_->Spin1()->setFocus();
    const int before = form_->generationCount();
    for (int i = 0; i < c.turnCount; ++i) {
        const cases::WheelTurn& turn = c.turns[i];
        switch (turn.move) {
        case cases::WheelMove::Turn:
            wheelOver(*form_->Spin1(), turn.delta, Qt::NoModifier);
            break;
        case cases::WheelMove::TurnOverAnotherField:
            wheelOver(*form_->Spin4(), turn.delta, Qt::NoModifier);
            break;
        case cases::WheelMove::LeaveAndComeBack:
            // The focus leaves the field for a moment and returns. To the field this is a real
            // loss of focus, so whatever it kept from the turns before can be seen to survive or
            // not in the final text.
            form_->Button1->setFocus();
            form_->Spin1()->setFocus();
            break;
        }
        // Checked after each move and not only at the end, because a turn over Spin4 could take
        // the focus and a later move could bring it back unnoticed.
        QCOMPARE(focusOwner(), form_->Spin1());
    }
    QCOMPARE(form_->Spin1()->text(), QString::fromUtf8(c.spin1After));
    QCOMPARE(form_->Spin4()->text(), QStringLiteral("0"));
    settle();
    QCOMPARE(form_->generationCount(), before);
}

void WindowTest::fieldKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    for (const cases::FieldKeyCase& c : cases::FieldKeyCases) {
        // What is left after the three named kinds is the digit with Alt. A new kind of key needs
        // a branch of its own here, or it would be sent as a 5.
        const int key = c.key == cases::FieldKeyPress::PageUp      ? Qt::Key_PageUp
                        : c.key == cases::FieldKeyPress::PageDown  ? Qt::Key_PageDown
                        : c.key == cases::FieldKeyPress::AltLetter ? Qt::Key_Z
                                                                   : Qt::Key_5;
        const bool alt = c.key == cases::FieldKeyPress::AltLetter || c.key == cases::FieldKeyPress::AltDigit;
        QTest::newRow(c.name) << key << int(alt ? Qt::AltModifier : Qt::NoModifier)
                              << QString::fromUtf8(c.after);
    }
}

void WindowTest::fieldKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    showForm();
    form_->Spin4()->setText(QStringLiteral("50"));
    form_->Spin4()->setFocus();
    // End puts the cursor behind the 50 and drops any selection. A digit that got through would
    // then make 505 and a letter would be added at the end, so the text tells whether the key was
    // let in.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    const int before = form_->generationCount();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(form_->Spin4()->text(), after);
    QCOMPARE(focusOwner(), form_->Spin4());
    settle();
    QCOMPARE(form_->generationCount(), before);
    QCOMPARE(form_->beeps, 0);
}

void WindowTest::valueSetByAnAssistiveTool_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("after");
    for (const cases::ValueSetCase& c : cases::ValueSetCases)
        QTest::newRow(c.name) << c.value << QString::fromUtf8(c.after);
}

void WindowTest::valueSetByAnAssistiveTool()
{
    QFETCH(int, value);
    QFETCH(QString, after);
    showForm();
    // The value is set through Qt's accessibility interface, the way a screen reader would do it,
    // and not through the field's own functions. The interface is checked for null first, as a
    // widget may offer none, or one without a value.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(form_->Spin4());
    QVERIFY(field && field->valueInterface());
    const int before = form_->generationCount();
    field->valueInterface()->setCurrentValue(value);
    QCOMPARE(form_->Spin4()->text(), after);
    settle();
    QCOMPARE(form_->generationCount(), before);
}

void WindowTest::sizeTypedAndRepaintedWhileFocused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QSize>("picture");   // none: no new picture
    QTest::addColumn<QRect>("shownPart"); // of the picture
    QTest::addColumn<QPoint>("shownAt");  // in the paint box

    // The box is taken from the layout at the designed client size, which is the size showForm()
    // leaves the window in. The expected parts are worked out from it, so they hold only as long
    // as the test does not resize.
    const form::Place place = form::arrange(form::ClientWidth, form::ClientHeight).paintbox1;
    const QSize box(place.width, place.height);
    const QSize start = startSize();
    const QString width = QString::fromUtf8(fieldFor(&tavorlin::PictureParameters::width).name);
    const QString height = QString::fromUtf8(fieldFor(&tavorlin::PictureParameters::height).name);
    // clang-format off
    // Cropped evenly: as many columns off either side, (1500 - 810) / 2 = 345 in the designed window.
    QTest::newRow("width 1500") << width << "1500" << QSize(1500, start.height())
                                << QRect((1500 - box.width()) / 2, 0, box.width(), start.height())
                                << QPoint(0, (box.height() - start.height()) / 2);
    // An odd difference leaves the extra row off the lower side: 417 above, 418 below of 665.
    QTest::newRow("height 1500") << height << "1500" << QSize(start.width(), 1500)
                                 << QRect(0, (1500 - box.height()) / 2, start.width(), box.height())
                                 << QPoint((box.width() - start.width()) / 2, 0);
    // Too large an area for any picture.
    QTest::newRow("width 99999") << width << "99999" << QSize() << QRect() << QPoint();
    QTest::newRow("height 99999") << height << "99999" << QSize() << QRect() << QPoint();
    // clang-format on
}

void WindowTest::sizeTypedAndRepaintedWhileFocused()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QSize, picture);
    QFETCH(QRect, shownPart);
    QFETCH(QPoint, shownAt);
    showForm();
    auto* spin = form_->findChild<tavorlin::qt::SpinEdit*>(field);
    spin->setFocus();
    QTest::keyClick(focusOwner(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(spin->text(), typed);
    const QImage before = onScreen(*form_);
    const int generations = form_->generationCount();

    form_->Paintbox1->repaint();
    settle();
    // The attempt counts as a generation even where the size is refused. That no error was
    // recorded shows that such a size is passed over quietly and not reported in a box.
    QCOMPARE(form_->generationCount(), generations + 1);
    QVERIFY(form_->errors.empty());
    QVERIFY(spin->hasFocus());
    QCOMPARE(spin->text(), typed);

    const QImage off = tavorlin::asQImage(form_->picture().offScreen().image());
    const QImage now = onScreen(*form_);
    // QSize() is -1 x -1 and thus not valid, which marks the rows without a new picture. There the
    // picture keeps its start size and the screen must be the same, pixel for pixel, as before the
    // repaint.
    if (!picture.isValid()) {
        QCOMPARE(off.size(), startSize());
        QCOMPARE(now, before);
        return;
    }
    QCOMPARE(off.size(), picture);
    QCOMPARE(form_->picture().RectCount, startParameters().count);
    const QRect place(shownAt, shownPart.size());
    // The part that shows the picture is compared exactly, and the loop below then asks for white
    // everywhere else. Together they cover the whole box, so a picture shifted by one pixel fails.
    QCOMPARE(now.copy(place), off.copy(shownPart));
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x)
            if (!place.contains(x, y) && now.pixel(x, y) != qRgb(255, 255, 255))
                QFAIL(qPrintable(QStringLiteral("not white at %1, %2").arg(x).arg(y)));
}

void WindowTest::tabOrder_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("backwards");
    for (const cases::TabCase& c : cases::TabCases)
        QTest::newRow(c.name) << c.selected << c.backwards;
}

void WindowTest::tabOrder()
{
    QFETCH(int, selected);
    QFETCH(bool, backwards);
    showForm();
    // The selected item holds the focus when the window first becomes active.
    QCOMPARE(focusOwner(), form_->Radiogroup1->item(0));
    // The group is a single stop for Tab: its selected item. Selecting and focusing the item puts
    // the start of the walk where the chain expects it.
    form_->Radiogroup1->setItemIndex(selected);
    form_->Radiogroup1->item(selected)->setFocus();

    QList<QWidget*> chain;
    for (const char* name : cases::TabChain)
        chain.append(form_->findChild<QWidget*>(QLatin1String(name)));
    // The walk goes once round, so the item it starts from is also where it ends.
    chain.append(form_->Radiogroup1->item(selected));
    if (backwards) {
        std::reverse(chain.begin(), chain.end());
        chain.removeFirst();
        chain.append(form_->Radiogroup1->item(selected));
    }
    for (QWidget* expected : chain) {
        QVERIFY(expected);
        // With Shift held, Qt reports the key as Backtab and not as Tab, so both the key and the
        // modifier change.
        QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(focusOwner(), expected);
    }
}

void WindowTest::arrowsInRadioGroup_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    for (const cases::ArrowCase& c : cases::ArrowCases)
        QTest::newRow(c.name) << c.from << int(qtKey(c.key)) << c.to;
}

void WindowTest::arrowsInRadioGroup()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    showForm();
    form_->Radiogroup1->setItemIndex(from);
    form_->Radiogroup1->item(from)->setFocus();
    settle();
    // Taken only now, so that anything drawn by the selection set just above is not counted as the
    // work of the arrow key.
    const int before = form_->generationCount();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(form_->Radiogroup1->itemIndex(), to);
    QVERIFY(!form_->Radiogroup1->item(from)->isChecked() || from == to);
    QCOMPARE(focusOwner(), form_->Radiogroup1->item(to));
    // The arrow selects at once, without a further key, and the new selection draws exactly one
    // picture, whose scheme is the index of the item reached.
    QCOMPARE(form_->generationCount(), before + 1);
    QCOMPARE(form_->picture().parameters().scheme, to);
}

void WindowTest::keys_data()
{
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("generations");
    QTest::addColumn<int>("beeps");
    for (const cases::KeyCase& c : cases::KeyCases)
        QTest::newRow(c.name) << int(c.focus) << int(qtKey(c.key)) << c.generations << c.beeps;
}

void WindowTest::keys()
{
    QFETCH(int, focus);
    QFETCH(int, key);
    QFETCH(int, generations);
    QFETCH(int, beeps);
    showForm();
    const auto where = cases::Where(focus);
    // The casts give the three branches one common pointer type, which the conditional operator
    // needs.
    QWidget* target = where == cases::Where::Item     ? static_cast<QWidget*>(form_->Radiogroup1->item(0))
                      : where == cases::Where::Button ? static_cast<QWidget*>(form_->Button1)
                                                      : static_cast<QWidget*>(form_->Spin2());
    target->setFocus();
    settle();
    const int before = form_->generationCount();
    const QString text = form_->Spin2()->text();
    // Set to 0 so that only the beeps of the key below are counted.
    form_->beeps = 0;

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // Compared once directly after the key and once after the pending events: the generation has
    // to happen within the key press, and nothing may follow it.
    QCOMPARE(form_->generationCount(), before + generations);
    settle();
    QCOMPARE(form_->generationCount(), before + generations);
    QCOMPARE(form_->beeps, beeps);
    QCOMPARE(focusOwner(), target);
    // No key of the table may close the window, change the selected item or touch the text of a
    // field.
    QVERIFY(form_->isVisible());
    QCOMPARE(form_->Radiogroup1->itemIndex(), 0);
    QCOMPARE(form_->Spin2()->text(), text);
}

void WindowTest::arrowsOnTheButton_data()
{
    QTest::addColumn<int>("key");
    // The names are looked up by the value of the enumerator, so their order must be that of
    // cases::Arrow, beginning at 0.
    const char* names[] = {"Up", "Down", "Left", "Right"};
    for (const cases::Arrow key : cases::ButtonArrows)
        QTest::newRow(names[int(key)]) << int(qtKey(key));
}

void WindowTest::arrowsOnTheButton()
{
    QFETCH(int, key);
    showForm();
    form_->Button1->setFocus();
    settle();
    const int before = form_->generationCount();
    const int selected = form_->Radiogroup1->itemIndex();

    // Qt's buttons by themselves use the arrow keys to move the focus to a neighbour. Here the key
    // must have no effect at all: not on the focus, nor on the selected item, nor on the picture.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    settle();
    QCOMPARE(focusOwner(), form_->Button1);
    QCOMPARE(form_->Radiogroup1->itemIndex(), selected);
    QCOMPARE(form_->generationCount(), before);
}

void WindowTest::labelsLeadNowhere_data()
{
    QTest::addColumn<QString>("label");
    for (const cases::FieldCase& c : cases::Fields)
        QTest::newRow(c.label) << QString::fromUtf8(c.label);
}

// A label names its field to assistive tools, and that is all: a click on
// it, or Alt with a letter of its text, leaves the focus where it is.
void WindowTest::labelsLeadNowhere()
{
    QFETCH(QString, label);
    showForm();
    auto* caption = form_->findChild<QLabel*>(label);
    QVERIFY(caption);
    QWidget* focus = focusOwner();
    const int before = form_->generationCount();

    QTest::mouseClick(caption, Qt::LeftButton);
    QCOMPARE(focusOwner(), focus);
    for (const QChar letter : caption->text()) {
        // The key is worked out from the letter's distance to A, which holds for the 26 plain
        // letters only: c becomes C, 2 places on, so Key_C. Umlauts, digits and signs are left
        // out.
        if (!letter.isLetter() || letter.unicode() > 0x7f)
            continue;
        const auto key = Qt::Key(Qt::Key_A + (letter.toUpper().unicode() - 'A'));
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCOMPARE(focusOwner(), focus);
    }
    settle();
    QCOMPARE(form_->generationCount(), before);
}

void WindowTest::buttonShowsFocus_data()
{
    QTest::addColumn<bool>("byTab");
    // clang-format off
    QTest::newRow("focus by Tab") << true;
    QTest::newRow("focus by a click") << false;
    // clang-format on
}

void WindowTest::buttonShowsFocus()
{
    QFETCH(bool, byTab);
    showForm();
    QPushButton& button = *form_->Button1;
    // A default button may be drawn with a frame of its own. It is the default before the focus
    // comes, so `without` already has that frame and the difference found below is due to the
    // focus.
    QVERIFY(button.isDefault());
    QVERIFY(!button.hasFocus());
    const QImage without = button.grab().toImage();

    if (byTab)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else
        QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.hasFocus());
    const QImage with = button.grab().toImage();
    QVERIFY(with != without);

    // Nothing of the mark stays once the focus has moved on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!button.hasFocus());
    QCOMPARE(button.grab().toImage(), without);
}

void WindowTest::eachEventMakesOneGeneration_data()
{
    QTest::addColumn<QString>("event");
    // clang-format off
    QTest::newRow("button click") << "button";
    QTest::newRow("scheme chosen by mouse") << "scheme";
    QTest::newRow("paint request") << "paint";
    // clang-format on
}

void WindowTest::eachEventMakesOneGeneration()
{
    QFETCH(QString, event);
    showForm();
    const int before = form_->generationCount();
    const QImage old = onScreen(*form_);

    if (event == "button")
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
    else if (event == "scheme")
        QTest::mouseClick(form_->Radiogroup1->item(5), Qt::LeftButton);
    else
        form_->Paintbox1->repaint();

    // On screen at once, and without a second generation.
    QCOMPARE(form_->generationCount(), before + 1);
    const QImage now = onScreen(*form_);
    QCOMPARE(now, expectedPresentation(*form_));
    // Guards the comparison above: with the old picture still in place on both sides it would hold
    // as well. The pictures are random, so a new one differs from the last.
    QVERIFY(now != old);
    settle();
    QCOMPARE(form_->generationCount(), before + 1);
    if (event == "scheme")
        QCOMPARE(form_->picture().parameters().scheme, 5);
}

void WindowTest::reclickingSelectedSchemeDrawsNothing()
{
    showForm();
    QTest::mouseClick(form_->Radiogroup1->item(2), Qt::LeftButton);
    settle();
    // The first click changes the scheme and draws, so the count is taken after it. The second
    // click finds the item already selected and must leave everything as it is.
    const int before = form_->generationCount();
    QTest::mouseClick(form_->Radiogroup1->item(2), Qt::LeftButton);
    settle();
    QCOMPARE(form_->generationCount(), before);
    QCOMPARE(form_->Radiogroup1->itemIndex(), 2);
}

void WindowTest::partialRepaintShowsNewPictureOnlyInClip()
{
    showForm();
    const QImage old = onScreen(*form_);
    // In the coordinates of the paint box, as is the image that onScreen() returns.
    const QRect clip(250, 150, 200, 120);
    const int before = form_->generationCount();

    form_->Paintbox1->repaint(clip);
    QCOMPARE(form_->generationCount(), before + 1);

    const QImage now = onScreen(*form_);
    const QImage fresh = expectedPresentation(*form_);
    QCOMPARE(now.copy(clip), fresh.copy(clip));
    // If the two pictures were alike inside the clip, the check above would pass without anything
    // having been painted.
    QVERIFY(old.copy(clip) != fresh.copy(clip));
    // Everything but the clip still shows the old picture.
    QImage masked = now;
    QImage oldMasked = old;
    for (int y = clip.top(); y <= clip.bottom(); ++y)
        for (int x = clip.left(); x <= clip.right(); ++x) {
            // Both copies get the same colour inside the clip, so the comparison that follows is
            // about the pixels outside it. The loops include bottom() and right(), which are the
            // last row and column: 269 and 449 for this clip.
            masked.setPixel(x, y, 0xff000000u);
            oldMasked.setPixel(x, y, 0xff000000u);
        }
    QCOMPARE(masked, oldMasked);
    // The image the paint box keeps must be the same mixture of old and new as the screen, since
    // it is not a copy of the latest picture alone.
    QCOMPARE(form_->Paintbox1->image(), now);
}

void WindowTest::resizeCentresNewPicture()
{
    showForm();
    const int before = form_->generationCount();
    form_->resize(1100, 750);
    // At least one generation is asked for and not exactly one, since a resize may bring more than
    // one paint.
    QTRY_VERIFY(form_->generationCount() > before);
    settle();

    const QSize box = form_->Paintbox1->size();
    QCOMPARE(box, QSize(1100 - form::Panel3Width, 750));
    const QImage now = onScreen(*form_);
    QCOMPARE(now, expectedPresentation(*form_));
    const QSize picture = startSize();
    // expectedPresentation() relies on the program's own composing, so the place is worked out
    // here a second time without it. Two opposite corners must show the outline and the pixels
    // just beyond them white, which fixes the position and the size to the pixel. The picture has
    // to be smaller than the box for this.
    const int dx = (box.width() - picture.width()) / 2;
    const int dy = (box.height() - picture.height()) / 2;
    const int right = dx + picture.width() - 1;
    const int bottom = dy + picture.height() - 1;
    const QRgb outline = tavorlin::toPixel(tavorlin::OutlineColour);
    QCOMPARE(now.pixel(dx, dy), outline);
    QCOMPARE(now.pixel(right, bottom), outline);
    QCOMPARE(now.pixel(dx - 1, dy), qRgb(255, 255, 255));
    QCOMPARE(now.pixel(dx, dy - 1), qRgb(255, 255, 255));
    QCOMPARE(now.pixel(right + 1, bottom), qRgb(255, 255, 255));
    QCOMPARE(now.pixel(right, bottom + 1), qRgb(255, 255, 255));
}

void WindowTest::restoreFromMinimisedMakesOneGeneration()
{
    showForm();
    const QImage old = onScreen(*form_);
    const int before = form_->generationCount();

    form_->showMinimized();
    settle();
    QVERIFY(form_->isMinimized());
    // Minimising draws nothing, so the one generation found further down belongs to the restoring.
    QCOMPARE(form_->generationCount(), before);

    form_->showNormal();
    QTRY_COMPARE(form_->generationCount(), before + 1);
    settle();
    QCOMPARE(form_->generationCount(), before + 1);
    const QImage now = onScreen(*form_);
    QCOMPARE(now, expectedPresentation(*form_));
    QVERIFY(now != old);
}

void WindowTest::exposedPart_data()
{
    QTest::addColumn<QString>("first"); // "cover": another window over it and away; "press": a new picture
    QTest::addColumn<QRect>("exposed"); // in the window
    QTest::addColumn<QRect>("drawn");   // in the paint box; empty: no generation

    // Places in the window and in the box differ by the panel's width of 161: the part at 411 in
    // the window is at 411 - 161 = 250 in the box.
    const QRect wholeWindow(0, 0, 971, 665);
    const QRect wholeBox(0, 0, 810, 665);
    const QRect part(411, 150, 200, 120);
    const QRect partInBox(250, 150, 200, 120);
    // clang-format off
    QTest::newRow("uncovered inside the paint box") << "cover" << part << partInBox;
    // The exposed columns are 100 to 260. The panel has those up to 160, which leaves 161 to 260
    // for the box: its columns 0 to 99, so 100 of them are drawn.
    QTest::newRow("uncovered across panel and paint box") << "cover" << QRect(100, 300, 161, 50)
                                                          << QRect(0, 300, 100, 50);
    // Ends at column 149, short of the box at 161, so there is nothing for the paint box to draw.
    QTest::newRow("uncovered in the panel only") << "cover" << QRect(10, 10, 140, 300) << QRect();
    QTest::newRow("part after a press") << "press" << part << partInBox;
    // Unlike the rows below, the picture on screen comes from the button here and not from a paint
    // request, so even exposing the whole window makes a new one.
    QTest::newRow("whole window after a press") << "press" << wholeWindow << wholeBox;
    // The platform shows again what the last paint request drew, as after
    // mapping, resizing or activating the window.
    QTest::newRow("whole window after the first paint") << "" << wholeWindow << QRect();
    QTest::newRow("whole window after another window") << "cover" << wholeWindow << QRect();
    QTest::newRow("part after the first paint") << "" << part << QRect();
    // clang-format on
}

void WindowTest::exposedPart()
{
    QFETCH(QString, first);
    QFETCH(QRect, exposed);
    QFETCH(QRect, drawn);
    showForm();
    if (first == "cover") {
        QWidget cover;
        // The second window lies exactly over the part that is exposed later. Its place has to be
        // given in screen coordinates, as it is a window of its own.
        cover.setGeometry(QRect(form_->mapToGlobal(exposed.topLeft()), exposed.size()));
        cover.show();
        cover.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&cover));
        cover.close();
        settle();
    } else if (first == "press") {
        form_->Button1->click();
    }
    // Both are taken after the cover has gone or the button has drawn, so only the exposure itself
    // is measured.
    const QImage old = onScreen(*form_);
    const int before = form_->generationCount();

    exposeWindowPart(*form_, exposed);
    QCOMPARE(form_->generationCount(), before + (drawn.isEmpty() ? 0 : 1));
    settle();
    QCOMPARE(form_->generationCount(), before + (drawn.isEmpty() ? 0 : 1));

    const QImage now = onScreen(*form_);
    // For a row that draws nothing `drawn` is empty, and this then asks that the whole box be as
    // it was.
    QVERIFY(showsOnlyInside(now, expectedPresentation(*form_), old, drawn));
    if (!drawn.isEmpty())
        QVERIFY(now.copy(drawn) != old.copy(drawn));
    QCOMPARE(form_->Paintbox1->image(), now);
}

void WindowTest::errorsAreShownAndTheProgramGoesOn()
{
    showForm();
    // The shared scenario decides the order of actions and what must be recorded. This test
    // supplies the two things that depend on the toolkit: how to click or repaint, and how to tell
    // that the screen shows the current picture. An empty result means that no fault was found;
    // otherwise the text says which.
    const std::string fault = cases::errorScenarioFault<tavorlin::qt::TForm1>(
        *form_,
        [this](cases::ErrorAction action) {
            if (action == cases::ErrorAction::Click)
                QTest::mouseClick(form_->Button1, Qt::LeftButton);
            else
                form_->Paintbox1->repaint();
            // Part of the action, because the error of a failing paint is shown only from a later
            // event and would not be there yet when the scenario looks.
            settle();
        },
        [this] { return onScreen(*form_) == expectedPresentation(*form_); });
    QVERIFY2(fault.empty(), fault.c_str());
    QVERIFY(form_->isVisible());
}

void WindowTest::anErrorWhileTheBoxIsOpenBeeps()
{
    showForm();
    const std::string fault = cases::boxOpenFault<tavorlin::qt::TForm1>(*form_, [this] {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        settle();
    });
    QVERIFY2(fault.empty(), fault.c_str());
}

// paintEnded comes once the toolkit's paint has returned: the box of a
// failing paint never stands over a paint under way.
void WindowTest::aFailingPaintsBoxComesAfterThePaint()
{
    showForm();
    form_->failing = true;
    // Starts as true, so the test also fails if the box never opens and the function below is
    // never called.
    bool paintingUnderTheBox = true;
    form_->whileTheBoxIsOpen = [this, &paintingUnderTheBox] {
        paintingUnderTheBox = form_->Paintbox1->paintingActive();
    };
    form_->Paintbox1->repaint();
    // repaint() has returned, yet nothing has been shown: the error waits for the event loop.
    // After settle() there must be exactly one.
    QVERIFY(form_->errors.empty());
    settle();
    QCOMPARE(form_->errors.size(), std::size_t{1});
    QVERIFY(!paintingUnderTheBox);
    form_->failing = false;
}

// What escapes the handler of a widget inside the window, outside the
// window's own events, is shown by that window as its own errors are.
void WindowTest::anErrorEscapingAWidgetGoesToItsWindow()
{
    // Only a virtual function is overridden and no signal or slot added, so the class can do
    // without Q_OBJECT and be local to the test. It throws on one event type alone and treats the
    // others as a plain widget does, so showing and deleting it work as usual.
    class Throwing : public QWidget {
    public:
        using QWidget::QWidget;
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::User)
                throw std::runtime_error("Zugriffsverletzung");
            return QWidget::event(event);
        }
    };
    showForm();
    // The panel owns the widget and deletes it together with the form.
    auto* inside = new Throwing(form_->Panel3);
    form_->failing = true;
    // With `failing` set, this click brings a second error while the first is still on show. It
    // must end in a beep and no second box, which is why one error and one beep are expected
    // below.
    form_->whileTheBoxIsOpen = [this] { QTest::mouseClick(form_->Button1, Qt::LeftButton); };
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(inside, &event);
    QCOMPARE(form_->errors.size(), std::size_t{1});
    // The text is shown as a sentence: the full stop is not in the exception's message but added
    // on the way to the box.
    QCOMPARE(form_->errors[0].second, std::string("Zugriffsverletzung."));
    // One box at a time for the window's errors and what escaped alike.
    QCOMPARE(form_->beeps, 1);
    form_->failing = false;
}

int main(int argc, char** argv)
{
    // A plain QApplication does not turn an exception that leaves an event handler into a message,
    // and QTEST_MAIN would create one of those. The test of an error escaping a widget therefore
    // needs the program's own application class. It has to exist before any widget does, so it
    // comes first.
    tavorlin::qt::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    WindowTest test;
    // The result is 0 when the tests have passed, which makes it usable as the exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
