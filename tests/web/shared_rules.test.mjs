// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The shared window's rules in the page: turns of the wheel in a row, keys in a field, and an
// error while the error box is open.

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import {
    canvasHash, cases, countField as count, failingSite, openPage, pageTests, seen, settle, site,
    whiteShareField as whiteShare,
} from './page.mjs';

// The value-set cases have no place here: the page's input offers an
// assistive tool no value to set.

const tests = pageTests(site);
const failing = pageTests(failingSite);

const centre = (page, id) => page.evaluate((i) => {
    const box = document.getElementById(i).getBoundingClientRect();
    return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}, id);

describe('turns of the wheel over "Anzahl" in a row step it once per whole notch', () => {
    let page;
    before(async () => {
        page = await openPage(tests.browser, tests.url);
    });
    for (const c of cases.wheelTurnsCases) {
        test(c.name, async () => {
            // Leaving the field starts each case afresh.
            await page.focus('#Button1');
            await page.fill(`#${count.name}`, count.text);
            await page.focus(`#${count.name}`);
            const before = await canvasHash(page);
            for (const turn of c.turns) {
                if (turn.move === 'LeaveAndComeBack') {
                    await page.focus('#Button1');
                    await page.focus(`#${count.name}`);
                    continue;
                }
                const over = await centre(page, (turn.move === 'Turn' ? count : whiteShare).name);
                // A notch is 120 in the cases' units and 100 pixels in the
                // browser's; away from the user is up in the one and less in
                // the other.
                await page.wheel(over.x, over.y, (-turn.delta * 100) / 120);
                await settle(page);
            }
            assert.equal(await page.value(`#${count.name}`), c.spin1After);
            assert.equal(await page.value(`#${whiteShare.name}`), whiteShare.text);
            assert.equal(await canvasHash(page), before);
        });
    }
});

describe('a key in "Weiß-%" holding "50" steps only by the arrows and types no command', () => {
    let page;
    before(async () => {
        page = await openPage(tests.browser, tests.url);
        // Each key as the browser is left to handle it, once every listener has had it.
        await page.evaluate(() => {
            window.tavorlinKeys = [];
            window.addEventListener('keydown', (event) => window.tavorlinKeys.push(
                { key: event.key, alt: event.altKey, prevented: event.defaultPrevented }));
        });
    });
    for (const c of cases.fieldKeyCases) {
        test(c.name, async () => {
            await page.fill(`#${whiteShare.name}`, '50');
            const before = await canvasHash(page);
            const beeps = (await seen(page)).beeps;
            await page.evaluate(() => window.tavorlinKeys.splice(0));
            await page.press(c.key);
            await settle(page);
            assert.equal(await page.value(`#${whiteShare.name}`), c.after);
            assert.equal((await seen(page)).beeps, beeps);
            assert.equal(await canvasHash(page), before);
            // A key that types nothing here is kept from the browser too,
            // which would scroll the page or, with Option on a Mac, type a
            // character; WebKit's driver holds Alt without telling the page.
            const pressed = (await page.evaluate(() => window.tavorlinKeys))
                .filter((k) => !['Alt', 'Control', 'Shift'].includes(k.key)).pop();
            assert.ok(pressed, 'the key reached the page');
            if (pressed.alt || !c.key.startsWith('Alt+'))
                assert.equal(pressed.prevented, c.after === '50', JSON.stringify(pressed));
        });
    }
});

test('an error while the box is open beeps and opens no second box; once it is closed, the next has one', async () => {
    const page = await openPage(failing.browser, failing.url);
    const boxes = async () => ({
        shown: (await seen(page)).boxes,
        open: await page.evaluate(() => document.querySelectorAll('dialog[open]').length),
        beeps: (await seen(page)).beeps,
    });
    await page.evaluate(() => Module.failGenerations(true));
    await page.click('#Button1');
    await settle(page);
    assert.deepEqual(await boxes(), { shown: 1, open: 1, beeps: 0 });
    // The box is modal to the pointer, not to what the page itself runs.
    await page.evaluate(() => document.getElementById('Button1').click());
    await settle(page);
    assert.deepEqual(await boxes(), { shown: 1, open: 1, beeps: 1 });
    await page.press('Escape');
    await settle(page);
    assert.deepEqual(await boxes(), { shown: 1, open: 0, beeps: 1 });
    await page.click('#Button1');
    await settle(page);
    assert.deepEqual(await boxes(), { shown: 2, open: 1, beeps: 1 });
    await page.press('Escape');
    await page.evaluate(() => Module.failGenerations(false));
    assert.deepEqual(await page.errors(), []);
});
