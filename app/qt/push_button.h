// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

// A push button that marks the keyboard focus with a dotted frame inside its
// edge. The style draws a default button just as it draws a focused one, so
// without the mark a keyboard user could not tell where the focus is.
class PushButton : public QPushButton {
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
