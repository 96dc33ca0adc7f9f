// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What the page's tests share: Debian's Chromium, the page served on loopback, and what is read off it.

import { execFileSync } from 'node:child_process';
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

export const site = process.env.TAVORLIN_SITE;
export const failingSite = process.env.TAVORLIN_FAILING_SITE;
export const cases = process.env.TAVORLIN_CASES
    ? JSON.parse(execFileSync(process.execPath, [process.env.TAVORLIN_CASES], { encoding: 'utf8' }))
    : null;
// The window's designed client area.
export const designed = { width: 971, height: 665 };

// The system's browser, never one of the driver's own; without the
// background networking it would call out at every start.
export function launch() {
    return chromium.launch({
        executablePath: process.env.TAVORLIN_CHROMIUM ?? '/usr/bin/chromium',
        args: [
            '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
        ],
    });
}

// Chromium started and `folder` served for the tests of the calling file, and
// both ended after them: { browser, url } once its tests run.
export function pageTests(folder) {
    const shared = {};
    let server;
    before(async () => {
        shared.browser = await launch();
        server = await serve(folder);
        shared.url = server.url;
    });
    after(async () => {
        await shared.browser?.close();
        server?.close();
    });
    return shared;
}

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.svg': 'image/svg+xml',
};

// The folder's files on a port of 127.0.0.1, as any static web server would serve them.
export async function serve(folder) {
    const server = createServer(async (request, response) => {
        const path = new URL(request.url, 'http://localhost').pathname;
        const file = join(folder, normalize(path === '/' ? '/index.html' : path));
        try {
            if (!(await stat(file)).isFile())
                throw new Error('not a file');
            response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
            createReadStream(file).pipe(response);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// Runs in the page before its own script: the clock reads `seed`, and the
// page's tones, copies to the canvas and error boxes are counted.
function instrument(seed) {
    Date.now = () => seed;
    window.tavorlinSeen = { beeps: 0, paints: 0, firstPaint: 0, boxes: 0 };
    const showModal = HTMLDialogElement.prototype.showModal;
    HTMLDialogElement.prototype.showModal = function (...args) {
        ++window.tavorlinSeen.boxes;
        return showModal.apply(this, args);
    };
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
        ++window.tavorlinSeen.beeps;
        return start.apply(this, args);
    };
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        if (window.tavorlinSeen.paints++ === 0)
            window.tavorlinSeen.firstPaint = performance.now();
        return put.apply(this, args);
    };
}

// A fresh page of `url` with its first picture on the canvas.
export async function openPage(browser, url, { viewport = designed, ratio = 1, seed = cases?.pageSeed ?? 1 } = {}) {
    const context = await browser.newContext({ viewport, deviceScaleFactor: ratio, bypassCSP: true });
    await context.addInitScript(instrument, seed);
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (error) => page.errors.push(error.message));
    page.on('console', (message) => {
        if (message.type() === 'error')
            page.errors.push(message.text());
    });
    await page.goto(url);
    await page.waitForFunction(() => window.tavorlinSeen.paints > 0);
    return page;
}

// The canvas's pixels hashed as the native tests hash a picture: FNV-1a 64
// over the width, the height and each pixel as 0xffRRGGBB, lowest byte first.
export function canvasHash(page) {
    return page.evaluate(() => {
        const canvas = document.getElementById('Paintbox1');
        const { data } = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        // 64 bits as two halves; the prime is 2^40 + 0x1b3.
        let lo = 0x84222325;
        let hi = 0xcbf29ce4;
        const add = (byte) => {
            lo = (lo ^ byte) >>> 0;
            const low = lo * 0x1b3;
            const carry = Math.floor(low / 0x100000000);
            hi = (Math.imul(hi, 0x1b3) + carry + (lo << 8)) >>> 0;
            lo = low >>> 0;
        };
        const addWord = (word) => {
            for (let shift = 0; shift < 32; shift += 8)
                add((word >>> shift) & 0xff);
        };
        addWord(canvas.width);
        addWord(canvas.height);
        for (let i = 0; i < data.length; i += 4) {
            add(data[i + 2]);
            add(data[i + 1]);
            add(data[i]);
            add(0xff);
        }
        return '0x' + hi.toString(16).padStart(8, '0') + lo.toString(16).padStart(8, '0');
    });
}

export function hashCase(seed, boxWidth, boxHeight, generation) {
    const found = cases.hashCases.find((c) => c.seed === seed && c.boxWidth === boxWidth &&
                                              c.boxHeight === boxHeight && c.generation === generation);
    if (!found)
        throw new Error(`no hash case for seed ${seed}, ${boxWidth} x ${boxHeight}, picture ${generation}`);
    return found;
}

export const focused = (page) => page.evaluate(() => document.activeElement?.id ?? '');
export const seen = (page) => page.evaluate(() => ({ ...window.tavorlinSeen }));
// Whatever the page does after an event comes within a few frames.
export const settle = (page) => page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 50)));
