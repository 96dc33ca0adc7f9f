// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What screen readers get from the Qt window through the toolkit's accessibility interfaces.

#include "../window_cases.h"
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

namespace form = tavorlin::form;
namespace cases = tavorlin::test_support;

// A control of the window by its object name, or the given item of the colour
// group (-1: none).
QWidget* control(const tavorlin::qt::TForm1& form, const QString& name, int item)
{
    // An item index wins over the name: rows for the colour items carry the group's name as well,
    // but only for their tag.
    if (item >= 0)
        return form.Radiogroup1->item(item);
    // The search covers all descendants and gives null for an unknown name, so the caller checks
    // the result before using it.
    return form.findChild<QWidget*>(name);
}

// What a screen reader hears as the control's visible text.
QString visibleText(QWidget* widget)
{
    // QAbstractButton is the common base of push buttons and radio buttons, so one cast serves
    // Button1 and the items of the group.
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget))
        return group->title();
    // A field shows no caption of its own; its text is that of the sibling label that names it as
    // buddy. This needs a widget with a parent, and a label placed in another container is not
    // found.
    const auto labels = widget->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    for (const QLabel* label : labels)
        if (label->buddy() == widget)
            return label->text();
    // Without a matching label the text is empty, which fails the comparison with any accessible
    // name that is not.
    return {};
}

} // namespace

// Makes the role usable as a test data column and in QFETCH. The macro specialises a template, so
// it stands outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(QAccessible::Role)

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot before the others and cleanupTestCase after them. The rest run in the
    // order of declaration here, not of definition below, once for each row that the slot of the
    // same name with _data adds.
    void initTestCase();
    void cleanupTestCase();

    void controls_data();
    void controls();
    void fieldsAreLabelledByTheirLabels_data();
    void fieldsAreLabelledByTheirLabels();
    void paintBox();
    void itemsDescribedByTheirColours_data();
    void itemsDescribedByTheirColours();
    void pictureDescribed_data();
    void pictureDescribed();
    void captionsCarryNoShortcuts();
    void fieldValues_data();
    void fieldValues();
    void valuesSetFromOutsideStayInRange_data();
    void valuesSetFromOutsideStayInRange();
    // This leaves 62 in Spin1 of the shared window, so it has to run after fieldValues, which
    // expects the start values.
    void aTextWrittenByAToolIsTheValue();
    void windowIsANamedFrame();
    void captionsReadAsOneLine();

private:
    // One window shared by the test slots, so a slot that changes it either restores it or runs
    // after those that depend on the old state. pictureDescribed builds its own instead.
    std::unique_ptr<tavorlin::qt::TForm1> form_;
};

void AccessibilityTest::initTestCase()
{
    form_ = std::make_unique<tavorlin::qt::TForm1>();
    form_->show();
    // Geometry and descriptions are read from a window that is really on screen. If this check
    // fails, Qt Test skips the test functions.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

// The window is destroyed here, while the application object in main still exists, as widgets
// require.
void AccessibilityTest::cleanupTestCase() { form_.reset(); }

void AccessibilityTest::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("description");
    // Adds one row. The tag joins the object name and the accessible name, because the items of
    // the group share one object name and would otherwise get equal tags.
    const auto row = [](const char* control, int item, const form::AccessibleText& text,
                        QAccessible::Role role) {
        const QString name = QString::fromUtf8(text.name);
        QTest::addRow("%s %s", control, qPrintable(name))
            << QString::fromUtf8(control) << item << name << role << QString::fromUtf8(text.description);
    };
    // The expected texts come from the form table that describes the window. An item of -1 makes
    // control() search by object name.
    for (const form::SpinEntry* field : form::Spins)
        row(field->name, -1, form::accessibleText(*field), QAccessible::SpinBox);
    row(form::Button1.name, -1, form::accessibleText(form::Button1), QAccessible::Button);
    row(form::Radiogroup1.name, -1, form::accessibleText(form::Radiogroup1), QAccessible::Grouping);
    for (int i = 0; i < form::Radiogroup1.itemCount; ++i)
        row(form::Radiogroup1.name, i, form::itemAccessibleText(form::Radiogroup1, i),
            QAccessible::RadioButton);
}

void AccessibilityTest::controls()
{
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, description);

    // The fetched variable hides the function of the same name, hence the leading colons.
    QWidget* widget = ::control(*form_, control, item);
    // QVERIFY returns from the slot when it fails, so the lines after it can rely on the pointer.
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
    for (const form::SpinEntry* field : form::Spins)
        QTest::newRow(field->name) << QString::fromUtf8(field->name) << QString::fromUtf8(field->label->name);
}

