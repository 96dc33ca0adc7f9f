// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page on every screen: the panel beside or above the picture, nothing to
// scroll sideways, every control reachable, the page open at its top, the
// picture in CSS pixels drawn sharp at the screen's density, and on a phone
// the touch screen's larger panel beside the picture held in view.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cases, control, engine, openPage, paintedSince, pageTests, seen, settle, site } from './page.mjs';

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

// The panel's controls, which take the focus or say what a field is, by id.
const controls = cases.controls.filter((c) => c.parent === 'Panel3').map((c) => c.name);
const fields = cases.fields.map((f) => f.field);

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
        // Opened at its top, with the first focus on the panel's first control.
        assert.deepEqual(await page.evaluate(() => [scrollX, scrollY, document.activeElement.id]),
            [0, 0, 'Radiogroup1_1']);
        assert.equal(await page.evaluate(() => document.getElementById('Label6').getBoundingClientRect().top),
            control('Label6').top);
        // A picture held in view while the page scrolls stands in its place at the page's end.
        await page.evaluate(() => window.scrollTo(0, document.scrollingElement.scrollHeight));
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
        // The picture held at the bottom covers what is behind it.
        const picture = document.getElementById('Paintbox1').getBoundingClientRect();
        return { id: element.id, top: shown.top, bottom: shown.bottom, left: shown.left, right: shown.right,
            height: Math.min(innerHeight, picture.top), width: document.scrollingElement.clientWidth };
    });
    // The first focus scrolls nothing (see below); each Tab from it does, round to it again.
    const seen = [];
    for (let step = 0; step <= cases.tabChain.length; ++step) {
        await page.press('Tab');
        const at = await inView();
        seen.push(at.id);
        assert.ok(at.top >= 0 && at.bottom <= at.height && at.left >= 0 && at.right <= at.width,
            `${at.id} at ${JSON.stringify(at)}`);
    }
    assert.deepEqual(seen, [...cases.tabChain, 'Radiogroup1_1']);
    // Back at the top, the panel's first line is there to read: nothing scrolled it away for good.
    // A user's scroll comes after the focus's frame has been drawn.
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    await page.evaluate(() => window.scrollTo(0, 0));
    const top = await page.evaluate(() => ({
        label: document.getElementById('Label6').getBoundingClientRect().top,
        panel: document.getElementById('Panel3').getBoundingClientRect().top,
    }));
    assert.deepEqual(top, { label: control('Label6').top, panel: 0 });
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

// The page scrolls under a user's hand, not only under a script's: the wheel
// over the panel in every engine, and a finger on a touch screen where the
// driver has one (Chromium's).
const scrolls = [
    { name: 'the wheel over the panel', viewport: { width: 320, height: 200 }, ratio: 4, touch: false,
        scroll: (page) => page.wheel(8, 100, 100) },
    {
        name: 'a finger on the panel', viewport: { width: 390, height: 844 }, ratio: 3, touch: true,
        only: 'chromium',
        scroll: async (page) => {
            // The finger put down on the panel's margin and drawn up.
            const devtools = await page.page.createCDPSession();
            await devtools.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 8, y: 600 }] });
            for (let step = 1; step <= 10; ++step) {
                await devtools.send('Input.dispatchTouchEvent',
                    { type: 'touchMove', touchPoints: [{ x: 8, y: 600 - step * 30 }] });
            }
            await devtools.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
            await devtools.detach();
        },
    },
];
for (const way of scrolls) {
    test(`${engine}: ${way.name} scrolls the page down to the picture's end`, { skip: way.only && way.only !== engine },
        async () => {
            const page = await openPage(tests.browser, tests.url,
                { viewport: way.viewport, ratio: way.ratio, touch: way.touch });
            const where = () => page.evaluate(() => ({
                y: Math.round(scrollY),
                end: document.scrollingElement.scrollHeight - innerHeight,
                picture: Math.round(document.getElementById('Paintbox1').getBoundingClientRect().bottom),
                height: innerHeight,
            }));
            // From the top, where a script may put the page; the rest is the user's.
            await page.evaluate(() => window.scrollTo(0, 0));
            const start = await where();
            assert.ok(start.y === 0 && start.end > 0, JSON.stringify(start));
            for (let turn = 0; turn < 20 && (await where()).y < start.end; ++turn) {
                await way.scroll(page);
                await settle(page);
            }
            await page.waitFor((end) => Math.round(scrollY) >= end, start.end, 3000).catch(() => {});
            const at = await where();
            assert.equal(at.y, start.end, JSON.stringify(at));
            assert.ok(at.picture <= at.height, `the picture ends at ${at.picture} in ${at.height}`);
        });
}

