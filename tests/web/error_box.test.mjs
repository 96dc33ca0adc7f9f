// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The error box: a modal dialog with the window's title, the error's German text and one OK button.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { canvasHash, cases, failingSite, focused, openPage, pageTests, seen, settle } from './page.mjs';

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

const box = {
    open: true, modal: true, role: 'alertdialog', title: 'Tavorlin-Bilder', text: 'Nicht genügend Speicher.',
    buttons: ['OK'], focused: true,
};

test('a generation that fails shows the box; OK by the keyboard closes it and the window goes on', async () => {
    const page = await openPage(tests.browser, tests.url);
    const picture = await canvasHash(page);
    await page.evaluate(() => Module.failGenerations(true));
    await page.focus('#Button1');
    await page.keyboard.press('Enter');
    assert.deepEqual(await dialogs(page), [box]);
    // The box is modal: the window's controls take no pointer.
    await assert.rejects(page.click('#Spin1', { timeout: 500 }));
    await page.keyboard.press('Enter');
    assert.deepEqual(await dialogs(page), []);
    assert.equal(await focused(page), 'Button1');
    assert.equal(await canvasHash(page), picture);

    await page.evaluate(() => Module.failGenerations(false));
    await page.keyboard.press('Enter');
    assert.notEqual(await canvasHash(page), picture);
    assert.deepEqual(page.errors, []);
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
            await page.setViewportSize({ width: widths[0], height: 665 });
            await page.waitForFunction((count) => window.tavorlinSeen.paints > count, paints);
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
            await page.keyboard.press('Escape');
        assert.deepEqual(await dialogs(page), [], step.what);
    }
});
