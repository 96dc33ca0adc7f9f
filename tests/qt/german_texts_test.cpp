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
QStringList contextMenuEntries(tavorlin::SpinEdit& spin)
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
    void errorBoxButton();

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
    translator_ = installGermanToolkitTexts(empty.path());
    QVERIFY(!translator_);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), QStringLiteral("&Undo"));

    // A context menu still opens, in English.
    tavorlin::SpinEdit spin(tavorlin::form::Spin1);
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
    translator_ = installGermanToolkitTexts();
    QVERIFY(translator_);

    tavorlin::SpinEdit spin(tavorlin::form::Spin1);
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

void GermanTextsTest::errorBoxButton()
{
    translator_ = installGermanToolkitTexts();
    QVERIFY(translator_);
    auto* app = qobject_cast<tavorlin::Application*>(QCoreApplication::instance());
    QVERIFY(app);

    QString buttonText;
    QString boxText;
    WhileModal reader([] { return QApplication::activeModalWidget(); },
                      [&](QWidget* modal) {
                          auto* box = qobject_cast<QMessageBox*>(modal);
                          if (!box) {
                              modal->close();
                              return;
                          }
                          boxText = box->text();
                          if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                              buttonText = ok->text();
                              ok->click();
                          } else {
                              box->reject();
                          }
                      });
    // The toolkit's box, which every error box comes to: modal, ended by its button.
    tavorlin::showToolkitErrorBox("Tavorlin-Bilder", "Ungültige Zahl.");
    QCOMPARE(boxText, QStringLiteral("Ungültige Zahl."));
    // "OK" is German as well; the catalogue the button's text comes from is
    // loaded, as its neighbour there shows.
    QCOMPARE(buttonText, QStringLiteral("OK"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

int main(int argc, char** argv)
{
    tavorlin::Application app(argc, argv);
    app.setApplicationDisplayName(QStringLiteral("Tavorlin-Bilder"));
    GermanTextsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "german_texts_test.moc"
