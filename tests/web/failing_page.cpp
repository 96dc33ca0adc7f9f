// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page for the tests only: its window's picture logic fails while the test says so.

#include "failing_form.h"
#include "utavorlin.h"

#include <emscripten/bind.h>

namespace {

tavorlin::test_support::FailingForm<TForm1>& window()
{
    static tavorlin::test_support::FailingForm<TForm1> form;
    return form;
}

void failGenerations(bool failing) { window().failing = failing; }

} // namespace

int main() { window(); }

EMSCRIPTEN_BINDINGS(failing_page) { emscripten::function("failGenerations", &failGenerations); }