void AccessibilityTest::fieldsAreLabelledByTheirLabels()
{
    QFETCH(QString, field);
    QFETCH(QString, label);
    // The typed search also gives null when a widget of that name has another class, so it checks
    // the kind of control too.
    auto* fieldWidget = form_->findChild<tavorlin::qt::SpinEdit*>(field);
    auto* labelWidget = form_->findChild<QLabel*>(label);
    QVERIFY(fieldWidget);
    QVERIFY(labelWidget);
    QCOMPARE(labelWidget->buddy(), fieldWidget);

    // Screen readers follow the relation from the field to its label.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(fieldWidget);
    QVERIFY(iface);
    // One matching relation is enough; the field may have relations to other objects as well.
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
    QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(form::Paintbox1.accessibleName));
    // It says what the box shows: the first picture, of the start values.
    QCOMPARE(iface->text(QAccessible::Description), QString::fromUtf8(cases::StartPictureDescription));
    QCOMPARE(form_->Paintbox1->toolTip(), QString::fromUtf8(cases::StartPictureDescription));
    // It stays where the window shows it, among the window's parts.
    bool found = false;
    // Climbs from the box through its accessible parents until it meets the window. A break in the
    // chain ends the loop at null with found still false.
    for (QAccessibleInterface* at = iface; at && !found; at = at->parent())
        found = at->object() == form_.get();
    QVERIFY(found);
    // Accessible rectangles are in screen coordinates, so the box's own origin is mapped to the
    // screen before comparing.
    QCOMPARE(iface->rect(), QRect(form_->Paintbox1->mapToGlobal(QPoint(0, 0)), form_->Paintbox1->size()));
}

void AccessibilityTest::itemsDescribedByTheirColours_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("description");
    // The index in the table serves as the index in the group, so both must list the schemes in
    // the same order.
    for (int i = 0; i < int(std::size(cases::Items)); ++i)
        QTest::newRow(cases::Items[i].caption) << i << QString::fromUtf8(cases::Items[i].description);
}

void AccessibilityTest::itemsDescribedByTheirColours()
{
    QFETCH(int, item);
    QFETCH(QString, description);
    QRadioButton* button = form_->Radiogroup1->item(item);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Description), description);
    QCOMPARE(button->toolTip(), description);
}

void AccessibilityTest::pictureDescribed_data()
{
    QTest::addColumn<int>("row");
    // A row carries only its index; the test reads the whole case from the table, which needs no
    // metatype for it.
    for (int i = 0; i < int(std::size(cases::PictureCases)); ++i)
        QTest::newRow(cases::PictureCases[i].name) << i;
}

void AccessibilityTest::pictureDescribed()
{
    QFETCH(int, row);
    const cases::PictureCase& c = cases::PictureCases[row];
    // A fresh window for each row starts from the start values and leaves the shared one alone.
    // The variable hides the namespace alias only where no :: follows, so form::FieldCount below
    // still means the namespace.
    tavorlin::qt::TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Waits for the generations that belong to opening the window. One arriving later would raise
    // the count and pass for the result of the event below.
    QTRY_VERIFY(form.generationCount() >= 2);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.Paintbox1);
    QCOMPARE(box->text(QAccessible::Description), QString::fromUtf8(cases::StartPictureDescription));

    for (int i = 0; i < form::FieldCount; ++i)
        form.field(i)->setText(QString::fromUtf8(c.fields[i]));
    // Read after the fields are filled, so that only a generation following the event counts.
    const int before = form.generationCount();
    switch (c.event) {
    case cases::PictureEvent::Zeichnen:
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        break;
    case cases::PictureEvent::Scheme:
        QTest::mouseClick(form.Radiogroup1->item(c.scheme), Qt::LeftButton);
        break;
    case cases::PictureEvent::Resize:
        // The window grows with the focus in a field and no button pressed, so the resize alone
        // has to bring the new picture.
        form.Spin1()->setFocus();
        form.resize(form.width() + 100, form.height() + 50);
        break;
    }
    QTRY_VERIFY(form.generationCount() > before);
    // Delivers events still queued after the generation before the description and the tooltip are
    // read.
    QCoreApplication::processEvents();
    QCOMPARE(box->text(QAccessible::Description), QString::fromUtf8(c.description));
    QCOMPARE(form.Paintbox1->toolTip(), QString::fromUtf8(c.description));
}

void AccessibilityTest::captionsCarryNoShortcuts()
{
    // Buddies with a '&' would underline a letter and add a shortcut.
    const auto labels = form_->findChildren<QLabel*>();
    // Without this the loop would pass on an empty list and prove nothing.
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
    for (const form::SpinEntry* field : form::Spins)
        QTest::newRow(field->name) << QString::fromUtf8(field->name) << field->value << field->minimum
                                   << field->maximum;
}

