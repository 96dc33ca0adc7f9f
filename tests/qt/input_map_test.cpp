// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The toolkit's raw events as the window's inputs, with no window at all.

#include "input_map.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>

namespace {

using tavorlin::Control;
using tavorlin::Input;
using tavorlin::InputKind;
using tavorlin::Key;

// What an event is: an input of `kind`, or none (-1).
constexpr int None = -1;
// The cast to int folds "no input" and the kind into one plain value, so the data tables can hold
// either and a single QCOMPARE checks both.
int kindOf(const std::optional<Input>& input) { return input ? int(input->kind) : None; }

} // namespace

// QTest calls each slot ending in _data first and then runs the slot of the same name once per
// row; showings() has no table and runs once. The slots share no state: each builds its own
// events, so rows can be added or reordered freely.
class InputMapTest : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void wheel_data();
    void wheel();
    void events_data();
    void events();
    void steps_data();
    void steps();
    void showings();
};

// The first three columns build the event, the last four say what must come out of it. The enums
// travel as int, and every value streamed into a row must have exactly its column's type, hence
// the int() casts.
void InputMapTest::keys_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("alt");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    // clang-format off
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << int(Key::Up) << false << false << false;
    QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << int(Key::Down) << false << false << false;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << int(Key::Left) << false << false << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << int(Key::Right) << false << false << false;
    // The keypad flag must not change the result: this row expects the same as plain Up.
    QTest::newRow("keypad Up") << int(Qt::Key_Up) << keypad << "" << int(Key::Up) << false << false << false;
    QTest::newRow("Ctrl+Up") << int(Qt::Key_Up) << ctrl << "" << int(Key::Up) << false << true << false;
    QTest::newRow("PageUp") << int(Qt::Key_PageUp) << none << "" << int(Key::PageUp) << false << false << false;
    QTest::newRow("PageDown") << int(Qt::Key_PageDown) << none << "" << int(Key::PageDown) << false << false << false;
    // Return, Escape and Tab carry control characters as text, yet must come out under their own
    // names. The key code therefore has to be looked at before the text, or these rows would end
    // as Other like Ctrl+A below.
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "\r" << int(Key::Enter) << false << false << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r" << int(Key::Enter) << false << false << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "\x1b" << int(Key::Escape) << false << false << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << int(Key::Tab) << false << false << false;
    // Qt turns Shift+Tab into a key code of its own, Key_Backtab; the window's inputs know only
    // Tab with shift set.
    QTest::newRow("Shift+Tab as Backtab") << int(Qt::Key_Backtab) << shift << "" << int(Key::Tab) << true << false << false;
    // Here the event has no Shift modifier and shift is still expected, so it has to follow from
    // the key code as well as from the modifiers.
    QTest::newRow("Backtab without Shift") << int(Qt::Key_Backtab) << none << "" << int(Key::Tab) << true << false << false;
    QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << ctrl << "\t" << int(Key::Tab) << false << true << false;
    // From here on the text decides between Character and Other. Key_A shows that the key code
    // cannot: with "A" it is a Character, with "\x01" it is Other.
    QTest::newRow("a digit") << int(Qt::Key_5) << none << "5" << int(Key::Character) << false << false << false;
    QTest::newRow("a capital") << int(Qt::Key_A) << shift << "A" << int(Key::Character) << true << false << false;
    QTest::newRow("an umlaut") << int(Qt::Key_Udiaeresis) << none << "ü" << int(Key::Character) << false << false << false;
    // Space, 0x20, is the lowest printable character and must still count as one.
    QTest::newRow("Space") << int(Qt::Key_Space) << none << " " << int(Key::Character) << false << false << false;
    QTest::newRow("Alt+letter") << int(Qt::Key_Z) << alt << "z" << int(Key::Character) << false << false << true;
    QTest::newRow("Ctrl+A, a control character") << int(Qt::Key_A) << ctrl << "\x01" << int(Key::Other) << false << true << false;
    // 0x7f lies above the space but is a control character too, so a bare "not below 0x20" test
    // would fail this row.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << "\x7f" << int(Key::Other) << false << false << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b" << int(Key::Other) << false << false << false;
    // With empty text there is no first character to look at; the result is Other, not a missing
    // input.
    QTest::newRow("F5, no text") << int(Qt::Key_F5) << none << "" << int(Key::Other) << false << false << false;
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << int(Key::Other) << false << false << false;
    // clang-format on
}

