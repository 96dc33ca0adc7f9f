// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The main window of the Qt program: the control table as widgets, their events passed on.

// utavorlin, TForm1 and the controls keep the names the window was designed with,
// the ones its documents use; the glossary in docs/design.md says what each is.

#include "utavorlin.h"

#include "paint_box.h"
#include "push_button.h"
#include "radio_group.h"
#include "random_source.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "window_accessibility.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <string_view>

namespace tavorlin::qt {

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }
QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Where Verdana is missing, the named fallback keeps fontconfig from choosing
// a substitute whose metrics cut the texts off.
QFont verdana(int pixels)
{
    QFont font;
    font.setFamilies({text(form::FontFace), text(form::FallbackFontFace)});
    // Pixels, not points: the controls have fixed places in pixels, and a point size would grow
    // with the screen's resolution setting.
    font.setPixelSize(pixels);
    return font;
}

// The number is read as 0xRRGGBB, so 0xFF0000 is red; fromRgb ignores the top byte and makes the
// colour opaque.
QColor colour(form::Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QRect place(const form::Place& place) { return QRect(place.left, place.top, place.width, place.height); }

void describe(QWidget& widget, const form::AccessibleText& described)
{
    widget.setAccessibleName(text(described.name));
    widget.setAccessibleDescription(text(described.description));
}

QWidget* panel(QWidget* parent, const form::PanelEntry& entry)
{
    auto* widget = new QWidget(parent);
    // Qt draws its own styles, never the system's visual styles.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour(form::panelColour(entry, std::nullopt)));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setObjectName(QLatin1String(entry.name));
    return widget;
}

QLabel* createLabel(QWidget* parent, const form::LabelEntry& entry)
{
    // The toolkit breaks lines at LF alone. A label that names a field would
    // make an '&' in its text a shortcut to the field; labels have none.
    QString caption = text(entry.text).remove(QLatin1Char('\r'));
    if (form::fieldOf(entry) >= 0)
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    auto* widget = new QLabel(caption, parent);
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
    describe(*widget, form::accessibleText(entry));
    return widget;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), FormCore(*this, processRandom())
{
    giveRolesByTheTable();
    setObjectName(QLatin1String(form::FormName));
    setWindowTitle(text(form::Title));
    describe(*this, form::windowAccessibleText());
    setWindowIcon(QIcon(QStringLiteral(":/icon/tavorlin.png")));
    setFont(verdana(form::FormFontPixels));
    resize(form::ClientWidth, form::ClientHeight);
    setMinimumSize(form::MinimumClientWidth, form::MinimumClientHeight);

    createControls();
    arrange();
    // The work area: the screen without its task bars.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const form::Point at =
        form::firstShowPosition(screen.left(), screen.top(), screen.width(), screen.height());
    move(at.x, at.y);

    Paintbox1->setPaintHandler([this](const Region& clip) {
        QMetaObject::invokeMethod(
            this, [this] { paintEnded(); }, Qt::QueuedConnection);
        return paint(clip);
    });

    FormCreate();
}

TForm1::~TForm1()
{
    // Going, the controls report the focus leaving them: the core, which
    // goes before the widgets that hold them, hears nothing of it.
    closing_ = true;
    Paintbox1->setPaintHandler(nullptr);
    if (QWindow* handle = windowHandle())
        handle->removeEventFilter(this);
    delete Panel2;
}

void TForm1::createControls()
{
    Panel2 = panel(this, form::Panel2);
    Panel1 = panel(Panel2, form::Panel1);
    tavorlin = panel(Panel1, form::tavorlin);
    Paintbox1 = new PaintBox(tavorlin);
    Paintbox1->setObjectName(QLatin1String(form::Paintbox1.name));
    describe(*Paintbox1, form::accessibleText(form::Paintbox1));
    Panel3 = panel(tavorlin, form::Panel3);
    Panel3->setFont(verdana(form::PanelFontPixels));

    labels_.assign(std::size(form::Labels), nullptr);
    fields_.assign(form::FieldCount, nullptr);
    // The toolkit's Tab chain, which the window keeps from moving the focus,
    // still orders the controls for assistive tools: it follows the building.
    struct Builder {
        TForm1& window;
        QList<QWidget*> chain;

        void label(const form::LabelEntry& entry)
        {
            window.labels_.at(static_cast<std::size_t>(form::indexOf(entry))) =
                createLabel(window.Panel3, entry);
        }
        void group(const form::RadioGroupEntry& entry)
        {
            auto* group = new RadioGroup(entry, &window, window.Panel3);
            group->setGeometry(place(entry.place));
            group->markSelected(entry.selected);
            describe(*group, form::accessibleText(entry));
            // The group takes part through all its items; only the selected
            // one takes the focus by Tab.
            for (int i = 0; i < group->count(); ++i) {
                const form::AccessibleText item = form::itemAccessibleText(entry, i);
                describe(*group->item(i), item);
                group->item(i)->setToolTip(text(item.description));
                chain.append(group->item(i));
                window.controls_.addItem(i, group->item(i));
            }
            window.Radiogroup1 = group;
        }
        void button(const form::ButtonEntry& entry)
        {
            auto* button = new PushButton(text(entry.text), &window, window.Panel3);
            button->setObjectName(QLatin1String(entry.name));
            button->setGeometry(place(entry.place));
            button->setDefault(std::string_view(entry.name) == form::DefaultButton);
            describe(*button, form::accessibleText(entry));
            chain.append(button);
            window.controls_.addButton(button);
            window.Button1 = button;
        }
        void field(int index)
        {
            const form::SpinEntry& entry = *form::Spins[index];
            auto* spin = new SpinEdit(entry, &window, window.Panel3);
            spin->setGeometry(place(entry.place));
            describe(*spin, form::accessibleText(entry));
            // Assistive tools name the field by its label; without a '&' in
            // the caption the buddy adds no shortcut.
            window.label(*entry.label)->setBuddy(spin);
            window.fields_.at(static_cast<std::size_t>(index)) = spin;
            chain.append(spin);
            window.controls_.addField(index, spin);
            window.controls_.addField(index, spin->editor());
        }
    } builder{*this, {}};
    form::buildPanel3(builder);
    const QList<QWidget*>& chain = builder.chain;
    for (qsizetype i = 0; i < chain.size(); ++i)
        setTabOrder(chain.at((i + chain.size() - 1) % chain.size()), chain.at(i));
    controls_.focusTarget(form::FirstFocus, form::Radiogroup1.selected)->setFocus();
}

QLabel* TForm1::label(const form::LabelEntry& entry) const
{
    return labels_.at(static_cast<std::size_t>(form::indexOf(entry)));
}

SpinEdit* TForm1::Spin1() const { return field(form::indexOf(form::Spin1)); }
SpinEdit* TForm1::Spin2() const { return field(form::indexOf(form::Spin2)); }
SpinEdit* TForm1::Spin3() const { return field(form::indexOf(form::Spin3)); }
SpinEdit* TForm1::Spin4() const { return field(form::indexOf(form::Spin4)); }
QLabel* TForm1::Label1() const { return label(form::Label1); }
QLabel* TForm1::Label2() const { return label(form::Label2); }
QLabel* TForm1::Label3() const { return label(form::Label3); }
QLabel* TForm1::Label4() const { return label(form::Label4); }
QLabel* TForm1::Label5() const { return label(form::Label5); }
QLabel* TForm1::Label6() const { return label(form::Label6); }

std::string TForm1::fieldText(int index) const { return field(index)->text().toStdString(); }

// Setting the text raises none of the signals the constructor binds, so the core does not hear its
// own change as a user's.
void TForm1::setFieldText(int index, const std::string& value)
{
    field(index)->setText(QString::fromStdString(value));
}

void TForm1::selectFieldText(int index) { field(index)->selectAll(); }

void TForm1::markSelected(int item) { Radiogroup1->markSelected(item); }

void TForm1::focusControl(const Target& target)
{
    // The window itself has no widget to take the focus.
    if (QWidget* control = controls_.focusTarget(target))
        control->setFocus(Qt::TabFocusReason);
}

void TForm1::revealControl(const Target& /*target*/)
{
    // The client area shows every control: the window never scrolls.
}

void TForm1::describeFieldValue(int index, int value, const std::string& /*text*/)
{
    // The toolkit reads the field's text to readers from its editor.
    field(index)->describeValue(value);
}

void TForm1::beep() { toolkitBeep(); }

void TForm1::showError(const std::string& title, const std::string& message)
{
    showToolkitErrorBox(title, message, this);
}

Size TForm1::paintBoxSize() const { return toSize(Paintbox1->size()); }

void TForm1::showPixels(const PresentationBitmap& shown, const Region& area)
{
    Paintbox1->showPixels(shown.image(), area);
}

void TForm1::describePicture(const std::string& description, bool /*announce*/)
{
    // The toolkit tells the readers of the new description; it has no way
    // to announce anything beyond that.
    Paintbox1->setAccessibleDescription(text(description));
    Paintbox1->setToolTip(text(description));
}

Target TForm1::targetOf(QWidget& control) const { return controls_.targetOf(&control); }

Outcome TForm1::pass(Input event)
{
    if (closing_)
        return Outcome::ToControl;
    event.focus = controls_.targetOf(QApplication::focusWidget());
    const Outcome outcome = input(event);
    if (outcome == Outcome::Repaint)
        Paintbox1->update();
    return outcome;
}

bool TForm1::event(QEvent* event)
{
    // The toolkit offers a key that a control did not take to the widgets
    // around it, up to the window; such a key has been passed on already.
    // The window passes on the keys it gets first, the focus on none of the
    // controls.
    if (event->type() == QEvent::KeyPress &&
        controls_.targetOf(QApplication::focusWidget()).control == Control::Window)
        return passOn(this, *this, *event, [&] { return QWidget::event(event); });
    return QWidget::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle())
        if (const std::optional<Input> acted = windowInput(*event))
            pass(*acted);
    return false;
}

void TForm1::showEvent(QShowEvent* event)
{
    // The window's handle exists by now; a second install changes nothing.
    if (QWindow* handle = windowHandle())
        handle->installEventFilter(this);
    if (const std::optional<Input> restored = showInput(*event))
        pass(*restored);
    QWidget::showEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    arrange();
    QWidget::resizeEvent(event);
}

void TForm1::arrange()
{
    // The order matters: each panel fills its parent, whose rect() has to be the new one already.
    // The last two places are relative to tavorlin and are worked out together from its fresh
    // size.
    Panel2->setGeometry(rect());
    Panel1->setGeometry(Panel2->rect());
    tavorlin->setGeometry(Panel1->rect());
    const form::Arrangement at = form::arrange(tavorlin->width(), tavorlin->height());
    Panel3->setGeometry(place(at.panel3));
    Paintbox1->setGeometry(place(at.paintbox1));
}

} // namespace tavorlin::qt
