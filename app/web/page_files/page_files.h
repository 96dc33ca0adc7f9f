// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// The page's files that stand before the window's script runs (index.html,
// tavorlin.css, start.js) are written by the build from templates: each
// @Name@ in a template is a value of the control table, written in the
// file's own language, so that a change to the table changes the page.

#include "form.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tavorlin::page_files {

enum class Language { Html, Css, Script };

// What the page's files take from the table; by default the table's own
// entries. The loading frame stands where form::arrange puts Panel3, at the
// given touch scale, with the panel's margin inside it.
struct PageEntries {
    const char* title = form::Title;
    const char* loadingText = form::LoadingText;
    const char* noScriptText = form::NoScriptText;
    form::StartFailureTexts startFailure = form::StartFailure;
    form::Rgb panelColour = form::Panel3.colour;
    form::Rgb textColour = form::DefaultText;
    // The panel's heading's, for the heading of a failed start.
    form::Rgb headingColour = form::Label6.colour;
    const char* fontFace = form::FontFace;
    const char* fallbackFontFace = form::FallbackFontFace;
    int fontPixels = form::PanelFontPixels;
    int margin = form::Label6.place.top;
    int touchScale = form::TouchPanelScale;
};

// By name, unescaped.
using Values = std::map<std::string, std::string, std::less<>>;

// The values a template in `language` names.
Values values(const PageEntries& entries, Language language);

// The language of a template, by its file name's ending.
Language languageOf(std::string_view fileName);

// `source` with each @Name@ replaced by its value, escaped for `language`.
// Throws std::runtime_error for a name without a value, and for a value
// that the template never names: a value of the table the page would lack.
std::string fill(std::string_view source, const Values& values, Language language);

} // namespace tavorlin::page_files