void InputMapTest::keys()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(bool, ctrl);
    QFETCH(bool, alt);
    const QKeyEvent event(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
    const std::optional<Input> input = tavorlin::qt::controlInput(event);
    // Even a key without a meaning of its own must give an input. QVERIFY also leaves the function
    // on failure, so the lines below never dereference an empty optional.
    QVERIFY(input);
    QCOMPARE(input->kind, InputKind::KeyPressed);
    QCOMPARE(int(input->key), key);
    QCOMPARE(input->shift, shift);
    QCOMPARE(input->ctrl, ctrl);
    QCOMPARE(input->alt, alt);
    // The event does not say which control received it, so the target has to stay at its default.
    QVERIFY(input->target == tavorlin::Target{});
}

// Qt counts wheel angles in eighths of a degree, 120 for a usual notch. The amount is that raw
// number with its sign: half a notch stays 60 and is not rounded. The LL suffix gives the values
// the column's type.
void InputMapTest::wheel_data()
{
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<long long>("amount");
    QTest::addColumn<bool>("ctrl");
    // clang-format off
    QTest::newRow("a notch away") << QPoint(0, 120) << int(Qt::NoModifier) << 120LL << false;
    QTest::newRow("a notch towards") << QPoint(0, -120) << int(Qt::NoModifier) << -120LL << false;
    QTest::newRow("half a notch") << QPoint(0, 60) << int(Qt::NoModifier) << 60LL << false;
    QTest::newRow("two notches") << QPoint(0, 240) << int(Qt::NoModifier) << 240LL << false;
    QTest::newRow("with Ctrl") << QPoint(0, 120) << int(Qt::ControlModifier) << 120LL << true;
    // What the toolkit's own spin box reads: the vertical part only.
    QTest::newRow("sideways") << QPoint(120, 0) << int(Qt::NoModifier) << 0LL << false;
    // Of (30, -90) only y counts, giving -90. The sideways row above likewise expects a wheel
    // input of amount 0, not none.
    QTest::newRow("diagonal") << QPoint(30, -90) << int(Qt::NoModifier) << -90LL << false;
    // clang-format on
}

void InputMapTest::wheel()
{
    QFETCH(QPoint, angle);
    QFETCH(int, modifiers);
    QFETCH(long long, amount);
    QFETCH(bool, ctrl);
    const QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), angle, Qt::NoButton,
                            Qt::KeyboardModifiers(modifiers), Qt::NoScrollPhase, false);
    const std::optional<Input> input = tavorlin::qt::controlInput(event);
    QVERIFY(input);
    QCOMPARE(input->kind, InputKind::WheelTurned);
    QCOMPARE(input->amount, amount);
    QCOMPARE(input->ctrl, ctrl);
}

// Both translators are asked about the same event and answer independently: a key press is
// KeyPressed to a control and UserActed to the window, while a wheel turn concerns the control
// alone.
void InputMapTest::events_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("ofAControl");  // what controlInput makes of it
    QTest::addColumn<int>("ofTheWindow"); // what windowInput makes of it
    const int acted = int(InputKind::UserActed);
    // clang-format off
    QTest::newRow("focus in") << int(QEvent::FocusIn) << int(InputKind::FocusGained) << None;
    QTest::newRow("focus out") << int(QEvent::FocusOut) << int(InputKind::FocusLost) << None;
    QTest::newRow("key press") << int(QEvent::KeyPress) << int(InputKind::KeyPressed) << acted;
    QTest::newRow("key release") << int(QEvent::KeyRelease) << None << None;
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << None << acted;
    QTest::newRow("mouse release") << int(QEvent::MouseButtonRelease) << None << None;
    QTest::newRow("touch") << int(QEvent::TouchBegin) << None << acted;
    QTest::newRow("wheel") << int(QEvent::Wheel) << int(InputKind::WheelTurned) << None;
    QTest::newRow("paint") << int(QEvent::Paint) << None << None;
    // clang-format on
}