void AccessibilityTest::fieldValues()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QAccessibleInterface* iface =
        QAccessible::queryAccessibleInterface(form_->findChild<tavorlin::qt::SpinEdit*>(field));
    QVERIFY(iface);
    // Null for an object that offers no numeric value, so this also checks that readers can treat
    // the field as a number.
    QAccessibleValueInterface* values = iface->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), minimum);
    QCOMPARE(values->maximumValue().toInt(), maximum);
    // Readers step by this; without it the toolkit would step by a tenth of the range.
    QCOMPARE(values->minimumStepSize().toInt(), form::FieldStep);
}

void AccessibilityTest::valuesSetFromOutsideStayInRange_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("set");
    QTest::addColumn<QString>("text");
    for (const form::SpinEntry* field : form::Spins) {
        const QString name = QString::fromUtf8(field->name);
        // With a range of 5 to 100, for example, inside is 52 by integer division, 101.0 and 600
        // must end as 100, and 4 and -495.0 as 5. The rows mix int and double because a value may
        // arrive as either.
        const int inside = (field->minimum + field->maximum) / 2;
        // The row expects this value unclamped, so a field's start value must lie at least one
        // step below its maximum.
        const int stepUp = field->value + form::FieldStep;
        // clang-format off
        QTest::addRow("%s in range", field->name) << name << QVariant(inside) << QString::number(inside);
        // Readers send a step as a floating-point value.
        QTest::addRow("%s a step up as readers send it", field->name)
            << name << QVariant(double(stepUp)) << QString::number(stepUp);
        QTest::addRow("%s just above the maximum", field->name)
            << name << QVariant(double(field->maximum + 1)) << QString::number(field->maximum);
        QTest::addRow("%s far above the maximum", field->name)
            << name << QVariant(field->maximum + 500) << QString::number(field->maximum);
        QTest::addRow("%s just below the minimum", field->name)
            << name << QVariant(field->minimum - 1) << QString::number(field->minimum);
        QTest::addRow("%s far below the minimum", field->name)
            << name << QVariant(double(field->minimum - 500)) << QString::number(field->minimum);
        // clang-format on
    }
}

void AccessibilityTest::valuesSetFromOutsideStayInRange()
{
    QFETCH(QString, field);
    QFETCH(QVariant, set);
    QFETCH(QString, text);
    auto* spin = form_->findChild<tavorlin::qt::SpinEdit*>(field);
    QVERIFY(spin);
    // Kept to be put back at the end, since the next rows and slots use the same window.
    const QString before = spin->text();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(spin);
    QVERIFY(iface && iface->valueInterface());
    const int generations = form_->generationCount();
    iface->valueInterface()->setCurrentValue(set);
    // The widget's text, the numeric value and the value as text must agree after clamping; a
    // reader may use either of the last two.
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
    const QString title = QString::fromUtf8(form::windowAccessibleText().name);
    QCOMPARE(iface->role(), QAccessible::Window);
    QCOMPARE(iface->text(QAccessible::Name), title);
    // Minimised, the toolkit would fall back to an icon text the window does not have.
    form_->showMinimized();
    QCOMPARE(iface->text(QAccessible::Name), title);
    // Brings the shared window back on screen for the slots that follow.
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
        // simplified() trims the ends and turns each run of white space, line breaks included,
        // into one space. A name equal to its simplified form is therefore a single line: "a\nb"
        // would become "a b" and fail.
        QVERIFY2(!name.isEmpty() && name == name.simplified(),
                 qPrintable(label->objectName() + QLatin1Char(':') + name));
    }
}

void AccessibilityTest::aTextWrittenByAToolIsTheValue()
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
        form_->findChild<tavorlin::qt::SpinEdit*>(QStringLiteral("Spin1")));
    QVERIFY(iface && iface->editableTextInterface() && iface->valueInterface());
    // The range to replace runs from 0 to the character count, the whole old text; a partial range
    // would leave digits standing next to the new ones.
    const int length = iface->textInterface()->characterCount();
    iface->editableTextInterface()->replaceText(0, length, QStringLiteral("62"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("62"));
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 62);
}

int main(int argc, char** argv)
{
    // The application object must exist before any widget. The test object creates its window only
    // in initTestCase, which runs inside qExec.
    tavorlin::qt::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    AccessibilityTest test;
    // The result is the number of failed tests, so the process exits with 0 only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "accessibility_test.moc"
