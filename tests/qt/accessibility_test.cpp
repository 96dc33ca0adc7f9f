// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What screen readers get from the Qt window through the toolkit's accessibility interfaces.

#include "paint_box.h"
#include "radio_group.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

// A control of the window by its object name, or "Farbmuster n" for the
// n-th item of the colour group.
QWidget* control(const TForm1& form, const QString& key)
{
    if (key.startsWith(QStringLiteral("Farbmuster ")))
        return form.Radiogroup1->item(key.section(QLatin1Char(' '), 1).toInt() - 1);
    return form.findChild<QWidget*>(key);
}

// What a screen reader hears as the control's visible text.
QString visibleText(QWidget* widget)
{
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    const auto labels = widget->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : labels)
        if (label->buddy() == widget)
            return label->text();
    return {};
}

} // namespace

Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void controls_data();
    void controls();
    void fieldsAreLabelledByTheirLabels_data();
    void fieldsAreLabelledByTheirLabels();
    void paintBox();
    void captionsCarryNoShortcuts();
    void fieldValues_data();
    void fieldValues();
    void valuesSetFromOutsideStayInRange_data();
    void valuesSetFromOutsideStayInRange();
    void windowIsANamedFrame();
    void captionsReadAsOneLine();

private:
    std::unique_ptr<TForm1> form_;
};

void AccessibilityTest::initTestCase()
{
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void AccessibilityTest::cleanupTestCase() { form_.reset(); }

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("description");
    // clang-format off
    QTest::newRow("count") << "Spin1" << "Anzahl" << QAccessible::SpinBox << "";
    QTest::newRow("width") << "Spin2" << "x-Größe" << QAccessible::SpinBox << "";
    QTest::newRow("height") << "Spin3" << "y-Größe" << QAccessible::SpinBox << "";
    QTest::newRow("white share") << "Spin4" << "Weiß-%" << QAccessible::SpinBox << "";
    QTest::newRow("button") << "Button1" << "Zeichnen" << QAccessible::Button << "";
    QTest::newRow("group") << "Radiogroup1" << "Farbmuster" << QAccessible::Grouping << "";
    // clang-format on
    for (int i = 1; i <= 9; ++i) {
        const QString item = QStringLiteral("Farbmuster %1").arg(i);
        // clang-format off
        QTest::newRow(qPrintable(item)) << item << QString::number(i) << QAccessible::RadioButton << item;
        // clang-format on
    }
}

void AccessibilityTest::controls()
{
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, description);

    QWidget* widget = control(*form_, key);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // The name is what the window shows, not a text of its own.
    QCOMPARE(visibleText(widget), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void AccessibilityTest::fieldsAreLabelledByTheirLabels_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    // clang-format off
    QTest::newRow("count") << "Spin1" << "Label4";
    QTest::newRow("width") << "Spin2" << "Label5";
    QTest::newRow("height") << "Spin3" << "Label2";
    QTest::newRow("white share") << "Spin4" << "Label3";
    // clang-format on
}

void AccessibilityTest::fieldsAreLabelledByTheirLabels()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    auto* fieldWidget = form_->findChild<tavorlin::SpinEdit*>(field);
    auto* labelWidget = form_->findChild<QLabel*>(label);
    QVERIFY(fieldWidget);
    QVERIFY(labelWidget);
    QCOMPARE(labelWidget->buddy(), fieldWidget);

    // Screen readers follow the relation from the field to its label.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fieldWidget);
    QVERIFY(iface);
    bool labelled = false;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        labelled = labelled || (other->object() == labelWidget && relation == QAccessible::Label);
    QVERIFY(labelled);
}

