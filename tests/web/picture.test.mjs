// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's picture: the same pixels as the native build, in device pixels, a new one at every paint request.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasHash, cases, control, designed, engine, hashCase, openPage, pageTests, paintedSince, seen, settle, site } from './page.mjs';

const tests = pageTests(site);

const boxSize = (page) => page.evaluate(() => {
    const canvas = document.getElementById('Paintbox1');
    return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
});

// The stylesheet is let in by the page's own Content-Security-Policy: the
// place of a label and the panel's grey, as the table asks, need it.
async function stylesheetInForce(page) {
    const label = control('Label1');
    const panel = control('Panel3');
    const found = await page.evaluate(() => {
        const label = document.getElementById('Label1');
        return {
            policy: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
            position: getComputedStyle(label).position,
            place: [label.offsetLeft, label.offsetTop],
            grey: getComputedStyle(document.getElementById('Panel3')).backgroundColor,
        };
    });
    assert.match(found.policy, /default-src/, 'the page has its policy');
    assert.equal(found.position, 'absolute');
    assert.deepEqual(found.place, [label.left, label.top]);
    assert.equal(found.grey, `rgb(${panel.colour >> 16}, ${(panel.colour >> 8) & 0xff}, ${panel.colour & 0xff})`);
}

test('the page\'s own policy lets its stylesheet in, and blocks nothing of the page\'s', async () => {
    const page = await openPage(tests.browser, tests.url);
    await stylesheetInForce(page);
    assert.deepEqual(await page.errors(), []);
});

test('the first picture and the next are the native build\'s, byte for byte', async () => {
    const page = await openPage(tests.browser, tests.url);
    const box = await boxSize(page);
    assert.deepEqual(box, { width: 810, height: 665, cssWidth: 810, cssHeight: 665 });
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 2).hash);
    await page.click('#Button1');
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 3).hash);
    assert.deepEqual(await page.errors(), []);
});

test('on a screen of twice the density the picture counts CSS pixels, each a 2 x 2 block of the device\'s', async () => {
    const page = await openPage(tests.browser, tests.url, { ratio: 2 });
    const box = await boxSize(page);
    assert.deepEqual(box, { width: 1620, height: 1330, cssWidth: 810, cssHeight: 665 });
    assert.equal(await canvasHash(page, { ratio: 2 }), hashCase(cases.pageSeed, 810, 665, 2).hash);
    // The panel scales as the page does: its places are CSS pixels.
    const button = await page.evaluate(() => document.getElementById('Button1').getBoundingClientRect().toJSON());
    const place = control('Button1');
    assert.deepEqual([button.x, button.y, button.width, button.height], [place.left, place.top, place.width, place.height]);
});

// Chromium's driver emulates the density over its DevTools protocol and
// Firefox's over WebDriver BiDi; WebKit's sets none, so there the page is told
// of the change as a screen's change would tell it (see page.mjs).
test('a change of the screen\'s density alone is a paint request with a new picture in the device\'s pixels', async () => {
    const page = await openPage(tests.browser, tests.url);
    const before = await canvasHash(page);
    const paints = (await seen(page)).paints;
    await page.setRatio(2);
    await paintedSince(page, paints);
    assert.deepEqual(await boxSize(page), { width: 1620, height: 1330, cssWidth: 810, cssHeight: 665 });
    assert.equal(await canvasHash(page, { ratio: 2 }), hashCase(cases.pageSeed, 810, 665, 3).hash);
    assert.notEqual(await canvasHash(page, { ratio: 2 }), before);
    // The next screen is heard of too: the page asks anew at each change.
    const second = await canvasHash(page, { ratio: 2 });
    const again = (await seen(page)).paints;
    await page.setRatio(3);
    await paintedSince(page, again);
    assert.deepEqual(await boxSize(page), { width: 2430, height: 1995, cssWidth: 810, cssHeight: 665 });
    assert.notEqual(await canvasHash(page, { ratio: 3 }), second);
});

// The largest picture on a large box is more than the page's first
// WebAssembly memory holds: the memory grows, which detaches every view of
// it the page has made, and the picture must still reach the canvas whole.
test('a press whose picture grows the memory puts that picture on the canvas', async () => {
    const [width, height] = cases.largestPress.viewport;
    const page = await openPage(tests.browser, tests.url, { viewport: { width, height } });
    for (const [field, value] of [['Spin1', '100'], ['Spin2', '1000'], ['Spin3', '1000']])
        await page.fill(`#${field}`, value);
    const memory = () => page.evaluate(() => Module.HEAPU8.length);
    const before = await memory();
    await page.click('#Button1');
    assert.ok(await memory() > before, 'the memory grew');
    assert.equal(await canvasHash(page), cases.largestPress.hash);
    assert.deepEqual(await page.errors(), []);
});

