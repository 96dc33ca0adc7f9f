// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Qt spin edit as a translator: what it passes on to its window for its
// keys, its buttons, its editing and leaving it, and that it does what the
// window answers. What the window then does is the shared window's, tested
// with it.

#include "spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace {

using tavorlin::Control;
using tavorlin::Input;
using tavorlin::InputKind;
using tavorlin::Outcome;
using tavorlin::Target;

// Records what its one field passes on and answers each key with `keys`;
// every other input it leaves to the field.
struct RecordingWindow final : tavorlin::qt::ControlWindow {
    QList<Input> inputs;
    Outcome keys = Outcome::ToControl;

    Target targetOf(QWidget& /*control*/) const override { return {Control::Field, 2}; }
    Outcome pass(Input event) override
    {
        inputs.append(event);
        return event.kind == InputKind::KeyPressed ? keys : Outcome::ToControl;
    }
    QList<Input> of(std::initializer_list<InputKind> kinds) const
    {
        QList<Input> found;
        for (const Input& input : inputs)
            if (std::find(kinds.begin(), kinds.end(), input.kind) != kinds.end())
                found.append(input);
        return found;
    }
};

// A field for the count, 5 .. 100 at 40, and a button to take the focus away,
// in an active window.
struct FieldWindow {
    RecordingWindow recorder;
    QWidget window;
    tavorlin::qt::SpinEdit* spin = new tavorlin::qt::SpinEdit(tavorlin::form::Spin1, &recorder);
    QPushButton* other = new QPushButton(QStringLiteral("other"));

    FieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
    // Where the buttons sit: at the right end, up above down.
    QPoint button(int direction) const { return {spin->width() - 5, direction > 0 ? 5 : spin->height() - 5}; }
};

} // namespace

class SpinEditTest : public QObject {
    Q_OBJECT
private slots:
    void aClickOnAButton_data();
    void aClickOnAButton();
    void aHeldButtonRepeats();
    void theWindowsAnswerToAKey_data();
    void theWindowsAnswerToAKey();
    void leavingIsPassedOnAndTheTextStays();
    void onlyTheUsersEditingIsPassedOn();
    void aValueSetFromOutside();
};

void SpinEditTest::aClickOnAButton_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button"); // the target's control
    const int up = int(Control::StepUp);
    const int down = int(Control::StepDown);
    // clang-format off
    QTest::newRow("up") << 1 << int(Qt::NoModifier) << up;
    QTest::newRow("down") << -1 << int(Qt::NoModifier) << down;
    QTest::newRow("Ctrl, up") << 1 << int(Qt::ControlModifier) << up;
    QTest::newRow("Ctrl, down") << -1 << int(Qt::ControlModifier) << down;
    // clang-format on
}

void SpinEditTest::aClickOnAButton()
{
    QFETCH(int, direction);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    QTest::mouseClick(window.spin, Qt::LeftButton, Qt::KeyboardModifiers(modifiers),
                      window.button(direction));

    const QList<Input> steps =
        window.recorder.of({InputKind::StepPressed, InputKind::StepHeld, InputKind::StepReleased});
    QCOMPARE(steps.size(), 2);
    QCOMPARE(steps[0].kind, InputKind::StepPressed);
    QCOMPARE(steps[1].kind, InputKind::StepReleased);
    for (const Input& step : steps)
        QVERIFY(step.target == (Target{Control(button), 2}));
    // The field's text is the window's to set.
    QCOMPARE(window.spin->text(), QStringLiteral("40"));
    QVERIFY(window.spin->hasFocus());
}

void SpinEditTest::aHeldButtonRepeats()
{
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    QTest::mousePress(window.spin, Qt::LeftButton, Qt::NoModifier, window.button(-1));
    // The toolkit's own repeat, however long it waits before it starts.
    QTRY_VERIFY_WITH_TIMEOUT(window.recorder.of({InputKind::StepHeld}).size() >= 2, 5000);
    QTest::mouseRelease(window.spin, Qt::LeftButton, Qt::NoModifier, window.button(-1));

    const QList<Input> steps =
        window.recorder.of({InputKind::StepPressed, InputKind::StepHeld, InputKind::StepReleased});
    QCOMPARE(steps.front().kind, InputKind::StepPressed);
    QCOMPARE(steps.back().kind, InputKind::StepReleased);
    QCOMPARE(window.recorder.of({InputKind::StepPressed}).size(), 1);
    for (const Input& step : steps)
        QVERIFY(step.target == (Target{Control::StepDown, 2}));
    // Once let go, it repeats no more.
    const qsizetype held = window.recorder.of({InputKind::StepHeld}).size();
    QTest::qWait(300);
    QCOMPARE(window.recorder.of({InputKind::StepHeld}).size(), held);
    QCOMPARE(window.spin->text(), QStringLiteral("40"));
}

