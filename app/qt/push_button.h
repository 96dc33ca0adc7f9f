// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The push button as a Qt widget, with a visible focus mark.

#include <QPushButton>

namespace tavorlin {

// A push button that marks the keyboard focus with a dotted frame inside its
// edge. The style draws a default button just as it draws a focused one, so
// without the mark a keyboard user could not tell where the focus is. Enter
// goes on to the window, which decides what it does.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace tavorlin
