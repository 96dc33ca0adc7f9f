// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The fields where engines differ: the wheel in each unit a browser reports, when a typed value is brought into
// range, what a screen reader reads after a step, and the warning tone a field gives.

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { control, engine, focused, openPage, pageTests, settle, site } from './page.mjs';

const tests = pageTests(site);

const spin1 = control('Spin1');
const spin2 = control('Spin2');

// What a browser's wheel event carries for one notch, in each of its units:
// Chromium and WebKit report pixels, Firefox lines to a page that reads the
// unit before the amount, and a page at a time is a setting of some systems.
const units = [
    { name: 'pixels', deltaMode: 0, notch: 100 },
    { name: 'lines', deltaMode: 1, notch: 3 },
    { name: 'pages', deltaMode: 2, notch: 1 },
];

// Turns, each a list of wheel events in notches (negative: away from the user,
// up), and the count in "Anzahl" after each turn, from 40.
const turns = [
    { name: 'a notch up, then one down', turns: [[-1], [1]], after: ['41', '40'] },
    { name: 'three notches up, then one down steps down at once', turns: [[-1, -1, -1], [1]], after: ['43', '42'] },
    { name: 'a touchpad\'s quarter notches step once a notch', turns: [[-0.25, -0.25, -0.25], [-0.25], [-0.25, -0.25, -0.25, -0.25]], after: ['40', '41', '42'] },
    { name: 'a half notch down after a step up steps nothing', turns: [[-1], [0.5]], after: ['41', '41'] },
];

// Wheel events as the browser would send them over the field.
const turnWheel = (page, deltas, deltaMode) => page.evaluate((list, mode) => {
    const field = document.getElementById('Spin1');
    for (const deltaY of list)
        field.dispatchEvent(new WheelEvent('wheel', { deltaY, deltaMode: mode, bubbles: true, cancelable: true }));
}, deltas, deltaMode);

describe(`the wheel over "Anzahl" in each unit the browser may report (${engine})`, () => {
    let page;
    before(async () => {
        page = await openPage(tests.browser, tests.url);
    });
    for (const unit of units) {
        for (const c of turns) {
            test(`${unit.name}: ${c.name}`, async () => {
                // Leaving the field ends any turn begun before.
                await page.fill('#Spin1', '40');
                await page.focus('#Button1');
                await page.focus('#Spin1');
                for (const [i, notches] of c.turns.entries()) {
                    await turnWheel(page, notches.map((n) => n * unit.notch), unit.deltaMode);
                    assert.equal(await page.value('#Spin1'), c.after[i], `after turn ${i + 1}`);
                }
            });
        }
    }
});

// Leaving is losing the focus, edited or not: a part-notch before it counts
// for nothing after it.
test(`a half notch, Tab away and back unedited, a half notch: no step; another half: one (${engine})`, async () => {
    const page = await openPage(tests.browser, tests.url);
    await page.click('#Spin1');
    assert.equal(await focused(page), 'Spin1');
    await turnWheel(page, [-50], 0);
    await page.press('Tab');
    await page.press('Shift+Tab');
    assert.equal(await focused(page), 'Spin1');
    await turnWheel(page, [-50], 0);
    assert.equal(await page.value('#Spin1'), '40');
    await turnWheel(page, [-50], 0);
    assert.equal(await page.value('#Spin1'), '41');
});

test(`the real wheel: three notches up, then one down, each a step (${engine})`, async () => {
    const page = await openPage(tests.browser, tests.url);
    await page.fill('#Spin1', '40');
    await page.focus('#Button1');
    await page.focus('#Spin1');
    const box = await page.evaluate(() => document.getElementById('Spin1').getBoundingClientRect().toJSON());
    // Each driver sends its notch in its own unit; the page reads the one it gets.
    await page.evaluate(() => {
        window.tavorlinWheels = [];
        document.addEventListener('wheel', (event) => window.tavorlinWheels.push([event.deltaMode, event.deltaY]),
                                  { capture: true });
    });
    for (const [deltaY, expected] of [[-100, '41'], [-100, '42'], [-100, '43'], [100, '42']]) {
        await page.wheel(box.x + 10, box.y + 10, deltaY);
        await settle(page);
        const received = JSON.stringify(await page.evaluate(() => window.tavorlinWheels));
        assert.equal(await page.value('#Spin1'), expected, `wheel ${deltaY}, events [mode, amount]: ${received}`);
    }
    assert.ok((await page.evaluate(() => window.tavorlinWheels.length)) >= 4, 'the wheel reached the page');
});

test(`a value typed out of range stands, Enter included, until the field is left (${engine})`, async () => {
    const page = await openPage(tests.browser, tests.url);
    const over = String(spin2.maximum * 2);
    await page.fill('#Spin2', over);
    await page.press('Enter');
    await settle(page);
    assert.equal(await page.value('#Spin2'), over);
    assert.equal(await focused(page), 'Spin2');
    await page.press('Tab');
    assert.equal(await page.value('#Spin2'), String(spin2.maximum));
    assert.equal(await page.attribute('#Spin2', 'aria-valuenow'), String(spin2.maximum));
});

