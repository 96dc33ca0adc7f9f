// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What assistive tools read of the Qt window beyond the controls' own texts.

#pragma once

class QWidget;

// What assistive tools read from the main window beyond the controls' own
// texts: the window is a frame named by its title, and a caption set in
// several lines is read as one line of words.
void describeForAssistiveTools(QWidget& window);