test(`${engine}: the fields ask for a keyboard of digits`, async () => {
    const page = await openPage(tests.browser, tests.url);
    const modes = await page.evaluate((ids) => ids.map((id) => document.getElementById(id).getAttribute('inputmode')),
        fields);
    assert.deepEqual(modes, fields.map(() => 'numeric'));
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
    assert.equal(found.items.length, cases.items.length);
    // Each field's up and down.
    assert.equal(found.steps.length, 2 * fields.length);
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

// The phones a page is held in, touched: upright, a smaller one, sideways, and
// the smallest, at their screens' densities.
const phones = [
    { name: 'a phone held upright', width: 390, height: 844, ratio: 3 },
    { name: 'a smaller phone', width: 360, height: 780, ratio: 3 },
    { name: 'a phone held sideways', width: 844, height: 390, ratio: 3 },
    { name: 'the smallest phone', width: 320, height: 568, ratio: 2 },
];

// What the screen shows: the button, the picture and the part of each in view.
const inView = (page) => page.evaluate(() => {
    const width = document.scrollingElement.clientWidth;
    const height = innerHeight;
    const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
    const seen = (r) => Math.max(0, Math.min(width, r.right) - Math.max(0, r.left)) *
                        Math.max(0, Math.min(height, r.bottom) - Math.max(0, r.top));
    const picture = box('Paintbox1');
    const button = box('Button1');
    const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    return {
        width, height, scrollX, scrollY, picture, button,
        pictureShare: seen(picture) / (width * height),
        buttonWhole: button.top >= 0 && button.left >= 0 && button.bottom <= height && button.right <= width &&
                     !overlaps(button, picture),
    };
});

// The canvas's pixels where the screen shows them, hashed.
const pixelsInView = (page) => page.evaluate(() => {
    const canvas = document.getElementById('Paintbox1');
    const r = canvas.getBoundingClientRect();
    const scale = canvas.width / r.width;
    const left = Math.max(0, -r.left);
    const top = Math.max(0, -r.top);
    const right = Math.min(r.width, document.scrollingElement.clientWidth - r.left);
    const bottom = Math.min(r.height, innerHeight - r.top);
    if (right <= left || bottom <= top)
        return 'nothing in view';
    const { data } = canvas.getContext('2d').getImageData(Math.round(left * scale), Math.round(top * scale),
        Math.round((right - left) * scale), Math.round((bottom - top) * scale));
    let hash = 0x811c9dc5;
    for (const byte of data)
        hash = Math.imul(hash ^ byte, 0x1000193) >>> 0;
    return hash;
});

// A user's scroll: the wheel turned over the panel, a step at a time, until
// `done` says so; the wheel's steps are what a finger's swipe also moves.
async function scrollByUser(page, done, deltaY = 60) {
    for (let step = 0; step < 40; ++step) {
        if (await done())
            return;
        const before = await page.evaluate(() => scrollY);
        await page.wheel(40, 40, deltaY);
        await page.waitFor((y) => scrollY !== y, before, 2000).catch(() => {});
        await settle(page);
    }
    assert.ok(await done(), 'the scroll never got there');
}

for (const phone of phones) {
    for (const where of ['over http', 'from file://']) {
        test(`${engine}: on ${phone.name} (${phone.width} × ${phone.height}) ${where}, "Zeichnen" scrolled into ` +
             'view shows beside at least 40 % of picture, and a tap makes the new picture there', async () => {
            const url = where === 'over http' ? tests.url : tests.fileUrl;
            const page = await openPage(tests.browser, url,
                { viewport: { width: phone.width, height: phone.height }, ratio: phone.ratio, touch: true });
            await onTouchScreen(page);
            await settle(page);
            await scrollByUser(page, async () => (await inView(page)).buttonWhole);
            const before = await inView(page);
            assert.ok(before.pictureShare >= 0.4, `${Math.round(before.pictureShare * 100)} % picture`);
            assert.equal(before.scrollX, 0);
            const pixels = await pixelsInView(page);
            const painted = (await seen(page)).paints;
            await page.tapAt(before.button.left + before.button.width / 2, before.button.top + before.button.height / 2);
            await paintedSince(page, painted);
            const after = await inView(page);
            assert.ok(after.buttonWhole && after.pictureShare >= 0.4, JSON.stringify(after));
            assert.notEqual(await pixelsInView(page), pixels, 'the new picture is not where the screen shows it');
        });
    }

    test(`${engine}: on ${phone.name} every control is reached by scrolling, none under the picture, none ` +
         'narrower or lower than 24 px, nothing sideways, and axe-core finds nothing', async () => {
        const page = await openPage(tests.browser, tests.url,
            { viewport: { width: phone.width, height: phone.height }, ratio: phone.ratio, touch: true });
        await onTouchScreen(page);
        await settle(page);
        const controlsSeen = () => page.evaluate((ids) => {
            const picture = document.getElementById('Paintbox1').getBoundingClientRect();
            const width = document.scrollingElement.clientWidth;
            // Beside the picture the whole height is the panel's; above it, what the picture leaves.
            const bottom = picture.left > 0 ? innerHeight : Math.min(innerHeight, picture.top);
            return ids.filter((id) => {
                const r = document.getElementById(id).getBoundingClientRect();
                return r.top >= 0 && r.bottom <= bottom && r.left >= 0 && r.right <= width;
            });
        }, controls);
        const reached = new Set(await controlsSeen());
        await scrollByUser(page, async () => {
            for (const id of await controlsSeen())
                reached.add(id);
            return page.evaluate(() => Math.ceil(scrollY + innerHeight) >= document.scrollingElement.scrollHeight);
        }, 120);
        for (const id of await controlsSeen())
            reached.add(id);
        assert.deepEqual(controls.filter((id) => !reached.has(id)), []);
        // A sideways swipe moves nothing.
        await page.wheel(40, 40, 0, { deltaX: 200 });
        await settle(page);
        const root = await page.evaluate(() =>
            [scrollX, document.scrollingElement.scrollWidth - document.scrollingElement.clientWidth]);
        assert.ok(root[0] === 0 && root[1] <= 0, `scrolled ${root[0]}, ${root[1]} px too wide`);
        const small = await page.evaluate(() => [...document.querySelectorAll('#Form1 input, #Form1 button, .spin .step')]
            .map((element) => ({ id: element.id || element.className, ...element.getBoundingClientRect().toJSON() }))
            .filter((r) => r.width < 24 || r.height < 24));
        assert.deepEqual(small, []);
        await page.loadAxe();
        const violations = await page.evaluate(() => axe.run(document, {
            runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
            resultTypes: ['violations'],
        }).then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)));
        assert.deepEqual(violations, []);
    });
}

