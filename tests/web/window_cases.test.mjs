// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The shared window cases in the page, with the real keyboard and mouse: places, texts, Tab, arrows, keys, fields.

import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import {
    canvasHash, cases, countField as count, focused, openPage, pageTests, paintedSince, seen, settle, site,
    whiteShareField as whiteShare,
} from './page.mjs';

const tests = pageTests(site);

const freshPage = () => openPage(tests.browser, tests.url);

const itemId = (item) => `Radiogroup1_${item + 1}`;

// Replaces a field's text as a person would: select all, then type.
async function typeInto(page, field, text) {
    await page.focus(`#${field}`);
    await page.press('Control+A');
    await page.press('Delete');
    if (text)
        await page.type(text);
}

const value = (page, field) => page.value(`#${field}`);
const checkedItem = (page) => page.evaluate(() => document.querySelector('input[name="Radiogroup1"]:checked')?.id);

test('every control where the table puts it, with its text, range and font', async () => {
    const page = await freshPage();
    assert.equal(await page.title(), 'Tavorlin-Bilder');
    // The group, at its selected item, has the focus first.
    assert.equal(await focused(page), itemId(0));
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    for (const c of cases.controls) {
        const found = await page.evaluate((name) => {
            const element = document.getElementById(name);
            if (!element)
                return null;
            // A field is its text box with its step buttons around it.
            const box = element.closest('.spin') ?? element;
            const style = getComputedStyle(element);
            const text = element.matches('input') ? element.value
                : element.matches('fieldset') ? element.querySelector('legend').textContent
                : element.matches('.panel, canvas') ? '' : element.textContent;
            return {
                parent: box.parentElement.id,
                left: box.offsetLeft, top: box.offsetTop, width: box.offsetWidth, height: box.offsetHeight,
                text,
                minimum: Number(element.getAttribute('aria-valuemin') ?? 0),
                maximum: Number(element.getAttribute('aria-valuemax') ?? 0),
                fontPixels: style.fontSize, bold: Number(style.fontWeight) >= 600,
                // A panel's own colour is its fill, a label's its text's.
                colour: element.matches('.panel') ? style.backgroundColor : style.color,
            };
        }, c.name);
        assert.ok(found, `${c.name} is missing`);
        assert.equal(found.parent, c.parent, c.name);
        assert.deepEqual([found.left, found.top], [c.left, c.top], c.name);
        if (c.width > 0)
            assert.deepEqual([found.width, found.height], [c.width, c.height], c.name);
        assert.equal(found.text, c.text, c.name);
        assert.deepEqual([found.minimum, found.maximum], [c.minimum, c.maximum], c.name);
        if (c.fontPixels > 0)
            assert.deepEqual([found.fontPixels, found.bold], [`${c.fontPixels}px`, c.bold], c.name);
        if (c.colour >= 0)
            assert.equal(found.colour, `rgb(${c.colour >> 16}, ${(c.colour >> 8) & 0xff}, ${c.colour & 0xff})`, c.name);
    }
    for (const c of cases.items) {
        const found = await page.evaluate((id) => {
            const button = document.getElementById(id);
            const item = button.closest('.item').getBoundingClientRect();
            const panel = document.getElementById('Panel3').getBoundingClientRect();
            return {
                place: [item.left - panel.left, item.top - panel.top, item.width, item.height],
                caption: button.closest('.item').textContent,
                selected: button.checked,
            };
        }, itemId(Number(c.caption) - 1));
        assert.deepEqual(found, { place: [c.left, c.top, c.width, c.height], caption: c.caption, selected: c.selected });
    }
    for (const { field, label } of cases.fields)
        assert.equal(await page.evaluate((id) => document.getElementById(id).getAttribute('aria-labelledby'), field),
                     label, field);
});

test('a click on a field\'s label does not focus the field', async () => {
    const page = await freshPage();
    for (const { field, label } of cases.fields) {
        await page.click(`#${label}`);
        assert.notEqual(await focused(page), field, label);
    }
});

