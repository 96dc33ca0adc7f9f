// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "spin_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

class SpinEditTest : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void stepping_data();
    void stepping();
    void leavingBringsIntoRange_data();
    void leavingBringsIntoRange();
};

namespace {

void typeInto(SpinEdit& spin, const QString& text) { spin.findChild<QLineEdit*>()->setText(text); }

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
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* spin = new SpinEdit(5, 100, 40);
    auto* other = new QPushButton(QStringLiteral("other"));
    layout->addWidget(spin);
    layout->addWidget(other);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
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

QTEST_MAIN(SpinEditTest)
#include "spin_edit_test.moc"
