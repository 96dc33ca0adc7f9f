// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The toolkit's own texts in German, and English where the catalogue is missing.

#include "german_texts.h"
#include "spin_edit.h"
#include "tavorlin_application.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <stdexcept>

namespace {

// The visible text of a menu entry: no mnemonic marker, no shortcut column.
QString shownText(const QString& text)
{
    QString shown = text.section(QLatin1Char('\t'), 0, 0);
    shown.remove(QLatin1Char('&'));
    return shown;
}

// Calls `read` with the first widget that `find` returns while a modal
// event loop runs, then lets `finish` end that loop.
class WhileModal {
public:
    template <typename Find, typename Read>
    WhileModal(Find find, Read read)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, find, read] {
            if (QWidget* widget = find()) {
                timer_.stop();
                read(widget);
            }
        });
        timer_.start(10);
    }
    ~WhileModal() { timer_.stop(); }

private:
    QTimer timer_;
};

// The entries of a spin field's own context menu, opened the way a right
// click opens it.
QStringList contextMenuEntries(tavorlin::qt::SpinEdit& spin)
{
    QStringList entries;
    WhileModal reader([] { return QApplication::activePopupWidget(); },
                      [&entries](QWidget* popup) {
                          if (auto* menu = qobject_cast<QMenu*>(popup)) {
                              for (const QAction* action : menu->actions())
                                  if (!action->isSeparator())
                                      entries.append(action->text());
                          }
                          popup->close();
                      });
    const QPoint inside = spin.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, spin.mapToGlobal(inside));
    QCoreApplication::sendEvent(&spin, &event);
    return entries;
}

} // namespace

class GermanTextsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void missingCatalogueKeepsEnglish();
    void contextMenu_data();
    void contextMenu();
    void errorBox_data();
    void errorBox();

private:
    QPointer<QTranslator> translator_;
};

void GermanTextsTest::cleanup()
{
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
    }
}

void GermanTextsTest::missingCatalogueKeepsEnglish()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    translator_ = tavorlin::qt::installGermanToolkitTexts(empty.path());
    QVERIFY(!translator_);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));

    // A context menu still opens, in English.
    tavorlin::qt::SpinEdit spin(tavorlin::form::Spin1, nullptr);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    const QStringList entries = contextMenuEntries(spin);
    QVERIFY2(entries.contains(QStringLiteral("&Copy\tCtrl+C")), qPrintable(entries.join(u'|')));
}

void GermanTextsTest::contextMenu_data()
{
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // clang-format off
    QTest::newRow("undo") << "Rückgängig" << "Undo";
    QTest::newRow("redo") << "Wiederherstellen" << "Redo";
    QTest::newRow("cut") << "Ausschneiden" << "Cut";
    QTest::newRow("copy") << "Kopieren" << "Copy";
    QTest::newRow("paste") << "Einfügen" << "Paste";
    QTest::newRow("delete") << "Löschen" << "Delete";
    QTest::newRow("select all") << "Alles auswählen" << "Select All";
    QTest::newRow("step up") << "Inkrementieren" << "Step up";
    QTest::newRow("step down") << "Dekrementieren" << "Step down";
    // clang-format on
}

void GermanTextsTest::contextMenu()
{
    QFETCH(QString, german);
    QFETCH(QString, english);
    // Whatever the user's locale, as the program does at start-up.
    translator_ = tavorlin::qt::installGermanToolkitTexts();
    QVERIFY(translator_);

    tavorlin::qt::SpinEdit spin(tavorlin::form::Spin1, nullptr);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    const QStringList entries = contextMenuEntries(spin);
    QVERIFY(!entries.isEmpty());
    QStringList shown;
    for (const QString& entry : entries)
        shown.append(shownText(entry));
    QVERIFY2(shown.contains(german), qPrintable(shown.join(u'|')));
    QVERIFY(!shown.contains(english));
    // The shortcut column is German too.
    for (const QString& entry : entries)
        QVERIFY2(!entry.contains(QStringLiteral("Ctrl+")), qPrintable(entry));
}

void GermanTextsTest::errorBox_data()
{
    QTest::addColumn<bool>("owned"); // by a window
    QTest::addColumn<int>("key");    // that closes it
    // clang-format off
    QTest::newRow("the window's, OK by Enter") << true << int(Qt::Key_Return);
    QTest::newRow("the window's, by Escape") << true << int(Qt::Key_Escape);
    QTest::newRow("the window's, OK by Space") << true << int(Qt::Key_Space);
    QTest::newRow("the program's, by Escape") << false << int(Qt::Key_Escape);
    // clang-format on
}

void GermanTextsTest::errorBox()
{
    QFETCH(bool, owned);
    QFETCH(int, key);
    translator_ = tavorlin::qt::installGermanToolkitTexts();
    QVERIFY(translator_);
    QWidget window;
    if (owned) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    QStringList buttons;
    QString boxText;
    QWidget* parent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool closedByTheKey = false;
    WhileModal reader([] { return QApplication::activeModalWidget(); },
                      [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          if (!box) {
                              modal->close();
                              return;
                          }
                          boxText = box->text();
                          parent = box->parentWidget();
                          modality = box->windowModality();
                          for (const QAbstractButton* button : box->buttons())
                              buttons.append(button->text());
                          QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
                          closedByTheKey = !box->isVisible();
                          if (!closedByTheKey)
                              box->reject();
                      });
    // The toolkit's box, which every error box comes to: ended by its one button.
    tavorlin::qt::showToolkitErrorBox("Tavorlin-Bilder", "Ungültige Zahl.", owned ? &window : nullptr);
    QCOMPARE(boxText, QStringLiteral("Ungültige Zahl."));
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    // Modal to the window it belongs to, not to the program; a box of no
    // window holds up the program.
    QCOMPARE(parent, owned ? &window : nullptr);
    QCOMPARE(modality, owned ? Qt::WindowModal : Qt::ApplicationModal);
    QVERIFY(closedByTheKey);
    // The catalogue the toolkit's other texts come from is loaded.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

int main(int argc, char** argv)
{
    tavorlin::qt::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    GermanTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "german_texts_test.moc"