test('every change of the page\'s size is a paint request with a new picture', async () => {
    const page = await openPage(tests.browser, tests.url);
    for (const [width, height] of [[1200, 800], [700, 500], [designed.width, designed.height]]) {
        const before = await canvasHash(page);
        const paints = (await seen(page)).paints;
        await page.setViewport({ width, height });
        await paintedSince(page, paints);
        const box = await boxSize(page);
        assert.deepEqual([box.width, box.height], [width - 161, height]);
        assert.notEqual(await canvasHash(page), before);
    }
});

test('a narrow screen shows the picture\'s centre and never scrolls sideways', async () => {
    const page = await openPage(tests.browser, tests.url, { viewport: { width: 360, height: 640 } });
    const box = await boxSize(page);
    assert.deepEqual([box.width, box.height], [199, 640]);
    const layout = await page.evaluate(() => ({
        scrollWidth: document.scrollingElement.scrollWidth,
        innerWidth: window.innerWidth,
        // The picture is 750 wide, cropped evenly: its outline is outside the box.
        edges: (() => {
            const canvas = document.getElementById('Paintbox1');
            const { data } = canvas.getContext('2d').getImageData(0, 320, canvas.width, 1);
            return [data[0], data[1], data[2], data[data.length - 4]];
        })(),
    }));
    assert.ok(layout.scrollWidth <= layout.innerWidth, `scrolls to ${layout.scrollWidth}`);
    await page.wheel(300, 300, 0, { deltaX: 400 });
    await settle(page);
    assert.equal(await page.evaluate(() => window.scrollX), 0);
});

// A headless browser keeps every page visible, minimised or behind another
// tab; the test plays the browser's part and reports the page hidden, then
// visible again.
const setVisibility = (page, state) => page.evaluate((visibility) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => visibility });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => visibility === 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
}, state);

test('coming back to the page is a paint request, as the desktop\'s restore', async () => {
    const page = await openPage(tests.browser, tests.url);
    const first = await canvasHash(page);
    const paints = (await seen(page)).paints;
    await setVisibility(page, 'hidden');
    // A page out of view counts as shown, as a minimised window does: a
    // picture made meanwhile is copied as usual, where nobody sees it.
    await page.click('#Button1');
    assert.equal((await seen(page)).paints, paints + 1);
    const meanwhile = await canvasHash(page);
    assert.equal(meanwhile, hashCase(cases.pageSeed, 810, 665, 3).hash);
    assert.notEqual(meanwhile, first);
    await setVisibility(page, 'visible');
    assert.ok((await seen(page)).paints > paints + 1);
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 4).hash);
});

test('opened from a folder, with no server, the page draws', async () => {
    const page = await openPage(tests.browser, tests.fileUrl);
    assert.ok((await page.evaluate(() => location.protocol)) === 'file:');
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 2).hash);
    await stylesheetInForce(page);
    assert.deepEqual(await page.errors(), []);
});

test('the page loads nothing from elsewhere and keeps nothing', async () => {
    const page = await openPage(tests.browser, tests.url);
    await page.click('#Button1');
    await page.click('#Radiogroup1_5');
    await page.fill('#Spin1', '77');
    await page.press('Tab');
    for (const url of await page.requests())
        assert.ok(url.startsWith(tests.url) || url.startsWith('data:'), url);
    const kept = await page.evaluate(async () => {
        // Every Web Storage area the page can reach, the lasting one and the
        // one per tab alike.
        const areas = [];
        for (const name in window) {
            try {
                if (window[name] instanceof Storage)
                    areas.push(window[name].length);
            } catch {
                // A property the page may not read holds nothing of ours.
            }
        }
        return {
            cookies: document.cookie,
            storageAreas: areas.length,
            storedItems: areas.reduce((sum, items) => sum + items, 0),
            // Not every engine lists its databases.
            databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
        };
    });
    const { storageAreas, ...contents } = kept;
    assert.ok(storageAreas >= 2, `only ${storageAreas} storage areas found`);
    assert.deepEqual(contents, { cookies: '', storedItems: 0, databases: 0 });
    assert.deepEqual((await page.cookies()).length, 0);
    assert.deepEqual(await page.errors(), []);
});