void InputMapTest::events()
{
    QFETCH(int, type);
    QFETCH(int, ofAControl);
    QFETCH(int, ofTheWindow);
    const auto kind = QEvent::Type(type);
    // Each event gets the class that belongs to its type, because code that sees KeyPress or Wheel
    // may cast to that class to read its details. TouchBegin falls through to a bare QEvent, so
    // its type alone has to be enough.
    std::unique_ptr<QEvent> event;
    if (kind == QEvent::FocusIn || kind == QEvent::FocusOut)
        event = std::make_unique<QFocusEvent>(kind, Qt::TabFocusReason);
    else if (kind == QEvent::KeyPress || kind == QEvent::KeyRelease)
        event = std::make_unique<QKeyEvent>(kind, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    else if (kind == QEvent::MouseButtonPress || kind == QEvent::MouseButtonRelease)
        event = std::make_unique<QMouseEvent>(kind, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                                              Qt::LeftButton, Qt::NoModifier);
    else if (kind == QEvent::Wheel)
        event = std::make_unique<QWheelEvent>(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, 120),
                                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    else if (kind == QEvent::Paint)
        event = std::make_unique<QPaintEvent>(QRect(0, 0, 1, 1));
    else
        event = std::make_unique<QEvent>(kind);
    QCOMPARE(kindOf(tavorlin::qt::controlInput(*event)), ofAControl);
    QCOMPARE(kindOf(tavorlin::qt::windowInput(*event)), ofTheWindow);
}

// The report selects the kind and the sign of the steps selects the button; the size does not
// matter. So 10 with Press gives StepPressed on StepUp, and -10 with Release gives StepReleased on
// StepDown.
void InputMapTest::steps_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("steps"); // as the toolkit asks
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("button");
    using tavorlin::qt::StepReport;
    const int up = int(Control::StepUp);
    const int down = int(Control::StepDown);
    // clang-format off
    QTest::newRow("up pressed") << int(StepReport::Press) << 1 << int(InputKind::StepPressed) << up;
    QTest::newRow("down pressed") << int(StepReport::Press) << -1 << int(InputKind::StepPressed) << down;
    QTest::newRow("up pressed with Ctrl, ten steps") << int(StepReport::Press) << 10 << int(InputKind::StepPressed) << up;
    QTest::newRow("down repeated") << int(StepReport::Repeat) << -1 << int(InputKind::StepHeld) << down;
    QTest::newRow("up let go") << int(StepReport::Release) << 1 << int(InputKind::StepReleased) << up;
    QTest::newRow("down let go") << int(StepReport::Release) << -10 << int(InputKind::StepReleased) << down;
    // clang-format on
}

void InputMapTest::steps()
{
    QFETCH(int, report);
    QFETCH(int, steps);
    QFETCH(int, kind);
    QFETCH(int, button);
    // The result is a plain Input, not an optional: every step report makes one. The 3 passed in
    // must come back in the target beside the button.
    const Input input = tavorlin::qt::stepInput(tavorlin::qt::StepReport(report), steps, 3);
    QCOMPARE(int(input.kind), kind);
    // The inner parentheses keep the comma between the braces from splitting the macro's argument.
    QVERIFY(input.target == (tavorlin::Target{Control(button), 3}));
}

// A show event counts as Restored only when it is spontaneous, meaning that it came from the
// window system; a show() call in the program gives no input.
void InputMapTest::showings()
{
    QShowEvent byTheProgram;
    QCOMPARE(kindOf(tavorlin::qt::showInput(byTheProgram)), None);
    QShowEvent byTheWindowSystem;
    // An event made by hand is not spontaneous, and the flag has no public setter. This QtTest
    // helper sets it on any event, not just on key events.
    QSpontaneKeyEvent::setSpontaneous(&byTheWindowSystem);
    QCOMPARE(kindOf(tavorlin::qt::showInput(byTheWindowSystem)), int(InputKind::Restored));
}

// The stock main suffices, as the events go straight to the translating functions and are never
// dispatched to a widget.
QTEST_MAIN(InputMapTest)
#include "input_map_test.moc"
