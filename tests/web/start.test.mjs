// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// A start that fails is explained in the page, in German, to a screen reader
// too, and never leaves a white page; after the start, failures go to the
// error box.

import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { canvasHash, cases, engine, failingSite, hashCase, openPage, pageTests, settle, site, siteVariants } from './page.mjs';
import { computedColour, failureTexts as texts, fontFace, naming, pageValues } from './page_values.mjs';

const throwingSite = process.env.TAVORLIN_THROWING_SITE;
const throwing = pageTests(throwingSite);
const failing = pageTests(failingSite);

// The message as a reader and a screen reader meet it, and what is left of the window.
const startFailure = (page) => page.evaluate(() => {
    const box = document.getElementById('start-failure');
    const form = document.getElementById('Form1');
    if (!box)
        return null;
    const look = getComputedStyle(box);
    return {
        role: box.getAttribute('role'),
        heading: box.querySelector('h1')?.textContent,
        text: box.textContent,
        cause: box.querySelector('h1 + p')?.textContent,
        background: look.backgroundColor,
        font: look.fontFamily,
        visible: box.getBoundingClientRect().height > 0,
        window: form ? getComputedStyle(form).display : 'gone',
        // Whatever of the window is still drawn: a half-built panel under the message.
        drawn: form ? [...form.querySelectorAll('*')].filter((e) => e.getClientRects().length > 0).length : 0,
        loading: document.getElementById('loading') !== null,
    };
});

const waitForFailure = (page) => page.waitFor(() => document.getElementById('start-failure') !== null);

// What a failed start advises: to reload, or to open the page elsewhere.
const reload = naming(texts.reload, texts.currentBrowser);
const openElsewhere = naming(texts.openElsewhere, texts.currentBrowser);

function assertExplained(found, cause, advice) {
    assert.ok(found, 'a message in the page');
    assert.equal(found.role, 'alert');
    assert.equal(found.heading, texts.heading);
    assert.equal(found.cause, cause);
    assert.ok(found.text.includes(advice), found.text);
    // The panel's grey and face, not the browser's defaults.
    assert.equal(found.background, computedColour(pageValues.css.PanelColour));
    assert.ok(found.font.includes(fontFace), found.font);
    assert.ok(found.visible);
    assert.ok(found.window === 'none' || found.window === 'gone', `the window is ${found.window}`);
    assert.equal(found.drawn, 0, 'nothing of the window is drawn');
    assert.equal(found.loading, false, 'the loading line is gone');
}

// An exception unwinds the window, which takes away what it built; an abort
// unwinds nothing, and the half-built panel stays in the document.
for (const how of ['throws', 'aborts']) {
    test(`${engine}: a window that ${how} while it is built leaves a message, not a half-built window`, async () => {
        const page = await openPage(throwing.browser, `${throwing.url}?how=${how}`, { picture: false });
        await waitForFailure(page);
        const found = await startFailure(page);
        assertExplained(found, texts.failed, reload);
    });
}

test(`${engine}: after the start a failure goes to the error box, and the start says nothing`, async () => {
    const page = await openPage(failing.browser, failing.url);
    await page.evaluate(() => Module.failGenerations(true));
    await page.click('#Button1');
    await page.waitFor(() => document.querySelector('dialog.error') !== null);
    assert.equal(await startFailure(page), null);
    await page.evaluate(() => Module.failGenerations(false));
});

test(`${engine}: an error no code catches after the start leaves the window standing`, async () => {
    const page = await openPage(failing.browser, failing.url);
    await page.evaluate(() => {
        setTimeout(() => {
            throw new Error('after the start');
        });
        Promise.reject(new Error('after the start'));
    });
    await settle(page);
    await settle(page);
    assert.equal(await startFailure(page), null);
    const shown = await page.evaluate(() => ['Form1', 'Panel3', 'Paintbox1', 'Button1'].map((id) =>
        document.getElementById(id)?.getClientRects().length > 0));
    assert.deepEqual(shown, [true, true, true, true]);
});

// A page unpacked only in part, and engines that lack one thing or two, each
// taken away before start.js runs, as such an engine never had it.
const missing = (names) => naming(texts.lacking, names);
const variants = [
    {
        name: 'without-script', files: { 'tavorlin-bilder.js': null },
        cause: naming(texts.fileMissing, 'tavorlin-bilder.js'), advice: texts.reloadOrUnpack,
    },
    {
        // The window's module uses vectors: such an engine validates and compiles none of it.
        name: 'without-simd',
        beforeStart: `WebAssembly.validate = () => false;
                      WebAssembly.compile = WebAssembly.instantiate = () =>
                          Promise.reject(new WebAssembly.CompileError('invalid opcode 0xfd'));
                      delete WebAssembly.compileStreaming;
                      delete WebAssembly.instantiateStreaming;`,
        cause: missing('WebAssembly SIMD'),
    },
    { name: 'without-resize-observer', beforeStart: 'delete window.ResizeObserver;', cause: missing('ResizeObserver') },
    { name: 'without-match-media', beforeStart: 'delete window.matchMedia;', cause: missing('matchMedia') },
    { name: 'without-pointer-events', beforeStart: 'delete window.PointerEvent;', cause: missing('PointerEvent') },
    {
        name: 'without-both', beforeStart: 'delete window.ResizeObserver; delete window.matchMedia;',
        cause: missing('ResizeObserver, matchMedia'),
    },
];
const broken = pageTests(siteVariants(site, variants));

