// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The push button's focus mark, and its events passed on to the window.

#include "push_button.h"

#include <QPainter>

namespace tavorlin::qt {

PushButton::PushButton(const QString& text, ControlWindow* window, QWidget* parent)
    : QPushButton(text, parent), window_(window)
{
    // The toolkit's click is over when it reports it: whatever the outcome,
    // there is nothing of its own left to do.
    connect(this, &QAbstractButton::clicked, this, [this] { passClick(window_, *this); });
}

bool PushButton::event(QEvent* event)
{
    return passOn(window_, *this, *event, [&] { return QPushButton::event(event); });
}

void PushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inside the frame and clear of the text.
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

} // namespace tavorlin::qt