describe('Tab visits the group at its selected item, the button and the fields, and wraps', () => {
    // Each case sets up what it needs: one page serves them all.
    let page;
    before(async () => {
        page = await freshPage();
    });
    for (const c of cases.tabCases) {
        test(c.name, async () => {
            await page.click(`#${itemId(c.selected)}`);
            const chain = [...cases.tabChain, itemId(c.selected)];
            if (c.backwards)
                chain.reverse().push(chain.shift());
            for (const expected of chain) {
                await page.press(c.backwards ? 'Shift+Tab' : 'Tab');
                assert.equal(await focused(page), expected);
            }
        });
    }
});

describe('an arrow key in the group chooses the next item and draws', () => {
    // Each case sets up what it needs: one page serves them all.
    let page;
    before(async () => {
        page = await freshPage();
    });
    for (const c of cases.arrowCases) {
        test(c.name, async () => {
            await page.click(`#${itemId(c.from)}`);
            const before = await canvasHash(page);
            await page.press(c.key);
            assert.equal(await checkedItem(page), itemId(c.to));
            assert.equal(await focused(page), itemId(c.to));
            assert.notEqual(await canvasHash(page), before);
        });
    }
});

test('an arrow key on "Zeichnen" changes nothing: the focus, the selection and the picture stay', async () => {
    const page = await freshPage();
    await page.click(`#${itemId(0)}`);
    await page.click('#Button1');
    const before = { hash: await canvasHash(page), paints: (await seen(page)).paints, item: await checkedItem(page) };
    for (const key of cases.buttonArrows) {
        await page.press(key);
        await settle(page);
        assert.equal(await focused(page), 'Button1', key);
        assert.equal(await checkedItem(page), before.item, key);
        assert.equal((await seen(page)).paints, before.paints, key);
        assert.equal(await canvasHash(page), before.hash, key);
    }
});

describe('Enter and Escape where the focus is: what they draw and beep', () => {
    // Each case sets up what it needs: one page serves them all.
    let page;
    before(async () => {
        page = await freshPage();
    });
    const targets = { Item: itemId(0), Button: 'Button1', Field: 'Spin2' };
    for (const c of cases.keyCases) {
        test(c.name, async () => {
            const target = targets[c.focus];
            await page.focus(`#${target}`);
            const text = await value(page, 'Spin2');
            const before = await canvasHash(page);
            const beeps = (await seen(page)).beeps;
            await page.press(c.key);
            await settle(page);
            assert.equal((await canvasHash(page)) !== before, c.generations > 0, 'a new picture');
            assert.equal((await seen(page)).beeps - beeps, c.beeps, 'beeps');
            assert.equal(await focused(page), target);
            assert.equal(await checkedItem(page), itemId(0));
            assert.equal(await value(page, 'Spin2'), text);
        });
    }
});

describe('a count typed into "Anzahl" draws as typed when a repaint comes while it has the focus', () => {
    for (const c of cases.typedCases) {
        test(c.name, async () => {
            const page = await freshPage();
            await typeInto(page, count.name, c.text);
            assert.equal(await value(page, count.name), c.text);
            const [width, height] = cases.repaintViewport;
            const paints = (await seen(page)).paints;
            await page.setViewport({ width, height });
            await paintedSince(page, paints);
            assert.equal(await canvasHash(page), c.pictureHash, `${c.rectangles} rectangles`);
            assert.equal(await focused(page), count.name);
            assert.equal(await value(page, count.name), c.text);
        });
    }
});

describe('a step or leaving "Weiß-%" brings its value into range and draws nothing', () => {
    // Each case sets up what it needs: one page serves them all.
    let page;
    before(async () => {
        page = await freshPage();
    });
    for (const c of cases.stepCases) {
        test(c.name, async () => {
            await typeInto(page, whiteShare.name, c.text);
            const before = await canvasHash(page);
            await page.press(c.key);
            await settle(page);
            assert.equal(await value(page, whiteShare.name), c.after);
            assert.equal(await canvasHash(page), before);
        });
    }
});