void SpinEditTest::theWindowsAnswerToAKey_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("focusStays");
    // clang-format off
    QTest::newRow("a digit to the field") << int(Qt::Key_5) << int(Outcome::ToControl) << "405" << true << true;
    QTest::newRow("a digit taken") << int(Qt::Key_5) << int(Outcome::Taken) << "40" << true << true;
    QTest::newRow("a digit to the window") << int(Qt::Key_5) << int(Outcome::ToWindow) << "40" << false << true;
    QTest::newRow("Up to the field") << int(Qt::Key_Up) << int(Outcome::Taken) << "40" << true << true;
    QTest::newRow("Enter to the window") << int(Qt::Key_Return) << int(Outcome::ToWindow) << "40" << false << true;
    // The toolkit's own Tab chain is kept from moving the focus.
    QTest::newRow("Tab taken") << int(Qt::Key_Tab) << int(Outcome::Taken) << "40" << true << true;
    QTest::newRow("Tab to the field") << int(Qt::Key_Tab) << int(Outcome::ToControl) << "40" << true << false;
    // clang-format on
}

void SpinEditTest::theWindowsAnswerToAKey()
{
    QFETCH(int, key);
    QFETCH(int, answer);
    QFETCH(QString, after);
    QFETCH(bool, accepted);
    QFETCH(bool, focusStays);
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    window.spin->editor()->end(false);
    window.recorder.keys = Outcome(answer);
    window.recorder.inputs.clear();

    const char typed = QTest::keyToAscii(Qt::Key(key));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed ? QString(QLatin1Char(typed)) : QString());
    QCoreApplication::sendEvent(window.spin, &press);
    QCOMPARE(press.isAccepted(), accepted);
    const QList<Input> keys = window.recorder.of({InputKind::KeyPressed});
    QCOMPARE(keys.size(), 1);
    QVERIFY(keys[0].target == (Target{Control::Field, 2}));
    QCOMPARE(window.spin->text(), after);
    QCOMPARE(window.spin->hasFocus(), focusStays);
    QVERIFY(window.recorder.of({InputKind::StepPressed}).isEmpty());
}

void SpinEditTest::leavingIsPassedOnAndTheTextStays()
{
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    QCOMPARE(window.spin->text(), QStringLiteral("500"));
    QVERIFY(window.recorder.of({InputKind::FocusLost}).isEmpty());
    window.other->setFocus();
    const QList<Input> left = window.recorder.of({InputKind::FocusLost});
    QCOMPARE(left.size(), 1);
    QVERIFY(left[0].target == (Target{Control::Field, 2}));
    QCOMPARE(window.spin->text(), QStringLiteral("500"));
}

void SpinEditTest::onlyTheUsersEditingIsPassedOn()
{
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    window.spin->setText(QStringLiteral("12"));
    QVERIFY(window.recorder.of({InputKind::TextEdited}).isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("3"));
    QCOMPARE(window.recorder.of({InputKind::TextEdited}).size(), 1);
    QCOMPARE(window.spin->text(), QStringLiteral("123"));
    // An assistive tool writes to the editor itself.
    window.spin->editor()->setText(QStringLiteral("77"));
    QCOMPARE(window.recorder.of({InputKind::TextEdited}).size(), 2);
}

void SpinEditTest::aValueSetFromOutside()
{
    FieldWindow window;
    QVERIFY(window.active());
    // Readers read what the window last said, not a reading of their own.
    QCOMPARE(window.spin->property("value").toInt(), 40);
    window.spin->setProperty("value", 77);
    const QList<Input> set = window.recorder.of({InputKind::ValueSet});
    QCOMPARE(set.size(), 1);
    QCOMPARE(set[0].amount, 77);
    QVERIFY(set[0].target == (Target{Control::Field, 2}));
    QCOMPARE(window.spin->text(), QStringLiteral("40"));
    window.spin->describeValue(12);
    QCOMPARE(window.spin->property("value").toInt(), 12);
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
