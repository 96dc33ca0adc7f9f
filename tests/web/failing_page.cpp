// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page for the tests only: its window's picture logic fails while the test says so.

#include "failing_form.h"
#include "utavorlin.h"

#include <emscripten/bind.h>

namespace {

// The failing window, with the page's own error box and tone: what the
// browser tests look at.
class FailingPage : public tavorlin::test_support::FailingForm<tavorlin::web::TForm1> {
public:
    void beep() override { tavorlin::web::TForm1::beep(); }
    void showError(const std::string& title, const std::string& text) override
    {
        tavorlin::web::TForm1::showError(title, text);
    }
};

FailingPage& window()
{
    static FailingPage page;
    return page;
}

void failGenerations(bool failing) { window().failing = failing; }

} // namespace

int main() { window(); }

EMSCRIPTEN_BINDINGS(failing_page) { emscripten::function("failGenerations", &failGenerations); }
