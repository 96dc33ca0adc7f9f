// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Every value a field accepts shows whole in the Qt window: measured with the
// field's font against the room its line edit draws text in.

#include "form.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

namespace {

// The line edit keeps this much of its contents free at either side; the
// toolkit fixes it and does not publish it.
constexpr int LineEditInnerMargin = 2;

} // namespace

class FieldFitTest : public QObject {
    Q_OBJECT
private slots:
    void widestAndStartValueShowWhole_data();
    void widestAndStartValueShowWhole();
};

void FieldFitTest::widestAndStartValueShowWhole_data()
{
    QTest::addColumn<int>("field");
    for (int i = 0; i < tavorlin::form::FieldCount; ++i)
        QTest::newRow(tavorlin::form::Spins[i]->name) << i;
}

void FieldFitTest::widestAndStartValueShowWhole()
{
    QFETCH(int, field);
    tavorlin::qt::TForm1 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    tavorlin::qt::SpinEdit& spin = *window.field(field);
    const tavorlin::form::SpinEntry& entry = spin.entry();
    QLineEdit& edit = *spin.findChild<QLineEdit*>();
    const QFontMetrics metrics(edit.font());
    const QRect contents = edit.contentsRect().marginsRemoved(edit.textMargins());
    const int room = contents.width() - 2 * LineEditInnerMargin;

    // The widest text of the range in this font, which need not be the one
    // with the most digits.
    QString widest;
    for (int value = entry.minimum; value <= entry.maximum; ++value) {
        const QString text = QString::number(value);
        if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(widest))
            widest = text;
    }
    for (const QString& text : {widest, QString::number(entry.value)}) {
        const int width = metrics.horizontalAdvance(text);
        std::printf("%s  %-5s %3d px  in %3d px (line edit %d px wide, %s %dpx)\n", entry.name,
                    qPrintable(text), width, room, edit.width(), qPrintable(QFontInfo(edit.font()).family()),
                    edit.font().pixelSize());
        // The cursor after the last digit takes a pixel of its own.
        QVERIFY2(width + 1 <= room,
                 qPrintable(QStringLiteral("%1 px of %2 in %3 px").arg(width).arg(text).arg(room)));

        // The line edit scrolls its text, when it paints, far enough to show
        // the cursor; from the first digit to the last the cursor moves by
        // the whole text unless it scrolled on the way.
        spin.setText(text);
        edit.setFocus();
        const auto cursorAt = [&edit](int position) {
            edit.setCursorPosition(position);
            edit.repaint();
            return edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        };
        const int first = cursorAt(0);
        const int last = cursorAt(static_cast<int>(text.size()));
        QCOMPARE(last - first, width);
    }
}

int main(int argc, char** argv)
{
    tavorlin::qt::Application app(argc, argv);
    FieldFitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "field_fit_test.moc"