test('the step buttons step the field and give it the focus; typing then replaces the value', async () => {
    const page = await freshPage();
    const before = await canvasHash(page);
    const box = await page.evaluate(() => document.getElementById('Spin4').parentElement.getBoundingClientRect().toJSON());
    await page.clickAt(box.right - 4, box.top + 4);
    await page.clickAt(box.right - 4, box.top + 4);
    assert.equal(await value(page, 'Spin4'), '2');
    assert.equal(await focused(page), 'Spin4');
    await page.clickAt(box.right - 4, box.bottom - 4);
    assert.equal(await value(page, 'Spin4'), '1');
    await page.type('7');
    assert.equal(await value(page, 'Spin4'), '7');
    assert.equal(await canvasHash(page), before);
});

describe('the wheel over "Anzahl" steps it by one only while it has the focus', () => {
    // Each case sets up what it needs: one page serves them all.
    let page;
    before(async () => {
        page = await freshPage();
    });
    for (const c of cases.wheelCases) {
        test(c.name, async () => {
            await page.focus('#Button1');
            await page.fill(`#${count.name}`, count.text);
            await page.fill(`#${whiteShare.name}`, whiteShare.text);
            await page.focus(`#${(c.overTheFocus ? count : whiteShare).name}`);
            const before = await canvasHash(page);
            const width = await page.evaluate(() => innerWidth);
            const spin1 = await page.evaluate((id) => document.getElementById(id).getBoundingClientRect().toJSON(),
                                              count.name);
            // A notch is 120 in the cases' units and 100 pixels in the browser's;
            // turned away from the user is up in the one and less in the other.
            await page.wheel(spin1.x + 10, spin1.y + 10, (-c.delta * 100) / 120, { ctrl: c.ctrl });
            await settle(page);
            assert.equal(await value(page, count.name), c.spin1After);
            assert.equal(await value(page, whiteShare.name), c.spin4After);
            // Ctrl and the wheel away from the focused field are the browser's
            // zoom (Firefox's, where the driver's wheel reaches it): fewer CSS
            // pixels and a new picture for them, which the page leaves as they come.
            const zoomed = await page.evaluate((w) => innerWidth !== w, width);
            assert.ok(!zoomed || (c.ctrl && !c.overTheFocus), 'the page was zoomed');
            if (zoomed) {
                // Turned back, the browser's zoom returns to where it was.
                await page.wheel(spin1.x + 10, spin1.y + 10, (c.delta * 100) / 120, { ctrl: true });
                await page.waitFor((w) => innerWidth === w, width);
            } else {
                assert.equal(await canvasHash(page), before);
            }
            assert.equal(await page.evaluate(() => visualViewport.scale), 1, 'the page was zoomed');
        });
    }
});

describe('a text pasted into "Anzahl" stands as pasted and reads as the field reads it', () => {
    let page;
    before(async () => {
        page = await freshPage();
        await page.allowClipboard();
    });
    for (const c of cases.pasteCases) {
        test(c.name, async () => {
            await page.focus(`#${count.name}`);
            const before = await canvasHash(page);
            await page.press('Control+A');
            await page.paste(c.pasted);
            assert.equal(await value(page, count.name), c.stands);
            assert.equal(await page.attribute(`#${count.name}`, 'aria-valuenow'), String(c.read));
            await settle(page);
            assert.equal(await canvasHash(page), before);
        });
    }
});

test('a click on the button leaves the field first, which brings its value into range', async () => {
    const page = await freshPage();
    await typeInto(page, count.name, String(count.maximum * 5));
    const before = await canvasHash(page);
    await page.click('#Button1');
    assert.equal(await value(page, count.name), String(count.maximum));
    assert.notEqual(await canvasHash(page), before);
    // The selected item again only re-marks it.
    const now = await canvasHash(page);
    await page.click(`#${itemId(0)}`);
    await settle(page);
    assert.equal(await canvasHash(page), now);
    assert.equal(await checkedItem(page), itemId(0));
});
