// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page on every screen: the panel beside or above the picture, nothing to
// scroll sideways, every control reachable, the picture in CSS pixels drawn
// sharp at the screen's density, and the touch screen's larger panel.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { engine, openPage, pageTests, site } from './page.mjs';

const tests = pageTests(site);

// Where the panel and the picture are in the page, however far it is
// scrolled, and how far the page reaches.
const layout = (page) => page.evaluate(() => {
    const rect = (id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY,
            width: r.width, height: r.height };
    };
    const root = document.scrollingElement;
    return {
        scrollWidth: root.scrollWidth, clientWidth: root.clientWidth, scrollHeight: root.scrollHeight,
        innerHeight, scrollY, panel: rect('Panel3'), picture: rect('Paintbox1'),
    };
});

// The controls that take the focus or say what a field is, by id.
const controls = ['Label6', 'Label4', 'Spin1', 'Label5', 'Spin2', 'Label2', 'Spin3', 'Label3', 'Spin4', 'Button1',
    'Radiogroup1', 'Label1'];

// A 4K screen is tried at 200 %, as such screens are set up, which every
// engine's window takes; 320 is the narrowest phone, and 320 × 200 a 1280 ×
// 800 window at 400 %.
const screens = [
    { name: 'a small phone', width: 320, height: 568, ratio: 2, stacked: true },
    { name: '400 % zoom', width: 320, height: 200, ratio: 4, stacked: true },
    { name: 'a phone with a mouse', width: 390, height: 844, ratio: 3, stacked: false },
    { name: 'a laptop', width: 1280, height: 800, ratio: 1, stacked: false },
    { name: 'a 4K screen', width: 1920, height: 1080, ratio: 2, stacked: false },
];

for (const screen of screens) {
    test(`${engine}: on ${screen.name} (${screen.width} × ${screen.height}) the panel stands ` +
         `${screen.stacked ? 'above' : 'beside'} the picture and nothing scrolls sideways`, async () => {
        const page = await openPage(tests.browser, tests.url,
            { viewport: { width: screen.width, height: screen.height }, ratio: screen.ratio });
        const at = await layout(page);
        assert.ok(at.scrollWidth <= at.clientWidth, `${at.scrollWidth} wide in ${at.clientWidth}`);
        assert.equal(at.panel.top, 0);
        assert.equal(at.panel.left, 0);
        if (screen.stacked) {
            assert.equal(at.panel.width, at.clientWidth);
            assert.deepEqual([at.picture.left, at.picture.top, at.picture.width],
                [0, at.panel.bottom, at.clientWidth]);
        } else {
            assert.deepEqual([at.picture.left, at.picture.top, at.picture.right],
                [at.panel.right, 0, at.clientWidth]);
            assert.ok(at.picture.width >= at.panel.width, 'the picture beside the panel is no narrower');
        }
        // The panel's grey reaches below its last control, and the page as far down as the panel.
        const lowest = await page.evaluate((ids) => Math.max(...ids.map((id) =>
            document.getElementById(id).getBoundingClientRect().bottom + scrollY)), controls);
        assert.ok(at.panel.bottom > lowest, `the panel ends at ${at.panel.bottom}, a control at ${lowest}`);
        assert.ok(at.scrollHeight >= at.panel.bottom);
        for (const id of controls) {
            const right = await page.evaluate((i) => document.getElementById(i).getBoundingClientRect().right, id);
            assert.ok(right <= at.clientWidth, `${id} ends at ${right}`);
        }
    });
}

test(`${engine}: at 400 % zoom every control comes into view whole as the focus reaches it`, async () => {
    const page = await openPage(tests.browser, tests.url, { viewport: { width: 320, height: 200 }, ratio: 4 });
    const inView = () => page.evaluate(() => {
        const element = document.activeElement;
        // A radio button is seen with its caption.
        const shown = (element.closest('.item') ?? element.closest('.spin') ?? element).getBoundingClientRect();
        return { id: element.id, top: shown.top, bottom: shown.bottom, left: shown.left, right: shown.right,
            height: innerHeight, width: document.scrollingElement.clientWidth };
    });
    const seen = [];
    for (let step = 0; step < 6; ++step) {
        const at = await inView();
        seen.push(at.id);
        assert.ok(at.top >= 0 && at.bottom <= at.height && at.left >= 0 && at.right <= at.width,
            `${at.id} at ${JSON.stringify(at)}`);
        await page.press('Tab');
    }
    assert.deepEqual(seen, ['Radiogroup1_1', 'Button1', 'Spin1', 'Spin2', 'Spin3', 'Spin4']);
    // Back at the top, the panel's first line is there to read: nothing scrolled it away for good.
    await page.evaluate(() => window.scrollTo(0, 0));
    const top = await page.evaluate(() => ({
        label: document.getElementById('Label6').getBoundingClientRect().top,
        panel: document.getElementById('Panel3').getBoundingClientRect().top,
    }));
    assert.deepEqual(top, { label: 16, panel: 0 });
});

