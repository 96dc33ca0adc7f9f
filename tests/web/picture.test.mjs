// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's picture: the same pixels as the native build, in device pixels, a new one at every paint request.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { pathToFileURL } from 'node:url';
import { canvasHash, cases, designed, hashCase, openPage, pageTests, seen, settle, site } from './page.mjs';

const tests = pageTests(site);

const boxSize = (page) => page.evaluate(() => {
    const canvas = document.getElementById('Paintbox1');
    return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight };
});

test('the first picture and the next are the native build\'s, byte for byte', async () => {
    const page = await openPage(tests.browser, tests.url);
    const box = await boxSize(page);
    assert.deepEqual(box, { width: 810, height: 665, cssWidth: 810, cssHeight: 665 });
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 2).hash);
    await page.click('#Button1');
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 3).hash);
    assert.deepEqual(page.errors, []);
});

test('on a screen of twice the density the picture has the device\'s pixels', async () => {
    const page = await openPage(tests.browser, tests.url, { ratio: 2 });
    const box = await boxSize(page);
    assert.deepEqual(box, { width: 1620, height: 1330, cssWidth: 810, cssHeight: 665 });
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 1620, 1330, 2).hash);
    // The panel scales as the page does: its places are CSS pixels.
    const button = await page.evaluate(() => document.getElementById('Button1').getBoundingClientRect().toJSON());
    assert.deepEqual([button.x, button.y, button.width, button.height], [16, 176, 124, 25]);
});

test('every change of the page\'s size is a paint request with a new picture', async () => {
    const page = await openPage(tests.browser, tests.url);
    for (const [width, height] of [[1200, 800], [700, 500], [designed.width, designed.height]]) {
        const before = await canvasHash(page);
        const paints = (await seen(page)).paints;
        await page.setViewportSize({ width, height });
        await page.waitForFunction((count) => window.tavorlinSeen.paints > count, paints);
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
    await page.mouse.move(300, 300);
    await page.mouse.wheel(400, 0);
    await settle(page);
    assert.equal(await page.evaluate(() => window.scrollX), 0);
});

// Headless Chromium keeps every page visible, minimised or behind another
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
    // A hidden page shows nothing, and a picture made meanwhile is not seen.
    await page.click('#Button1');
    assert.equal((await seen(page)).paints, paints);
    assert.equal(await canvasHash(page), first);
    await setVisibility(page, 'visible');
    assert.ok((await seen(page)).paints > paints);
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 4).hash);
});

test('opened from a folder, with no server, the page draws', async () => {
    const page = await openPage(tests.browser, pathToFileURL(`${site}/index.html`).href);
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 2).hash);
    assert.deepEqual(page.errors, []);
});

test('the page loads nothing from elsewhere and keeps nothing', async () => {
    const context = await tests.browser.newContext({ viewport: designed });
    const page = await context.newPage();
    const requests = [];
    page.on('request', (request) => requests.push(request.url()));
    await page.goto(tests.url);
    await page.waitForFunction(() => document.getElementById('Paintbox1')?.width > 300);
    await page.click('#Button1');
    await page.click('#Radiogroup1_5');
    await page.fill('#Spin1', '77');
    await page.keyboard.press('Tab');
    for (const url of requests)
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
            databases: (await indexedDB.databases()).length,
        };
    });
    const { storageAreas, ...contents } = kept;
    assert.ok(storageAreas >= 2, `only ${storageAreas} storage areas found`);
    assert.deepEqual(contents, { cookies: '', storedItems: 0, databases: 0 });
    assert.deepEqual((await context.cookies()).length, 0);
    await context.close();
});