test(`${engine}: at 400 % zoom the page opens at its top, the panel's first line in view, until the user moves the focus`,
    async () => {
        const page = await openPage(tests.browser, tests.url, { viewport: { width: 320, height: 200 }, ratio: 4 });
        await settle(page);
        const top = await page.evaluate(() => ({
            scrolled: scrollY,
            focus: document.activeElement.id,
            label: document.getElementById('Label6').getBoundingClientRect().top,
            field: document.getElementById('Spin1').getBoundingClientRect().top,
        }));
        assert.deepEqual(top,
            { scrolled: 0, focus: 'Radiogroup1_1', label: control('Label6').top, field: control('Spin1').top });
        // A browser may report the first focus only when its window becomes active, as for a page
        // opened behind another: that report scrolls nothing either.
        await page.evaluate(() => document.activeElement.dispatchEvent(new FocusEvent('focusin', { bubbles: true })));
        await settle(page);
        assert.equal(await page.evaluate(() => scrollY), 0);
        // The focus moved by the user is brought into view.
        await page.press('Tab');
        await page.press('Shift+Tab');
        const item = await page.evaluate(() => {
            const r = document.activeElement.closest('.item').getBoundingClientRect();
            return { id: document.activeElement.id, top: r.top, bottom: r.bottom,
                free: Math.min(innerHeight, document.getElementById('Paintbox1').getBoundingClientRect().top) };
        });
        assert.equal(item.id, 'Radiogroup1_1');
        assert.ok(item.top >= 0 && item.bottom <= item.free, JSON.stringify(item));
    });