test(`${engine}: at a density of 3 the picture counts CSS pixels, each a sharp 3 × 3 block`, async () => {
    const page = await openPage(tests.browser, tests.url, { viewport: { width: 1280, height: 800 }, ratio: 3 });
    const found = await page.evaluate(() => {
        const canvas = document.getElementById('Paintbox1');
        const css = canvas.getBoundingClientRect();
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        const at = (x, y) => {
            const i = (y * canvas.width + x) * 4;
            return (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        };
        // Every 3 × 3 block of the canvas is one colour.
        let blurred = 0;
        for (let y = 0; y + 3 <= canvas.height; y += 3)
            for (let x = 0; x + 3 <= canvas.width; x += 3)
                for (let dy = 0; dy < 3; ++dy)
                    for (let dx = 0; dx < 3; ++dx)
                        blurred += at(x + dx, y + dy) !== at(x, y);
        // The picture's outline across its middle row: black at both ends.
        const row = Math.floor(canvas.height / 2);
        let first = -1;
        let last = -1;
        for (let x = 0; x < canvas.width; ++x) {
            if (at(x, row) === 0) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        return { cssWidth: css.width, cssHeight: css.height, width: canvas.width, height: canvas.height, blurred,
            pictureWidth: last - first + 1 };
    });
    assert.deepEqual([found.cssWidth, found.cssHeight], [1280 - 161, 800]);
    assert.deepEqual([found.width, found.height], [3 * (1280 - 161), 3 * 800]);
    assert.equal(found.blurred, 0);
    // x-Größe 750 is 750 CSS pixels wide, as beside the panel on the desktop.
    assert.equal(found.pictureWidth, 3 * 750);
});

test(`${engine}: the fields ask for a keyboard of digits`, async () => {
    const page = await openPage(tests.browser, tests.url);
    const modes = await page.evaluate(() => ['Spin1', 'Spin2', 'Spin3', 'Spin4'].map((id) =>
        document.getElementById(id).getAttribute('inputmode')));
    assert.deepEqual(modes, ['numeric', 'numeric', 'numeric', 'numeric']);
});

// Chromium's driver emulates a touch screen; Firefox's and WebKit's cannot,
// so there the page is told what such a screen's engine tells it: its pointer
// query matches, and the window is arranged anew.
async function onTouchScreen(page) {
    if (engine === 'chromium')
        return;
    await page.evaluate(() => {
        const matches = Object.getOwnPropertyDescriptor(MediaQueryList.prototype, 'matches').get;
        Object.defineProperty(MediaQueryList.prototype, 'matches', {
            configurable: true,
            get() { return /pointer:\s*coarse/.test(this.media) || matches.call(this); },
        });
        window.dispatchEvent(new Event('resize'));
    });
}

test(`${engine}: on a touch screen the items and step buttons are at least 24 × 24 and the panel fits`, async () => {
    const page = await openPage(tests.browser, tests.url,
        { viewport: { width: 390, height: 844 }, ratio: 3, touch: true });
    await onTouchScreen(page);
    const found = await page.evaluate(() => {
        const size = (element) => {
            const r = element.getBoundingClientRect();
            return { width: r.width, height: r.height, right: r.right };
        };
        return {
            items: [...document.querySelectorAll('#Radiogroup1 input')].map(size),
            steps: [...document.querySelectorAll('.spin .step')].map(size),
            scrollWidth: document.scrollingElement.scrollWidth,
            clientWidth: document.scrollingElement.clientWidth,
        };
    });
    assert.equal(found.items.length, 9);
    assert.equal(found.steps.length, 8);
    for (const target of [...found.items, ...found.steps]) {
        assert.ok(target.width >= 24 && target.height >= 24, JSON.stringify(target));
        assert.ok(target.right <= found.clientWidth, JSON.stringify(target));
    }
    assert.ok(found.scrollWidth <= found.clientWidth);
});

// Chromium's driver emulates forced colours; elsewhere the stylesheet is read
// for the rule that forced colours bring into force.
test(`${engine}: in forced colours the step buttons show their arrows`, async () => {
    const page = await openPage(tests.browser, tests.url);
    if (engine === 'chromium') {
        await page.page.emulateMediaFeatures([{ name: 'forced-colors', value: 'active' }]);
        const arrows = await page.evaluate(() => [...document.querySelectorAll('.spin .step')].map((step) => {
            const after = getComputedStyle(step, '::after');
            return { content: after.content, border: after.borderTopWidth + ' ' + after.borderBottomWidth };
        }));
        for (const [i, arrow] of arrows.entries())
            assert.deepEqual(arrow, { content: i % 2 === 0 ? '"▲"' : '"▼"', border: '0px 0px' });
        return;
    }
    const rules = await page.evaluate(() => {
        const found = {};
        for (const sheet of document.styleSheets) {
            for (const rule of sheet.cssRules) {
                if (!(rule instanceof CSSMediaRule) || !/forced-colors:\s*active/.test(rule.conditionText))
                    continue;
                for (const inner of rule.cssRules)
                    found[inner.selectorText] = inner.style.content;
            }
        }
        return found;
    });
    assert.equal(rules['.spin .up::after'], '"▲"');
    assert.equal(rules['.spin .down::after'], '"▼"');
});
