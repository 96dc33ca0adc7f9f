// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The push button as a Qt widget, with a visible focus mark.

#include "control_window.h"

#include <QPushButton>

namespace tavorlin::qt {

// A push button that marks the keyboard focus with a dotted frame inside its
// edge. The style draws a default button just as it draws a focused one, so
// without the mark a keyboard user could not tell where the focus is. Its
// keys, wheel turns, focus changes and clicks go to the window as inputs.
class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(const QString& text, ControlWindow* window, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ControlWindow* window_;
};

} // namespace tavorlin::qt
