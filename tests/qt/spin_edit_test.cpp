// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The Qt spin edit as a translator: which keys and clicks ask for a step
// up or down, that leaving is reported, and that Enter goes on to the window. How
// far a request steps and what a step or leaving does to the text are the shared
// window's, tested with it.

#include "form_rules.h"
#include "spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A field for the count, 5 .. 100 at 40, and a button to take the focus away,
// in an active window; it records the direction of each step the field asks
// for (a request of no step is none).
struct FieldWindow {
    QWidget window;
    tavorlin::SpinEdit* spin = new tavorlin::SpinEdit(tavorlin::form::Spin1);
    QPushButton* other = new QPushButton(QStringLiteral("other"));
    QList<int> steps;
    int left = 0;

    FieldWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(spin);
        layout->addWidget(other);
        QObject::connect(spin, &tavorlin::SpinEdit::stepped, [this](int requested) {
            if (const int direction = tavorlin::stepDirection(requested))
                steps.append(direction);
        });
        QObject::connect(spin, &tavorlin::SpinEdit::focusLeft, [this] { ++left; });
        window.show();
        window.activateWindow();
    }
    bool active() { return QTest::qWaitForWindowActive(&window); }
};

} // namespace

class SpinEditTest : public QObject {
    Q_OBJECT
private slots:
    void onlyTheseStep_data();
    void onlyTheseStep();
    void leavingIsReportedAndTheTextStays();
    void enterGoesOnToTheWindow();
};

void SpinEditTest::onlyTheseStep_data()
{
    QTest::addColumn<QString>("action"); // "key", or "click" on the small buttons
    QTest::addColumn<int>("what");       // the key, or up (1) or down (-1)
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("focused");  // the field has the focus before
    QTest::addColumn<int>("step");      // the one step reported, or 0 for none
    QTest::addColumn<QString>("after"); // the text

    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    // clang-format off
    QTest::newRow("Up steps by one") << "key" << int(Qt::Key_Up) << none << true << 1 << "40";
    QTest::newRow("Ctrl+Up steps by one") << "key" << int(Qt::Key_Up) << ctrl << true << 1 << "40";
    QTest::newRow("Ctrl+Down steps by one") << "key" << int(Qt::Key_Down) << ctrl << true << -1 << "40";
    QTest::newRow("PageUp does nothing") << "key" << int(Qt::Key_PageUp) << none << true << 0 << "40";
    QTest::newRow("PageDown does nothing") << "key" << int(Qt::Key_PageDown) << none << true << 0 << "40";
    QTest::newRow("a digit is typed") << "key" << int(Qt::Key_5) << none << true << 0 << "405";
    QTest::newRow("Alt+letter types nothing") << "key" << int(Qt::Key_Z) << alt << true << 0 << "40";
    QTest::newRow("Alt+digit types nothing") << "key" << int(Qt::Key_5) << alt << true << 0 << "40";
    QTest::newRow("click on the up button") << "click" << 1 << none << true << 1 << "40";
    QTest::newRow("Ctrl+click on the up button") << "click" << 1 << ctrl << true << 1 << "40";
    QTest::newRow("Ctrl+click on the down button") << "click" << -1 << ctrl << true << -1 << "40";
    // clang-format on
}

void SpinEditTest::onlyTheseStep()
{
    QFETCH(QString, action);
    QFETCH(int, what);
    QFETCH(int, modifiers);
    QFETCH(bool, focused);
    QFETCH(int, step);
    QFETCH(QString, after);

    FieldWindow window;
    QVERIFY(window.active());
    tavorlin::SpinEdit* spin = window.spin;
    QPushButton* other = window.other;
    QWidget* focus = focused ? static_cast<QWidget*>(spin) : other;
    focus->setFocus();
    QVERIFY(focus->hasFocus());

    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (action == "click") {
        // The buttons sit at the right end, up above down.
        const QPoint at(spin->width() - 5, what > 0 ? 5 : spin->height() - 5);
        QTest::mouseClick(spin, Qt::LeftButton, mods, at);
    } else {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(what), mods);
    }
    QCOMPARE(window.steps, step ? QList<int>{step} : QList<int>{});
    QCOMPARE(spin->text(), after);
    // The focus stays.
    QVERIFY(focus->hasFocus());
}

void SpinEditTest::leavingIsReportedAndTheTextStays()
{
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    // Typed key by key, the text stands as typed, in range or not.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("500"));
    QCOMPARE(window.spin->text(), QStringLiteral("500"));
    QCOMPARE(window.left, 0);
    window.other->setFocus();
    QCOMPARE(window.left, 1);
    QCOMPARE(window.spin->text(), QStringLiteral("500"));
    QVERIFY(window.steps.isEmpty());
}

void SpinEditTest::enterGoesOnToTheWindow()
{
    FieldWindow window;
    QVERIFY(window.active());
    window.spin->setFocus();
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(window.spin, &press);
        QVERIFY(!press.isAccepted());
    }
    QCOMPARE(window.spin->text(), QStringLiteral("40"));
    QVERIFY(window.steps.isEmpty());
}

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
