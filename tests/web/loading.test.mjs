// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// While the window's script loads, the page is already the panel's grey
// where the panel will stand, with a line that says it is loading; the
// window, once it stands, takes its place.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { inflateSync } from 'node:zlib';
import { engine, openPage, pageTests, site, siteVariants } from './page.mjs';
import { computedColour, fontFace, pageValues } from './page_values.mjs';

const tests = pageTests(site);
// The window's script still on its way: it has not run, and nothing failed;
// and a page unpacked without its start script, which the window does without.
const loading = pageTests(siteVariants(site, [
    { name: 'in-transit', files: { 'tavorlin-bilder.js': '' } },
    { name: 'without-start', files: { 'start.js': null } },
]));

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
                role: 'status', text: pageValues.html.LoadingText, background: computedColour(pageValues.css.PanelColour),
                font: frame.font, colour: computedColour(pageValues.css.TextColour),
            });
            assert.ok(frame.font.includes(fontFace), frame.font);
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

test(`${engine}: without its start script the window stands all the same, and the loading line goes`, async () => {
    const page = await openPage(loading.browser, `${loading.url}without-start/`);
    assert.equal(await box(page, 'loading'), null);
    assert.ok((await box(page, 'Panel3')).place[2] > 0);
});

// A screencast frame's pixel: the PNG of 8-bit RGB or RGBA rows Chromium sends.
function pixels(png) {
    let width = 0;
    let height = 0;
    let channels = 3;
    const data = [];
    for (let at = 8; at < png.length;) {
        const length = png.readUInt32BE(at);
        const type = png.toString('ascii', at + 4, at + 8);
        const body = png.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            [width, height, channels] = [body.readUInt32BE(0), body.readUInt32BE(4), body[9] === 6 ? 4 : 3];
            assert.equal(body[8], 8, 'eight bits a channel');
        }
        if (type === 'IDAT')
            data.push(body);
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const out = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        for (let x = 0; x < stride; ++x) {
            const a = x >= channels ? out[y * stride + x - channels] : 0;
            const b = y > 0 ? out[(y - 1) * stride + x] : 0;
            const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
            const p = a + b - c;
            const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
                : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
            const predicted = [0, a, b, (a + b) >> 1, paeth][filter];
            out[y * stride + x] = (raw[y * (stride + 1) + 1 + x] + predicted) & 0xff;
        }
    }
    return { width, at: (x, y) => [...out.subarray(y * stride + x * channels, y * stride + x * channels + 3)].join(',') };
}

// Chromium's driver throttles the link and hands over every frame it shows.
test(`${engine}: on a slow link the page's first frame, painted while its script still comes, is the panel's grey, as is every frame until the window stands`,
    { skip: engine !== 'chromium' }, async () => {
        const page = await openPage(tests.browser, 'about:blank', { picture: false });
        const devtools = await page.page.createCDPSession();
        await devtools.send('Network.enable');
        await devtools.send('Network.setCacheDisabled', { cacheDisabled: true });
        await devtools.send('Network.emulateNetworkConditions',
            { offline: false, latency: 300, downloadThroughput: 200 * 1024, uploadThroughput: 200 * 1024 });
        const frames = [];
        devtools.on('Page.screencastFrame', (frame) => {
            frames.push({ time: frame.metadata.timestamp * 1000, png: Buffer.from(frame.data, 'base64') });
            devtools.send('Page.screencastFrameAck', { sessionId: frame.sessionId }).catch(() => {});
        });
        await devtools.send('Page.startScreencast', { format: 'png' });
        await page.page.goto(`${tests.url}?seed=1`, { waitUntil: 'domcontentloaded', timeout: 60000 });
        await page.waitFor(() => window.tavorlinSeen?.paints > 0, undefined, 60000);
        await new Promise((resolve) => setTimeout(resolve, 500));
        await devtools.send('Page.stopScreencast');
        // The first paint, and when the window's script had come, on the page's clock.
        const { painted, scriptCame } = await page.evaluate(() => ({
            painted: performance.timeOrigin +
                performance.getEntriesByType('paint').find((entry) => entry.name === 'first-paint').startTime,
            scriptCame: performance.timeOrigin + performance.getEntriesByType('resource')
                .find((entry) => entry.name.endsWith('/tavorlin-bilder.js')).responseEnd,
        }));
        await devtools.detach();
        // The panel's place and the picture's, in the designed window.
        const kinds = frames.map(({ time, png }) => {
            const frame = pixels(png);
            const scale = frame.width / 971;
            const [panel, picture] = [frame.at(80 * scale, 400 * scale), frame.at(600 * scale, 400 * scale)];
            const kind = panel === '255,255,255' && picture === '255,255,255' ? 'white'
                : panel !== '240,240,240' ? `other: ${panel}` : picture === '255,255,255' ? 'loading' : 'window';
            return { kind, time };
        });
        const seenFrom = kinds.filter(({ time }) => time >= painted - 20).map(({ kind }) => kind);
        assert.deepEqual([...new Set(seenFrom)], ['loading', 'window'], JSON.stringify(kinds));
        assert.ok(painted < scriptCame, `first painted ${Math.round(scriptCame - painted)} ms before the script came`);
    });
