// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The error box and the tone.

#include "error_box.h"

#include "dom.h"
#include "form.h"

namespace tavorlin::web {

using emscripten::val;

// Reports an error on the page, by a box and by a sound. The box is a dialog element built afresh
// for each error at the end of the body, and two listeners on its close event take it out again
// and tell the caller. The tone keeps one audio context between calls and makes a new oscillator
// for each sound, since an oscillator can be started only once.
void showErrorBox(const std::string& title, const std::string& text, val closed)
{
    val dialog = create("dialog", val::global("document")["body"]);
    dialog.set("className", val("error"));
    setFont(dialog, form::FormFontPixels);
    setAttribute(dialog, "role", val("alertdialog"));
    setAttribute(dialog, "aria-labelledby", val("error-title"));
    setAttribute(dialog, "aria-describedby", val("error-text"));
    create("div", dialog, "error-title").set("textContent", title);
    val body = create("div", dialog);
    body.set("className", val("body"));
    val icon = create("div", body);
    icon.set("className", val("icon"));
    setAttribute(icon, "aria-hidden", val("true"));
    create("p", body, "error-text").set("textContent", text);
    // A form of method "dialog" closes the dialog when its button submits it, so OK needs no
    // listener of its own.
    val buttons = create("form", dialog);
    buttons.set("method", val("dialog"));
    create("button", buttons).set("textContent", val(form::OkText));
    // Gone once closed, so the next error's box has the names to itself.
    dialog.call<void>("addEventListener", val("close"), dialog["remove"].call<val>("bind", dialog));
    // Listeners run in the order they were added, so the box has left the page when `closed` runs.
    dialog.call<void>("addEventListener", val("close"), closed);
    dialog.call<void>("showModal");
}

void Tone::sound()
{
    if (audio_.isNull()) {
        const val context = val::global("AudioContext");
        if (context.isUndefined())
            return;
        audio_ = context.new_();
    }
    val oscillator = audio_.call<val>("createOscillator");
    val gain = audio_.call<val>("createGain");
    oscillator["frequency"].set("value", 880);
    gain["gain"].set("value", 0.1);
    oscillator.call<val>("connect", gain).call<void>("connect", audio_["destination"]);
    // Start and stop are times in seconds on the context's own clock, so the tone ends by itself
    // after a tenth of a second.
    const double now = audio_["currentTime"].as<double>();
    oscillator.call<void>("start", now);
    oscillator.call<void>("stop", now + 0.1);
}

} // namespace tavorlin::web
