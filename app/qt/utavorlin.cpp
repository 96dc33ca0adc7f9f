// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#include "utavorlin.h"

#include "paint_box.h"
#include "push_button.h"
#include "radio_group.h"
#include "random_source.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "window_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace form = tavorlin::form;

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// Where Verdana is missing, the named fallback keeps fontconfig from choosing
// a substitute whose metrics cut the texts off.
QFont verdana(int pixels)
{
    QFont font;
    font.setFamilies({text(form::FontFace), text(form::FallbackFontFace)});
    font.setPixelSize(pixels);
    return font;
}

QColor colour(form::Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QRect place(const form::Place& place) { return QRect(place.left, place.top, place.width, place.height); }

QWidget* panel(QWidget* parent, const form::PanelEntry& entry)
{
    auto* widget = new QWidget(parent);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour(entry.colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setObjectName(QLatin1String(entry.name));
    return widget;
}

QLabel* label(QWidget* parent, const form::LabelEntry& entry)
{
    // The toolkit breaks lines at LF alone.
    auto* widget = new QLabel(text(entry.text).remove(QLatin1Char('\r')), parent);
    widget->setObjectName(QLatin1String(entry.name));
    if (entry.fontPixels != form::PanelFontPixels || entry.bold) {
        QFont font = verdana(entry.fontPixels);
        font.setBold(entry.bold);
        widget->setFont(font);
    }
    if (entry.colour != form::DefaultText) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::WindowText, colour(entry.colour));
        widget->setPalette(palette);
    }
    widget->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (entry.place.width > 0) {
        widget->setGeometry(place(entry.place));
    } else {
        widget->move(entry.place.left, entry.place.top);
        widget->adjustSize();
    }
    return widget;
}

SpinEdit* spin(QWidget* parent, const form::SpinEntry& entry)
{
    auto* widget = new SpinEdit(entry.minimum, entry.maximum, entry.value, parent);
    widget->setObjectName(QLatin1String(entry.name));
    widget->setGeometry(place(entry.place));
    return widget;
}

// Screen readers should announce the paint box as a picture, not as a plain
// area of the window.
QAccessibleInterface* paintBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("PaintBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

// Runs an event handler; what escapes it goes to the application's error box.
template <typename Handler>
void guarded(Handler handler)
{
    try {
        handler();
    } catch (...) {
        TavorlinApplication::report(std::current_exception());
    }
}

} // namespace

QPoint firstShowPosition(const QRect& screen)
{
    const form::Point at =
        form::firstShowPosition(screen.left(), screen.top(), screen.width(), screen.height());
    return {at.x, at.y};
}

