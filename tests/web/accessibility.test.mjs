// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page to assistive tools: axe-core finds no violation, and each control has its role, name and value.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { cases, openPage, pageTests, site } from './page.mjs';

const axeScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

const tests = pageTests(site);
// One page serves every test here.
let opened;
const shown = () => (opened ??= openPage(tests.browser, tests.url));

test('axe-core finds no violation', async () => {
    const page = await shown();
    await page.addScriptTag({ path: axeScript });
    const results = await page.evaluate(() => axe.run(document, { resultTypes: ['violations'] }));
    const violations = results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(violations, []);
    assert.ok(results.passes.length > 10, 'axe-core checked the page');
});

test('each field is a spin button named by its label, with its value and range', async () => {
    const page = await shown();
    for (const { field, label } of cases.fields) {
        const name = await page.$eval(`#${label}`, (element) => element.textContent);
        const control = cases.controls.find((c) => c.name === field);
        const spin = page.getByRole('spinbutton', { name, exact: true });
        assert.equal(await spin.count(), 1, name);
        assert.equal(await spin.getAttribute('id'), field);
        assert.equal(await spin.getAttribute('aria-valuenow'), control.text);
        assert.equal(await spin.getAttribute('aria-valuemin'), String(control.minimum));
        assert.equal(await spin.getAttribute('aria-valuemax'), String(control.maximum));
    }
    // The value follows what is typed, as the field reads it.
    const anzahl = page.getByRole('spinbutton', { name: 'Anzahl' });
    await anzahl.fill('abc');
    assert.equal(await anzahl.getAttribute('aria-valuenow'), '5');
    assert.equal(await anzahl.getAttribute('aria-valuetext'), 'abc');
    await anzahl.fill('40');
});

test('the group is named "Farbmuster", its items by their captions, the button and the picture by theirs', async () => {
    const page = await shown();
    const group = page.getByRole('group', { name: 'Farbmuster', exact: true });
    assert.equal(await group.count(), 1);
    for (const { caption } of cases.items)
        assert.equal(await group.getByRole('radio', { name: caption, exact: true }).count(), 1, `item ${caption}`);
    assert.equal(await group.getByRole('radio', { checked: true }).getAttribute('id'), 'Radiogroup1_1');
    assert.equal(await page.getByRole('button', { name: 'Zeichnen', exact: true }).count(), 1);
    assert.equal(await page.getByRole('img', { name: 'Bild', exact: true }).count(), 1);
});