// Each kind of step, and the value a screen reader reads after it.
const steps = [
    { name: 'the arrow key', step: (page) => page.press('ArrowUp') },
    {
        name: 'the step button',
        step: async (page) => {
            const box = await page.evaluate(() => document.getElementById('Spin1').parentElement.getBoundingClientRect().toJSON());
            await page.clickAt(box.right - 4, box.top + 4);
        },
    },
    { name: 'the wheel', step: (page) => turnWheel(page, [-100], 0) },
];

describe(`after a step a screen reader reads the new value (${engine})`, () => {
    let page;
    before(async () => {
        page = await openPage(tests.browser, tests.url);
    });
    for (const { name, step } of steps) {
        test(name, async () => {
            await page.fill('#Spin1', String(spin1.minimum + 10));
            await page.focus('#Spin1');
            await step(page);
            const expected = String(spin1.minimum + 11);
            assert.equal(await page.value('#Spin1'), expected);
            assert.deepEqual(
                [await page.attribute('#Spin1', 'aria-valuenow'), await page.attribute('#Spin1', 'aria-valuetext')],
                [expected, expected]);
        });
    }
});

// Where a field's step buttons are: over its right end, up above down.
const stepButtons = (page, field) => page.evaluate((id) => {
    const box = document.getElementById(id).parentElement.getBoundingClientRect();
    const width = box.width - document.getElementById(id).clientWidth;
    return { x: box.right - 4, up: box.top + 4, down: box.bottom - 4, width };
}, field);

// A held button goes on stepping until it is let go, at the page's own pace,
// which is not looked at here: only that it repeats, and that it stops.
for (const direction of ['up', 'down']) {
    test(`a step button held ${direction} steps again and again, and stops when let go (${engine})`, async () => {
        const page = await openPage(tests.browser, tests.url);
        const start = spin1.minimum + 50;
        await page.fill('#Spin1', String(start));
        await page.focus('#Spin1');
        const at = await stepButtons(page, 'Spin1');
        const moved = (text) => Math.abs(Number(text) - start);
        await page.pressAt(at.x, at[direction]);
        await page.waitFor((goal) => Math.abs(Number(document.getElementById('Spin1').value) - goal.start) >= 3,
            { start }, 10000);
        await page.release();
        const stopped = await page.value('#Spin1');
        assert.equal(Math.sign(Number(stopped) - start), direction === 'up' ? 1 : -1, stopped);
        await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 600)));
        assert.equal(await page.value('#Spin1'), stopped, 'stepping on after the button was let go');
        assert.ok(moved(stopped) >= 3);
        assert.equal(await focused(page), 'Spin1');
        assert.deepEqual(
            [await page.attribute('#Spin1', 'aria-valuenow'), await page.attribute('#Spin1', 'aria-valuetext')],
            [stopped, stopped]);
    });
}

test(`the wheel over a step button of the field that has the focus steps it, over another's it does not (${engine})`,
    async () => {
        const page = await openPage(tests.browser, tests.url);
        await page.fill('#Spin1', String(spin1.minimum + 10));
        await page.fill('#Spin2', String(spin2.minimum + 10));
        await page.focus('#Spin1');
        const own = await stepButtons(page, 'Spin1');
        await page.wheel(own.x, own.up, -100);
        await settle(page);
        assert.equal(await page.value('#Spin1'), String(spin1.minimum + 11));
        await page.wheel(own.x, own.down, 100);
        await settle(page);
        assert.equal(await page.value('#Spin1'), String(spin1.minimum + 10));
        const other = await stepButtons(page, 'Spin2');
        await page.wheel(other.x, other.up, -100);
        await settle(page);
        assert.deepEqual([await page.value('#Spin1'), await page.value('#Spin2')],
            [String(spin1.minimum + 10), String(spin2.minimum + 10)]);
        assert.equal(await focused(page), 'Spin1');
    });

test(`Enter in a field sounds a short tone that reaches the speakers (${engine})`, async () => {
    const page = await openPage(tests.browser, tests.url);
    await page.focus('#Spin2');
    await page.press('Enter');
    await settle(page);
    const tones = await page.evaluate(() => window.tavorlinTones());
    assert.equal(tones.length, 1, 'one tone started');
    const [tone] = tones;
    assert.ok(tone.heard, 'the tone is connected through to the output');
    assert.ok(tone.stopped, `the tone is stopped (${JSON.stringify(tone)})`);
    const seconds = Number(tone.seconds);
    assert.ok(seconds > 0 && seconds <= 1, `the tone lasts ${tone.seconds} s`);
});