TForm1::TForm1(QWidget* parent) : QWidget(parent), FormCore(tavorlin::processRandom())
{
    setObjectName(QLatin1String(form::FormName));
    setWindowTitle(text(form::Title));
    setWindowIcon(QIcon(QStringLiteral(":/icon/tavorlin.png")));
    setFont(verdana(form::FormFontPixels));
    resize(form::ClientWidth, form::ClientHeight);

    Panel2 = panel(this, form::Panel2);
    Panel1 = panel(Panel2, form::Panel1);
    tavorlin = panel(Panel1, form::tavorlin);
    Paintbox1 = new PaintBox(tavorlin);
    Paintbox1->setObjectName(QLatin1String(form::Paintbox1));
    Panel3 = panel(tavorlin, form::Panel3);
    Panel3->setFont(verdana(form::PanelFontPixels));

    Label6 = label(Panel3, form::Label6);
    Label4 = label(Panel3, form::Label4);
    Spin1 = spin(Panel3, form::Spin1);
    Label5 = label(Panel3, form::Label5);
    Spin2 = spin(Panel3, form::Spin2);
    Label2 = label(Panel3, form::Label2);
    Spin3 = spin(Panel3, form::Spin3);
    Label3 = label(Panel3, form::Label3);
    Spin4 = spin(Panel3, form::Spin4);

    Button1 = new PushButton(text(form::Button1.text), Panel3);
    Button1->setObjectName(QLatin1String(form::Button1.name));
    Button1->setGeometry(place(form::Button1.place));
    Button1->setDefault(true);

    const form::RadioGroupEntry& group = form::Radiogroup1;
    QStringList items;
    for (int i = 0; i < group.itemCount; ++i)
        items.append(QString::number(i + 1));
    Radiogroup1 = new RadioGroup(text(group.caption), items, group, Panel3);
    Radiogroup1->setObjectName(QLatin1String(group.name));
    Radiogroup1->setGeometry(place(group.place));
    Radiogroup1->setItemIndex(group.selected);

    Label1 = label(Panel3, form::Label1);

    // The radio group takes part through all its items; only the selected one
    // takes the focus by Tab.
    QList<QWidget*> chain;
    for (const char* name : form::TabOrder) {
        if (QLatin1String(name) == QLatin1String(group.name)) {
            for (int i = 0; i < Radiogroup1->count(); ++i)
                chain.append(Radiogroup1->item(i));
        } else {
            chain.append(findChild<QWidget*>(QLatin1String(name)));
        }
    }
    for (qsizetype i = 0; i < chain.size(); ++i)
        setTabOrder(chain.at((i + chain.size() - 1) % chain.size()), chain.at(i));
    Radiogroup1->item(group.selected)->setFocus();

    // Assistive tools name each field by the label beside it; without a '&'
    // in the captions the buddies add no shortcut and change nothing visible.
    Label4->setBuddy(Spin1);
    Label5->setBuddy(Spin2);
    Label2->setBuddy(Spin3);
    Label3->setBuddy(Spin4);
    for (int i = 0; i < Radiogroup1->count(); ++i)
        Radiogroup1->item(i)->setAccessibleDescription(QStringLiteral("Farbmuster %1").arg(i + 1));
    QAccessible::installFactory(paintBoxAccessible);
    Paintbox1->setAccessibleName(QStringLiteral("Bild"));
    Paintbox1->setAccessibleDescription(
        QStringLiteral("Zeigt das zuletzt konstruierte Bild aus Rechtecken, mittig dargestellt"));
    describeForAssistiveTools(*this);

    arrange();
    move(firstShowPosition(QGuiApplication::primaryScreen()->geometry()));

    // Bound after the controls hold their first values, so building draws nothing.
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Radiogroup1, &RadioGroup::itemIndexChanged, this,
            [this] { guarded([this] { Button1Click(); }); });
    setSurface(Paintbox1);
    Paintbox1->setPaintHandler([this] { paintRequested(); });

    guarded([this] { FormCreate(); });
}

std::string TForm1::spinText(const form::SpinEntry& entry) const
{
    for (const SpinEdit* field : {Spin1, Spin2, Spin3, Spin4})
        if (field->objectName() == QLatin1String(entry.name))
            return field->text().toStdString();
    return {};
}

int TForm1::selectedScheme() const { return Radiogroup1->itemIndex(); }

void TForm1::paintRequested()
{
    // Shown once the paint request is over, not in the middle of it.
    if (std::exception_ptr error = paintGeneration())
        QMetaObject::invokeMethod(
            this, [error] { std::rethrow_exception(error); }, Qt::QueuedConnection);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    const bool onButtonOrGroup = focus == Button1 || (focus && focus->parentWidget() == Radiogroup1);
    if (enter && onButtonOrGroup) {
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    arrange();
    QWidget::resizeEvent(event);
}

void TForm1::arrange()
{
    Panel2->setGeometry(rect());
    Panel1->setGeometry(Panel2->rect());
    tavorlin->setGeometry(Panel1->rect());
    const form::Arrangement at = form::arrange(tavorlin->width(), tavorlin->height());
    Panel3->setGeometry(place(at.panel3));
    Paintbox1->setGeometry(place(at.paintbox1));
}
