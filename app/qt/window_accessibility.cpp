// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What assistive tools read of the Qt window beyond the controls' own texts.

#include "window_accessibility.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace {

// A plain top-level widget counts as a client area ("filler" on Linux), so
// screen readers would not announce it as a window at all. Its name follows
// the title, also while it is minimised.
class FrameAccessible : public QAccessibleWidget {
public:
    explicit FrameAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* mainWindowAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("TForm1") || !object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    return widget->isWindow() ? new FrameAccessible(widget) : nullptr;
}

} // namespace

void describeForAssistiveTools(QWidget& window)
{
    QAccessible::installFactory(mainWindowAccessible);
    // The line breaks only serve the layout; read aloud they would be pauses,
    // and trailing blanks would be spelt out by some readers.
    const auto labels = window.findChildren<QLabel*>();
    for (QLabel* label : labels) {
        const QString words = label->text().simplified();
        if (words != label->text())
            label->setAccessibleName(words);
    }
    // A field's text lives in an inner editor that readers do not see, so a
    // step or a keystroke would go unannounced without the field's own event.
    const auto fields = window.findChildren<QAbstractSpinBox*>();
    for (QAbstractSpinBox* field : fields) {
        auto* editor = field->findChild<QLineEdit*>();
        if (!editor)
            continue;
        QObject::connect(editor, &QLineEdit::textChanged, field, [field] {
            QAccessibleValueChangeEvent event(field, field->property("value"));
            QAccessible::updateAccessibility(&event);
        });
    }
}
