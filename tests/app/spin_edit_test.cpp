// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "spin_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

namespace {

// A field for the count, 5 .. 100 at 40, and a button to take the focus away,
// in an active window.
struct FieldWindow {
    QWidget window;
    SpinEdit* spin = new SpinEdit(5, 100, 40);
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
};

} // namespace

class SpinEditTest : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void stepping_data();
    void stepping();
    void leavingBringsIntoRange_data();
    void leavingBringsIntoRange();
    void onlyTheseStep_data();
    void onlyTheseStep();
};

namespace {

void typeInto(SpinEdit& spin, const QString& text) { spin.findChild<QLineEdit*>()->setText(text); }

// A turn of the wheel with the pointer over the middle of `target`, as the
// window system delivers it: to the window, which passes it on to the
// widget under the pointer and may give that the focus.
void wheelOver(QWidget& target, int delta, Qt::KeyboardModifiers modifiers)
{
    QWidget* window = target.window();
    const QPoint local = target.mapTo(window, target.rect().center());
    QWheelEvent wheel(local, window->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QCoreApplication::instance()->notify(window->windowHandle(), &wheel);
}

} // namespace

void SpinEditTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    // clang-format off
    QTest::newRow("in range") << "42" << 42;
    QTest::newRow("above the maximum") << "500" << 500;
    QTest::newRow("below the minimum") << "-5" << -5;
    QTest::newRow("empty") << "" << 5;
    QTest::newRow("letters") << "abc" << 5;
    QTest::newRow("digits and letters") << "12a" << 5;
    QTest::newRow("beyond 32 bits") << "2147483648" << 5;
    QTest::newRow("largest 32-bit") << "2147483647" << 2147483647;
    // clang-format on
}

void SpinEditTest::value()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    SpinEdit spin(5, 100, 40);
    typeInto(spin, text);
    QCOMPARE(spin.value(), value);
    // Reading the value leaves the text alone.
    QCOMPARE(spin.text(), text);
}

void SpinEditTest::stepping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("up") << "40" << int(Qt::Key_Up) << "41";
    QTest::newRow("down") << "40" << int(Qt::Key_Down) << "39";
    QTest::newRow("up at the maximum") << "100" << int(Qt::Key_Up) << "100";
    QTest::newRow("down at the minimum") << "5" << int(Qt::Key_Down) << "5";
    QTest::newRow("down from above the range") << "500" << int(Qt::Key_Down) << "100";
    QTest::newRow("up from below the range") << "-5" << int(Qt::Key_Up) << "5";
    QTest::newRow("up from no integer") << "abc" << int(Qt::Key_Up) << "6";
    // clang-format on
}

void SpinEditTest::stepping()
{
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(QString, after);
    SpinEdit spin(5, 100, 40);
    typeInto(spin, text);
    QTest::keyClick(&spin, Qt::Key(key));
    QCOMPARE(spin.text(), after);
}

void SpinEditTest::leavingBringsIntoRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    // clang-format off
    QTest::newRow("in range stays") << "40" << "40";
    QTest::newRow("above the maximum") << "500" << "100";
    QTest::newRow("below the minimum") << "-5" << "5";
    // clang-format on
    // Reads as the minimum, which is in range.
    // clang-format off
    QTest::newRow("no integer stays") << "abc" << "abc";
    // clang-format on
}

void SpinEditTest::leavingBringsIntoRange()
{
    QFETCH(QString, text);
    QFETCH(QString, after);
    FieldWindow window;
    QVERIFY(window.active());
    SpinEdit* spin = window.spin;
    QPushButton* other = window.other;
    spin->setFocus();
    QVERIFY(spin->hasFocus());
    // Typed key by key, the text stands as typed, in range or not, while the
    // field has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QCOMPARE(spin->text(), text);
    other->setFocus();
    QCOMPARE(spin->text(), after);
}

void SpinEditTest::onlyTheseStep_data()
{
    QTest::addColumn<QString>("action"); // "key", "wheel", or "click" on the small buttons
    QTest::addColumn<int>("what");       // the key, the wheel's angle in eighths of a degree, up (1) or down
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("focused"); // the field has the focus before
    QTest::addColumn<QString>("after");

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    // clang-format off
    QTest::newRow("Up steps by one") << "key" << int(Qt::Key_Up) << none << true << "41";
    QTest::newRow("Ctrl+Up steps by one") << "key" << int(Qt::Key_Up) << ctrl << true << "41";
    QTest::newRow("Ctrl+Down steps by one") << "key" << int(Qt::Key_Down) << ctrl << true << "39";
    QTest::newRow("PageUp does nothing") << "key" << int(Qt::Key_PageUp) << none << true << "40";
    QTest::newRow("PageDown does nothing") << "key" << int(Qt::Key_PageDown) << none << true << "40";
    QTest::newRow("a digit is typed") << "key" << int(Qt::Key_5) << none << true << "405";
    QTest::newRow("Alt+letter types nothing") << "key" << int(Qt::Key_Z) << alt << true << "40";
    QTest::newRow("Alt+digit types nothing") << "key" << int(Qt::Key_5) << alt << true << "40";
    QTest::newRow("wheel up over the field being edited") << "wheel" << 120 << none << true << "41";
    QTest::newRow("wheel down over the field being edited") << "wheel" << -120 << none << true << "39";
    QTest::newRow("wheel with Ctrl steps by one") << "wheel" << 120 << ctrl << true << "41";
    QTest::newRow("two notches at once") << "wheel" << 240 << none << true << "41";
    QTest::newRow("half a notch") << "wheel" << 60 << none << true << "40";
    QTest::newRow("click on the up button") << "click" << 1 << none << true << "41";
    QTest::newRow("Ctrl+click on the up button") << "click" << 1 << ctrl << true << "41";
    QTest::newRow("Ctrl+click on the down button") << "click" << -1 << ctrl << true << "39";
    QTest::newRow("wheel up over another field") << "wheel" << 120 << none << false << "40";
    QTest::newRow("wheel down over another field") << "wheel" << -120 << none << false << "40";
    QTest::newRow("wheel with Ctrl over another field") << "wheel" << 120 << ctrl << false << "40";
    // clang-format on
}

void SpinEditTest::onlyTheseStep()
{
    QFETCH(QString, action);
    QFETCH(int, what);
    QFETCH(int, modifiers);
    QFETCH(bool, focused);
    QFETCH(QString, after);

    FieldWindow window;
    QVERIFY(window.active());
    SpinEdit* spin = window.spin;
    QPushButton* other = window.other;
    QWidget* focus = focused ? static_cast<QWidget*>(spin) : other;
    focus->setFocus();
    QVERIFY(focus->hasFocus());

    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (action == "wheel") {
        wheelOver(*spin, what, mods);
    } else if (action == "click") {
        // The buttons sit at the right end, up above down.
        const QPoint at(spin->width() - 5, what > 0 ? 5 : spin->height() - 5);
        QTest::mouseClick(spin, Qt::LeftButton, mods, at);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(what), mods);
    }
    QCOMPARE(spin->text(), after);
    // The wheel never moves the focus.
    QVERIFY(focus->hasFocus());
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
