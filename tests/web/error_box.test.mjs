// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The error box: a modal dialog with the window's title, the error's German text and one OK button.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasHash, cases, designed, failingSite, focused, openPage, pageTests, paintedSince, seen, settle } from './page.mjs';

const tests = pageTests(failingSite);

const dialogs = (page) => page.evaluate(() => [...document.querySelectorAll('dialog')].map((dialog) => ({
    open: dialog.open,
    modal: dialog.matches(':modal'),
    role: dialog.getAttribute('role'),
    title: document.getElementById(dialog.getAttribute('aria-labelledby'))?.textContent,
    text: document.getElementById(dialog.getAttribute('aria-describedby'))?.textContent,
    buttons: [...dialog.querySelectorAll('button')].map((button) => button.textContent),
    focused: dialog.contains(document.activeElement),
})));

// A closed box goes once its close event is handled: the browser queues that
// event, in WebKit behind the key's own round trip.
const closed = (page) => page.waitFor(() => document.querySelector('dialog') === null);

const box = {
    open: true, modal: true, role: 'alertdialog', title: 'Tavorlin-Bilder', text: 'Nicht genügend Speicher.',
    buttons: ['OK'], focused: true,
};

test('a generation that fails shows the box; OK by the keyboard closes it and the window goes on', async () => {
    const page = await openPage(tests.browser, tests.url);
    const picture = await canvasHash(page);
    await page.evaluate(() => Module.failGenerations(true));
    await page.focus('#Button1');
    await page.press('Enter');
    assert.deepEqual(await dialogs(page), [box]);
    // The box is modal: the window's controls take no pointer.
    const spin1 = await page.evaluate(() => {
        const box = document.getElementById('Spin1').getBoundingClientRect();
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    });
    await page.clickAt(spin1.x, spin1.y);
    assert.notEqual(await focused(page), 'Spin1');
    assert.deepEqual((await dialogs(page)).map((shown) => shown.open), [true]);
    // The click outside may take the focus off the box; back on OK, as Tab would put it.
    await page.focus('dialog button');
    await page.press('Enter');
    await closed(page);
    assert.deepEqual(await dialogs(page), []);
    assert.equal(await focused(page), 'Button1');
    assert.equal(await canvasHash(page), picture);

    await page.evaluate(() => Module.failGenerations(false));
    await page.press('Enter');
    assert.notEqual(await canvasHash(page), picture);
    assert.deepEqual(await page.errors(), []);
});

test('the shared error scenario: a failing paint shows its box once, until a generation succeeds', async () => {
    const page = await openPage(tests.browser, tests.url);
    const widths = [1000, 1100];
    for (const step of cases.errorScenario) {
        await page.evaluate((failing) => Module.failGenerations(failing), step.failing);
        const before = await canvasHash(page);
        const paints = (await seen(page)).paints;
        if (step.action === 'Click') {
            await page.click('#Button1');
        } else {
            widths.reverse();
            await page.setViewport({ width: widths[0], height: 665 });
            // A failing paint puts nothing on the canvas: the request is
            // handled once the paint box has its new size.
            await page.waitFor((width) => document.getElementById('Paintbox1').width === width, widths[0] - 161);
            if (!step.failing)
                await paintedSince(page, paints);
        }
        await settle(page);
        assert.equal((await seen(page)).boxes, step.boxes, step.what);
        const open = await dialogs(page);
        for (const shown of open)
            assert.deepEqual([shown.title, shown.text], ['Tavorlin-Bilder', cases.failureText], step.what);
        // A good step's new picture is on screen.
        if (!step.failing)
            assert.notEqual(await canvasHash(page), before, step.what);
        for (let i = 0; i < open.length; ++i)
            await page.press('Escape');
        if (open.length > 0)
            await closed(page);
        assert.deepEqual(await dialogs(page), [], step.what);
    }
});

// A paint request whose generation fails leaves the box without a picture to
// fill: the page draws the kept bitmap's pixels, the old picture where it was
// and white where the box grew.
test('a failing paint request after a resize shows the old picture at the top-left and white around it', async () => {
    const page = await openPage(tests.browser, tests.url);
    const old = await page.evaluate(() => {
        const canvas = document.getElementById('Paintbox1');
        window.keptPicture = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        return { width: canvas.width, height: canvas.height };
    });
    await page.evaluate(() => Module.failGenerations(true));
    await page.setViewport({ width: designed.width + 60, height: designed.height + 30 });
    await page.waitFor((width) => document.getElementById('Paintbox1').width === width, old.width + 60);
    await settle(page);
    const wrong = await page.evaluate(() => {
        const canvas = document.getElementById('Paintbox1');
        const now = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        const kept = window.keptPicture;
        let count = 0;
        let first = null;
        for (let y = 0; y < canvas.height; ++y)
            for (let x = 0; x < canvas.width; ++x) {
                const at = (y * canvas.width + x) * 4;
                const from = (y * kept.width + x) * 4;
                const inside = x < kept.width && y < kept.height;
                for (let c = 0; c < 4; ++c) {
                    const expected = inside ? kept.data[from + c] : 255;
                    if (now[at + c] !== expected) {
                        ++count;
                        first ??= { x, y };
                    }
                }
            }
        return { count, first, size: [canvas.width, canvas.height] };
    });
    assert.deepEqual(wrong.size, [old.width + 60, old.height + 30]);
    assert.equal(wrong.count, 0, `first wrong pixel at ${JSON.stringify(wrong.first)}`);
});

test('the box\'s OK button lies inside the box, and the box inside the window', async () => {
    const page = await openPage(tests.browser, tests.url);
    await page.evaluate(() => Module.failGenerations(true));
    await page.focus('#Button1');
    await page.press('Enter');
    const places = await page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        const rect = (element) => element.getBoundingClientRect().toJSON();
        return {
            box: rect(dialog), button: rect(dialog.querySelector('button')), width: innerWidth, height: innerHeight,
            // A box too small for its content scrolls it, the button too.
            overflow: [dialog.scrollWidth - dialog.clientWidth, dialog.scrollHeight - dialog.clientHeight],
        };
    });
    const inside = (inner, outer) => inner.left >= outer.left && inner.right <= outer.right &&
                                     inner.top >= outer.top && inner.bottom <= outer.bottom;
    assert.ok(places.button.width > 0 && places.button.height > 0, 'the button is shown');
    assert.ok(inside(places.button, places.box), `button ${JSON.stringify(places.button)}, box ${JSON.stringify(places.box)}`);
    assert.ok(inside(places.box, { left: 0, top: 0, right: places.width, bottom: places.height }), 'the box is on screen');
    assert.deepEqual(places.overflow, [0, 0], 'the box shows all it holds');
    // The pointer on OK closes the box as the keyboard does.
    await page.clickAt((places.button.left + places.button.right) / 2, (places.button.top + places.button.bottom) / 2);
    assert.equal(await page.evaluate(() => document.querySelectorAll('dialog[open]').length), 0);
});