for (const variant of variants) {
    test(`${engine}: ${variant.name.replaceAll('-', ' ')}, the page names what is missing`, async () => {
        for (const url of [`${broken.url}${variant.name}/`, new URL(`${variant.name}/index.html`, broken.fileUrl).href]) {
            const page = await openPage(broken.browser, url, { picture: false });
            await waitForFailure(page);
            const found = await startFailure(page);
            assert.equal(found.cause, variant.cause, url);
            // What it lacks, not what would not help.
            assert.ok(found.text.includes(variant.advice ?? openElsewhere), url);
            if (!variant.advice)
                assert.ok(!found.text.includes(reload) && !found.text.includes(texts.reloadOrUnpack), url);
            assert.equal(found.loading, false, url);
            assert.equal(found.drawn, 0, url);
            await page.close();
        }
    });
}

// WebKit's MiniBrowser has no switch for WebAssembly: there the page is served
// with a script ahead of its own that takes WebAssembly away, as from an
// engine that has none.
function withoutWebAssembly(folder) {
    if (engine !== 'webkit')
        return folder;
    const copy = mkdtempSync(join(tmpdir(), 'tavorlin-no-wasm-'));
    cpSync(folder, copy, { recursive: true });
    writeFileSync(join(copy, 'no-webassembly.js'), 'delete window.WebAssembly;\n');
    const html = readFileSync(join(folder, 'index.html'), 'utf8');
    const at = html.indexOf('<script src="start.js"');
    assert.ok(at >= 0, 'index.html loads start.js');
    writeFileSync(join(copy, 'index.html'),
        `${html.slice(0, at)}<script src="no-webassembly.js"></script>${html.slice(at)}`);
    after(() => rmSync(copy, { recursive: true, force: true }));
    return copy;
}
const noWebAssembly = pageTests(withoutWebAssembly(site), { webAssembly: false });

test(`${engine}: without WebAssembly the page says so in German, from a server and from a folder`, async () => {
    for (const url of [noWebAssembly.url, noWebAssembly.fileUrl]) {
        const page = await openPage(noWebAssembly.browser, url, { picture: false });
        await waitForFailure(page);
        assertExplained(await startFailure(page), texts.noWebAssembly, openElsewhere);
        await page.close();
    }
});

// The page served with a script ahead of its own that takes away what the
// address names (`without=DecompressionStream`, `without=Uint8Array.fromBase64`),
// as from an engine that lacks it.
function withoutFeatures(folder) {
    const copy = mkdtempSync(join(tmpdir(), 'tavorlin-without-'));
    cpSync(folder, copy, { recursive: true });
    writeFileSync(join(copy, 'without.js'), `for (const name of new URLSearchParams(location.search).getAll('without')) {
    const [owner, key] = name.includes('.') ? name.split('.') : ['', name];
    delete (owner ? window[owner] : window)[key];
}
`);
    const html = readFileSync(join(folder, 'index.html'), 'utf8');
    const at = html.indexOf('<script src="start.js"');
    assert.ok(at >= 0, 'index.html loads start.js');
    writeFileSync(join(copy, 'index.html'), `${html.slice(0, at)}<script src="without.js"></script>${html.slice(at)}`);
    after(() => rmSync(copy, { recursive: true, force: true }));
    return copy;
}
const without = pageTests(withoutFeatures(site));
const lacking = (url, feature) => `${url}?without=${feature}`;

test(`${engine}: without DecompressionStream, which unpacks the window's code, the page names it`, async () => {
    const page = await openPage(without.browser, lacking(without.url, 'DecompressionStream'), { picture: false });
    await waitForFailure(page);
    assertExplained(await startFailure(page), missing('DecompressionStream'), openElsewhere);
});

test(`${engine}: without the engine's own base64 decoder the page decodes its code itself and draws`, async () => {
    const page = await openPage(without.browser, lacking(without.url, 'Uint8Array.fromBase64'));
    assert.equal(await page.evaluate(() => typeof Uint8Array.fromBase64), 'undefined');
    assert.equal(await canvasHash(page), hashCase(cases.pageSeed, 810, 665, 2).hash);
    assert.equal(await startFailure(page), null);
    assert.deepEqual(await page.errors(), []);
});
