// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page to assistive tools: axe-core finds no violation, each control has its role, name, value and
// description, and a new picture is described and, where the user asked for it, announced.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { cases, control, countField, engine, openPage, pageTests, paintedSince, seen, settle, site } from './page.mjs';

const tests = pageTests(site);
// One page serves every test here.
let opened;
const shown = () => (opened ??= openPage(tests.browser, tests.url).then(async (page) => {
    await page.loadAxe();
    return page;
}));

// Every element with `role` and the accessible name `name`, as axe-core
// computes them, by id; `within` narrows the search to an element's content.
const byRole = (page, role, name, within = null) => page.evaluate((r, n, w) => {
    const root = w ? document.getElementById(w) : document;
    // axe-core's functions read its own copy of the tree, made anew for each look.
    axe.setup(document);
    try {
        return [...root.querySelectorAll('*')]
            .filter((element) => axe.commons.aria.getRole(element) === r &&
                                 (n === null || axe.commons.text.accessibleText(element).trim() === n))
            .map((element) => element.id);
    } finally {
        axe.teardown();
    }
}, role, name, within);

test('axe-core finds no violation at the WCAG 2.2 AA rules', async () => {
    const page = await shown();
    const results = await page.evaluate(() => axe.run(document, {
        runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
        resultTypes: ['violations'],
    }).then((r) => ({
        violations: r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`),
        passes: r.passes.length,
    })));
    assert.deepEqual(results.violations, []);
    assert.ok(results.passes > 10, 'axe-core checked the page');
});

test('each field is a spin button named by its label, with its value and range', async () => {
    const page = await shown();
    for (const { field, label } of cases.fields) {
        const name = await page.evaluate((id) => document.getElementById(id).textContent, label);
        const control = cases.controls.find((c) => c.name === field);
        assert.deepEqual(await byRole(page, 'spinbutton', name), [field], name);
        assert.equal(await page.attribute(`#${field}`, 'aria-valuenow'), control.text);
        assert.equal(await page.attribute(`#${field}`, 'aria-valuemin'), String(control.minimum));
        assert.equal(await page.attribute(`#${field}`, 'aria-valuemax'), String(control.maximum));
    }
    // The value follows what is typed, as the field reads it.
    const [anzahl] = await byRole(page, 'spinbutton', 'Anzahl');
    await page.fill(`#${anzahl}`, 'abc');
    assert.equal(await page.attribute(`#${anzahl}`, 'aria-valuenow'), '5');
    assert.equal(await page.attribute(`#${anzahl}`, 'aria-valuetext'), 'abc');
    await page.fill(`#${anzahl}`, '40');
});

test('the group is named "Farbmuster", its items by their captions, the button and the picture by theirs', async () => {
    const page = await shown();
    const [group, ...others] = await byRole(page, 'group', 'Farbmuster');
    assert.ok(group && others.length === 0, 'one group "Farbmuster"');
    for (const { caption } of cases.items)
        assert.equal((await byRole(page, 'radio', caption, group)).length, 1, `item ${caption}`);
    const checked = await page.evaluate((id) => [...document.getElementById(id).querySelectorAll('input:checked')]
        .map((element) => element.id), group);
    assert.deepEqual(checked, ['Radiogroup1_1']);
    assert.equal((await byRole(page, 'button', 'Zeichnen')).length, 1);
    assert.equal((await byRole(page, 'img', 'Bild')).length, 1);
});

// The description readers give an element: the texts of the elements its
// aria-describedby names, hidden or not.
const description = (page, id) => page.evaluate((i) => (document.getElementById(i).getAttribute('aria-describedby') ?? '')
    .split(/\s+/).filter(Boolean).map((ref) => document.getElementById(ref)?.textContent ?? '').join(' '), id);
// What the page has announced of its pictures.
const announced = (page) => page.evaluate(() =>
    [...document.querySelectorAll('[aria-live="polite"]')].map((region) => region.textContent).join(''));

test('each scheme is described by its colours, and its tooltip says them', async () => {
    const page = await shown();
    for (const [i, { caption, description: colours }] of cases.items.entries()) {
        const id = `Radiogroup1_${i + 1}`;
        assert.equal(await description(page, id), colours, `item ${caption}`);
        assert.equal(await page.evaluate((item) => document.getElementById(item).closest('.item').title, id), colours,
            `the tooltip of item ${caption}`);
    }
});

describe('the picture says what it shows, and a picture the user asked for is announced, politely', () => {
    for (const c of cases.pictureCases) {
        test(c.name, async () => {
            const page = await openPage(tests.browser, tests.url);
            assert.equal(await description(page, 'Paintbox1'), cases.startPictureDescription);
            assert.equal(await announced(page), '', 'nothing announced at the start');
            for (const [i, { field }] of cases.fields.entries()) {
                if (await page.value(`#${field}`) !== c.fields[i])
                    await page.fill(`#${field}`, c.fields[i]);
            }
            const paints = (await seen(page)).paints;
            if (c.event === 'Zeichnen') {
                await page.click('#Button1');
            } else if (c.event === 'Scheme') {
                await page.click(`#Radiogroup1_${c.scheme + 1}`);
            } else {
                // The count typed and not yet left, as the window's cases have it.
                await page.focus(`#${countField.name}`);
                const [width, height] = cases.repaintViewport;
                await page.setViewport({ width, height });
                await paintedSince(page, paints);
            }
            await settle(page);
            assert.equal(await description(page, 'Paintbox1'), c.description);
            assert.equal(await page.attribute('#Paintbox1', 'title'), c.description, 'the tooltip');
            assert.equal(await announced(page), c.announced ? c.description : '');
        });
    }
});

// Chromium gives its own tree over its protocol, as a screen reader reads it.
test('the tree reads the panel from top to bottom under its heading, then the picture', { skip: engine !== 'chromium' },
    async () => {
        const page = await openPage(tests.browser, tests.url);
        const devtools = await page.page.createCDPSession();
        const { nodes } = await devtools.send('Accessibility.getFullAXTree');
        await devtools.detach();
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        // Each control once, with its text; a text read on its own as text.
        const whole = ['heading', 'spinbutton', 'button', 'radio', 'image'];
        const read = [];
        const controlsIn = (node) => (node.childIds ?? []).map((id) => byId.get(id))
            .flatMap((child) => (whole.includes(child.role?.value) ? [child] : controlsIn(child)));
        const walk = (node) => {
            const role = node.role?.value;
            if (!node.ignored && role === 'Legend')
                return;
            // A caption around its control is read as the control's name.
            if (role === 'LabelText' && controlsIn(node).length > 0) {
                controlsIn(node).forEach(walk);
                return;
            }
            if (!node.ignored && (whole.includes(role) || role === 'group' || role === 'StaticText'))
                read.push(`${role === 'StaticText' ? 'text' : role} ${node.name?.value ?? ''}`);
            if (node.ignored || !(whole.includes(role) || role === 'StaticText'))
                (node.childIds ?? []).forEach((id) => walk(byId.get(id)));
        };
        walk(nodes[0]);
        const text = (name) => control(name).text.replaceAll('\r', '');
        const expected = [
            `heading ${text('Label6')}`,
            ...cases.fields.flatMap(({ label }) => [`text ${text(label)}`, `spinbutton ${text(label)}`]),
            `button ${text('Button1')}`,
            `group ${text('Radiogroup1')}`,
            ...cases.items.map(({ caption }) => `radio ${caption}`),
            `text ${text('Label1')}`,
            'image Bild',
        ];
        assert.deepEqual(read, expected);
        assert.equal(nodes[0].name?.value, 'Tavorlin-Bilder', 'the page is named by its title');
    });

// One focus mark per control, the page's own in every engine: a ring around
// the control in its shape, clear of every caption of the panel. The default
// button is marked whether it has the focus or not. An engine whose window
// does not have the system's focus (WebKit's, on the tests' bare display)
// matches no :focus, and there only the default button is looked at.
test(`the focus marks fit their controls and the default button is marked (${engine})`, async () => {
    // A page of its own, in front: a page behind another has no focus to give.
    const page = await openPage(tests.browser, tests.url);
    // Every control that takes the focus: the group at its first item, then Tab's way through the rest.
    const focusable = ['Radiogroup1_1', ...cases.tabChain];
    const marks = await page.evaluate((ids) => {
        const texts = [];
        const walker = document.createTreeWalker(document.getElementById('Panel3'), NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const range = document.createRange();
            range.selectNodeContents(node);
            for (const r of range.getClientRects())
                texts.push({ node, rect: r });
        }
        const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
        return ids.map((id) => {
            const element = document.getElementById(id);
            element.focus();
            if (!element.matches(':focus'))
                return { id, focused: false };
            const look = getComputedStyle(element);
            const reach = parseFloat(look.outlineWidth) + parseFloat(look.outlineOffset);
            const r = element.getBoundingClientRect();
            const ring = { left: r.left - reach, top: r.top - reach, right: r.right + reach, bottom: r.bottom + reach };
            const around = element.closest('.item, .spin');
            return {
                id, focused: true,
                ring: `${look.outlineStyle} ${look.outlineWidth} ${look.outlineOffset}`,
                round: look.borderRadius,
                // Another mark on what holds the control.
                second: around ? getComputedStyle(around).outlineStyle : 'none',
                over: texts.filter((t) => !element.contains(t.node) && overlaps(ring, t.rect))
                    .map((t) => t.node.textContent.trim()),
            };
        });
    }, focusable);
    for (const mark of marks) {
        if (!mark.focused)
            continue;
        assert.deepEqual({ ring: mark.ring, second: mark.second, over: mark.over },
            { ring: 'solid 2px 1px', second: 'none', over: [] }, mark.id);
        if (mark.id.startsWith('Radiogroup1_'))
            assert.equal(mark.round, '50%', 'round around a round button');
    }
    assert.ok(engine === 'webkit' || marks.every((m) => m.focused), 'the controls took the focus');
    const button = await page.evaluate(() => {
        const look = getComputedStyle(document.getElementById('Button1'));
        return { border: look.borderTopColor, shadow: look.boxShadow, appearance: look.appearance };
    });
    assert.equal(button.border, 'rgb(0, 96, 192)');
    assert.match(button.shadow, /rgb\(0, 96, 192\).*inset|inset.*rgb\(0, 96, 192\)/);
    assert.equal(button.appearance, 'none');
});