void AccessibilityTest::paintBox()
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form_->Paintbox1);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Bild"));
    const QString description = iface->text(QAccessible::Description);
    QVERIFY2(description.contains(QStringLiteral("Bild")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("Rechteck")), qPrintable(description));
    QVERIFY2(description.contains(QStringLiteral("mittig")), qPrintable(description));
    // It stays where the window shows it, among the window's parts.
    bool found = false;
    for (QAccessibleInterface* at = iface; at && !found; at = at->parent())
        found = at->object() == form_.get();
    QVERIFY(found);
    QCOMPARE(iface->rect(), QRect(form_->Paintbox1->mapToGlobal(QPoint(0, 0)), form_->Paintbox1->size()));
}

void AccessibilityTest::captionsCarryNoShortcuts()
{
    // Buddies with a '&' would underline a letter and add a shortcut.
    const auto labels = form_->findChildren<QLabel*>();
    QVERIFY(!labels.isEmpty());
    for (const QLabel* label : labels)
        QVERIFY2(!label->text().contains(QLatin1Char('&')), qPrintable(label->text()));
    QVERIFY(!form_->Button1->text().contains(QLatin1Char('&')));
    QVERIFY(!form_->Radiogroup1->title().contains(QLatin1Char('&')));
}

void AccessibilityTest::fieldValues_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    // clang-format off
    QTest::newRow("count") << "Spin1" << 40 << 5 << 100;
    QTest::newRow("width") << "Spin2" << 750 << 100 << 1000;
    QTest::newRow("height") << "Spin3" << 600 << 100 << 1000;
    QTest::newRow("white share") << "Spin4" << 0 << 0 << 100;
    // clang-format on
}

void AccessibilityTest::fieldValues()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(form_->findChild<tavorlin::SpinEdit*>(field));
    QVERIFY(iface);
    QAccessibleValueInterface* values = iface->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), minimum);
    QCOMPARE(values->maximumValue().toInt(), maximum);
    // Readers step by this; without it the toolkit would step by a tenth of the range.
    QCOMPARE(values->minimumStepSize().toInt(), 1);
}

void AccessibilityTest::valuesSetFromOutsideStayInRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("set");
    QTest::addColumn<QString>("text");
    // clang-format off
    QTest::newRow("in range") << "Spin1" << QVariant(25) << "25";
    QTest::newRow("a step up as readers send it") << "Spin1" << QVariant(41.0) << "41";
    QTest::newRow("above the maximum") << "Spin1" << QVariant(101.0) << "100";
    QTest::newRow("below the minimum") << "Spin1" << QVariant(4) << "5";
    QTest::newRow("width above") << "Spin2" << QVariant(1500) << "1000";
    QTest::newRow("white share below") << "Spin4" << QVariant(-1.0) << "0";
    // clang-format on
}

void AccessibilityTest::valuesSetFromOutsideStayInRange()
{
    QFETCH(QString, field);
    QFETCH(QVariant, set);
    QFETCH(QString, text);
    auto* spin = form_->findChild<tavorlin::SpinEdit*>(field);
    QVERIFY(spin);
    const QString before = spin->text();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(iface && iface->valueInterface());
    const int generations = form_->generationCount();
    iface->valueInterface()->setCurrentValue(set);
    QCOMPARE(spin->text(), text);
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), text.toInt());
    QCOMPARE(iface->text(QAccessible::Value), text);
    // Like typing, setting a value draws nothing by itself.
    QCOMPARE(form_->generationCount(), generations);
    spin->setText(before);
}

void AccessibilityTest::windowIsANamedFrame()
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tavorlin-Bilder"));
    // Minimised, the toolkit would fall back to an icon text the window does not have.
    form_->showMinimized();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Tavorlin-Bilder"));
    form_->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void AccessibilityTest::captionsReadAsOneLine()
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form_->Label1());
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name),
             QStringLiteral("Konstruktion von Bildern im Stil von Quimo Tavorlin"));
    // The window still shows the three lines.
    QCOMPARE(form_->Label1()->text().count(QLatin1Char('\n')), 2);
    const auto labels = form_->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty() && name == name.simplified(),
                 qPrintable(label->objectName() + QLatin1Char(':') + name));
    }
}

int main(int argc, char** argv)
{
    tavorlin::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    AccessibilityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
