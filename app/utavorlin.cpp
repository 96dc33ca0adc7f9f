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
#include <algorithm>
#include <utility>

namespace {

// Designed outer size, frame and title bar included. The constructor's resize(971, 665) sets the
// inner size, so the design allows 16 pixels across and 39 down for the frame.
constexpr int DesignedOuterWidth = 987;
constexpr int DesignedOuterHeight = 704;
constexpr int PanelWidth = 161;

// Where Verdana is missing, the named fallback keeps fontconfig from choosing
// a substitute whose metrics cut the texts off.
QFont verdana(int pixels)
{
    // The size is in pixels, not points, because the controls sit at fixed pixel positions and
    // must not grow with the screen's DPI.
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    return font;
}

QWidget* panel(QWidget* parent, const QColor& colour)
{
    auto* widget = new QWidget(parent);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget paints no background, and the palette's Window colour
    // would have no effect.
    widget->setAutoFillBackground(true);
    return widget;
}

QLabel* label(QWidget* parent, const QString& text, int left, int top)
{
    auto* widget = new QLabel(text, parent);
    widget->move(left, top);
    // No layout manages these labels, so each takes its size from its text and the font it has
    // inherited by now. A later change of font needs another adjustSize().
    widget->adjustSize();
    return widget;
}

SpinEdit* spin(QWidget* parent, int minimum, int maximum, int value, int top)
{
    auto* widget = new SpinEdit(minimum, maximum, value, parent);
    widget->setGeometry(80, top, 57, 26);
    return widget;
}

// Screen readers should announce the paint box as a picture, not as a plain
// area of the window.
QAccessibleInterface* paintBoxAccessible(const QString& className, QObject* object)
{
    // Qt asks with the object's own class name first and then with those of its base classes, so
    // an object of a class derived from PaintBox is matched too.
    if (className == QLatin1String("PaintBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    // Null leaves the object to Qt's other factories.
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
    // On a 1920 x 1080 screen at 0,0 this gives (1920 - 987) / 2 = 466 and (1080 - 704) / 2 = 188.
    // On an 800 x 600 screen both differences are negative, so max() keeps the window at the
    // screen's corner and lets it run over the right and bottom edges instead.
    return {screen.left() + std::max(0, (screen.width() - DesignedOuterWidth) / 2),
            screen.top() + std::max(0, (screen.height() - DesignedOuterHeight) / 2)};
}

TForm1::TForm1(QWidget* parent) : QWidget(parent), picture_(tavorlin::processRandom())
{
    setWindowTitle(QStringLiteral("Tavorlin-Bilder"));
    setWindowIcon(QIcon(QStringLiteral(":/icon/tavorlin.png")));
    setFont(verdana(12));
    // The panels don't exist yet, but arrange() can't run on them here: Qt holds back the resize
    // event of a hidden widget until it is shown.
    resize(971, 665);

    Panel2 = panel(this, Qt::white);
    Panel1 = panel(Panel2, Qt::white);
    tavorlin = panel(Panel1, Qt::white);
    Paintbox1 = new PaintBox(tavorlin);
    Panel3 = panel(tavorlin, QColor(240, 240, 240));
    // Set before the children are made: they inherit 13 pixels, and label() measures its text with
    // that font.
    Panel3->setFont(verdana(13));

    Label6 = label(Panel3, QStringLiteral("Parameter"), 16, 16);
    QFont bold = Label6->font();
    bold.setBold(true);
    Label6->setFont(bold);
    QPalette navy = Label6->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label6->setPalette(navy);
    // The bold text is wider than the one label() measured.
    Label6->adjustSize();

    Label4 = label(Panel3, QStringLiteral("Anzahl"), 16, 48);
    Spin1 = spin(Panel3, 5, 100, 40, 44);
    Label5 = label(Panel3, QStringLiteral("x-Größe"), 19, 80);
    Spin2 = spin(Panel3, 100, 1000, 750, 76);
    Label2 = label(Panel3, QStringLiteral("y-Größe"), 19, 112);
    Spin3 = spin(Panel3, 100, 1000, 600, 108);
    Label3 = label(Panel3, QStringLiteral("Weiß-%"), 16, 144);
    Spin4 = spin(Panel3, 0, 100, 0, 140);

    Button1 = new PushButton(QStringLiteral("Zeichnen"), Panel3);
    Button1->setGeometry(16, 176, 124, 25);
    Button1->setDefault(true);

    Radiogroup1 = new RadioGroup(QStringLiteral("Farbmuster"),
                                 {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                  QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                  QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")},
                                 3, Panel3);
    Radiogroup1->setGeometry(16, 216, 121, 81);
    Radiogroup1->setItemIndex(0);

    Label1 = new QLabel(QStringLiteral("Konstruktion von \nBildern im Stil von \nQuimo Tavorlin"), Panel3);
    Label1->setFont(verdana(12));
    Label1->setGeometry(16, 312, 115, 42);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Each call puts its second widget right after its first. Together they close a ring: the
    // radio items, Button1, Spin1 to Spin4, then the first item again. The group must hold at
    // least one item, as item(0) and the last one are used below.
    for (int i = 0; i < Radiogroup1->count(); ++i)
        setTabOrder(i == 0 ? static_cast<QWidget*>(Spin4) : Radiogroup1->item(i - 1), Radiogroup1->item(i));
    setTabOrder(Radiogroup1->item(Radiogroup1->count() - 1), Button1);
    setTabOrder(Button1, Spin1);
    setTabOrder(Spin1, Spin2);
    setTabOrder(Spin2, Spin3);
    setTabOrder(Spin3, Spin4);
    Radiogroup1->item(0)->setFocus();

    // Assistive tools name each field by the label beside it; without a '&'
    // in the captions the buddies add no shortcut and change nothing visible.
    Label4->setBuddy(Spin1);
    Label5->setBuddy(Spin2);
    Label2->setBuddy(Spin3);
    Label3->setBuddy(Spin4);
    // An item's caption is a bare digit, so the description says what it numbers: item 0 gets
    // "Farbmuster 1".
    for (int i = 0; i < Radiogroup1->count(); ++i)
        Radiogroup1->item(i)->setAccessibleDescription(QStringLiteral("Farbmuster %1").arg(i + 1));
    // Installed before the paint box is named below, because Qt keeps the interface it has once
    // made for an object.
    QAccessible::installFactory(paintBoxAccessible);
    Paintbox1->setAccessibleName(QStringLiteral("Bild"));
    Paintbox1->setAccessibleDescription(
        QStringLiteral("Zeigt das zuletzt konstruierte Bild aus Rechtecken, mittig dargestellt"));
    describeForAssistiveTools(*this);

    const std::pair<QWidget*, const char*> names[] = {{Panel2, "Panel2"},
                                                      {Panel1, "Panel1"},
                                                      {tavorlin, "tavorlin"},
                                                      {Paintbox1, "Paintbox1"},
                                                      {Panel3, "Panel3"},
                                                      {Label4, "Label4"},
                                                      {Label5, "Label5"},
                                                      {Button1, "Button1"},
                                                      {Label6, "Label6"},
                                                      {Label2, "Label2"},
                                                      {Radiogroup1, "Radiogroup1"},
                                                      {Label1, "Label1"},
                                                      {Label3, "Label3"},
                                                      {Spin1, "Spin1"},
                                                      {Spin2, "Spin2"},
                                                      {Spin3, "Spin3"},
                                                      {Spin4, "Spin4"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    setObjectName(QStringLiteral("Form1"));

    // The held-back resize event comes only with showing, so the paint box gets its size here,
    // before FormCreate() starts the first generation: 971 - 161 = 810 wide and 665 high.
    arrange();
    // For a top-level window move() places the frame's corner, which is why the position is worked
    // out from the outer size.
    move(firstShowPosition(QGuiApplication::primaryScreen()->geometry()));

    // Bound after the controls hold their first values, so building draws nothing.
    connect(Button1, &QPushButton::clicked, this, [this] { guarded([this] { Button1Click(); }); });
    connect(Radiogroup1, &RadioGroup::itemIndexChanged, this,
            [this] { guarded([this] { Button1Click(); }); });
    picture_.setSurface(Paintbox1);
    Paintbox1->setPaintHandler([this] { paintRequested(); });

    // A failure in the first generation is reported, and the window is still built; an exception
    // leaving the constructor would destroy it.
    guarded([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    // Seeded before the first generation, so that its random numbers already follow from the
    // clock.
    tavorlin::processRandom().seed(tavorlin::clockSeed());
    Button1Click();
}

tavorlin::PictureParameters TForm1::readParameters() const
{
    tavorlin::PictureParameters params;
    params.count = Spin1->value();
    // Sizes as typed: the picture logic itself refuses those that make no picture.
    params.width = Spin2->value();
    params.height = Spin3->value();
    params.whiteShare = Spin4->value();
    // Counted from 0: the item captioned "1" gives scheme 0.
    params.scheme = Radiogroup1->itemIndex();
    return params;
}

void TForm1::Button1Click()
{
    // Counted before the work starts, so a generation that throws counts too. The exception goes
    // on to the caller and skips the reset below, which leaves paintErrorShown_ as it was.
    ++generations_;
    generate(readParameters());
    paintErrorShown_ = false;
}

// During construction a derived class's override is not yet in force, so the generation
// FormCreate() starts there runs this version.
void TForm1::generate(const tavorlin::PictureParameters& params) { picture_.Button1Click(params); }

// Every paint request starts a whole new generation with the controls' present values and raises
// generationCount(), just as a click does.
void TForm1::paintRequested()
{
    try {
        Button1Click();
    } catch (...) {
        // Closing the error box repaints the paint box: one box per fault,
        // until a generation succeeds again.
        if (paintErrorShown_)
            return;
        // Set before the box can appear, so the repaints it causes find the flag and return. The
        // queued call holds the exception until the event loop rethrows it, and Qt drops the call
        // if the window is destroyed first.
        paintErrorShown_ = true;
        // Shown once the paint request is over, not in the middle of it.
        QMetaObject::invokeMethod(
            this, [error = std::current_exception()] { std::rethrow_exception(error); },
            Qt::QueuedConnection);
    }
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    // The radio buttons are direct children of the group. With the focus in a field or nowhere,
    // Enter goes to the base class.
    const bool onButtonOrGroup = focus == Button1 || (focus && focus->parentWidget() == Radiogroup1);
    if (enter && onButtonOrGroup) {
        // click() emits clicked, so this generation passes through guarded() like one started with
        // the mouse.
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
    // From the outside in, as each panel takes its size from the one around it.
    Panel2->setGeometry(rect());
    Panel1->setGeometry(Panel2->rect());
    tavorlin->setGeometry(Panel1->rect());
    Panel3->setGeometry(0, 0, PanelWidth, tavorlin->height());
    // In a window narrower than the parameter panel the width stops at 0 instead of going
    // negative.
    Paintbox1->setGeometry(PanelWidth, 0, std::max(0, tavorlin->width() - PanelWidth), tavorlin->height());
}
