// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The control table's values that the build fills into the page's files
// (app/web/page_files), by the names the files give them: html, css and
// script, each a map of name to value. TAVORLIN_PAGE_VALUES is the program
// that fills them in.

import { execFileSync } from 'node:child_process';

export const pageValues = JSON.parse(execFileSync(process.execPath,
    [process.env.TAVORLIN_PAGE_VALUES, '--json'], { encoding: 'utf8' }));
// The failed start's texts, without their "StartFailure." before each name.
export const failureTexts = Object.fromEntries(Object.entries(pageValues.script)
    .filter(([name]) => name.startsWith('StartFailure.'))
    .map(([name, text]) => [name.slice('StartFailure.'.length), text]));
// A text of the table with `what` where its %1 stands.
export const naming = (text, what) => text.split('%1').join(what);
// A colour of the table as an engine's computed style gives it.
export const computedColour = (hex) =>
    `rgb(${[1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16)).join(', ')})`;
// The panel's font face, the first of its family.
export const fontFace = JSON.parse(pageValues.css.PanelFontFamily.split(', ')[0]);
