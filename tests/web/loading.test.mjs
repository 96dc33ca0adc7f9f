// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// While the window's script loads, the page is already the panel's grey
// where the panel will stand, with a line that says it is loading; the
// window, once it stands, takes its place.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { engine, openPage, pageTests, site, siteVariants } from './page.mjs';

const tests = pageTests(site);
// The window's script still on its way: it has not run, and nothing failed.
const loading = pageTests(siteVariants(site, [{ name: 'in-transit', files: { 'tavorlin-bilder.js': '' } }]));

// Only Chromium's driver emulates a touch screen, where the panel is twice the size.
const screens = [
    { name: 'the designed window', viewport: { width: 971, height: 665 }, ratio: 1 },
    { name: '400 % zoom', viewport: { width: 320, height: 200 }, ratio: 4 },
    { name: 'a phone', viewport: { width: 390, height: 844 }, ratio: 3, touch: true, only: 'chromium' },
];

// Where an element is in the page, however far it is scrolled, and the
// width the page's scroll bar takes.
const box = (page, id) => page.evaluate((i) => {
    const element = document.getElementById(i);
    if (!element)
        return null;
    const r = element.getBoundingClientRect();
    return {
        place: [r.left + scrollX, r.top + scrollY, r.width, r.height].map(Math.round),
        scrollBar: innerWidth - document.documentElement.clientWidth,
    };
}, id);

for (const screen of screens) {
    test(`${engine}: on ${screen.name}, before the window stands, the panel's grey is where the panel will be`,
        { skip: screen.only && screen.only !== engine }, async () => {
            const options = { viewport: screen.viewport, ratio: screen.ratio, touch: screen.touch ?? false };
            const early = await openPage(loading.browser, `${loading.url}in-transit/`, { ...options, picture: false });
            const frame = await early.evaluate(() => {
                const element = document.getElementById('loading');
                const look = getComputedStyle(element);
                return {
                    role: element.getAttribute('role'), text: element.innerText.trim(),
                    background: look.backgroundColor, font: look.fontFamily, colour: look.color,
                };
            });
            assert.deepEqual(frame, {
                role: 'status', text: 'Tavorlin-Bilder wird geladen …',
                background: 'rgb(240, 240, 240)', font: frame.font, colour: 'rgb(0, 0, 0)',
            });
            assert.match(frame.font, /Verdana/);
            const grey = await box(early, 'loading');
            await early.close();

            const page = await openPage(tests.browser, tests.url, options);
            const panel = await box(page, 'Panel3');
            // The window's page may scroll where the frame alone does not:
            // across the page, the frame may reach under its scroll bar.
            const [left, top, width, height] = grey.place;
            assert.deepEqual([left, top, height], [panel.place[0], panel.place[1], panel.place[3]]);
            assert.ok(width === panel.place[2] || width === panel.place[2] + panel.scrollBar,
                `${width} wide, the panel ${panel.place[2]} and the scroll bar ${panel.scrollBar}`);
            assert.equal(await box(page, 'loading'), null, 'the loading line is gone');
        });
}
