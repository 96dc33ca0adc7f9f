// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// What the page's tests share: one of Debian's three browser engines, the page
// served on loopback, and what is read off it. TAVORLIN_ENGINE chooses the
// engine (chromium, firefox or webkit; chromium when unset).
//
//   const tests = pageTests(site);           // a browser and the site served, per test file
//   const page = await openPage(tests.browser, tests.url, { viewport, ratio, touch, seed });
//   await page.evaluate((a) => ..., a);      // runs in the page, returns a copy of the result
//   await page.waitFor((a) => ..., a);       // until it returns something true
//   await page.press('Shift+Tab');           // keys by their DOM names, modifiers joined by +
//   await page.type('40');
//   await page.click('#Button1');            // the real pointer at the element's centre
//   await page.clickAt(x, y); await page.tapAt(x, y);  // a finger's tap on a touch screen (Chromium's)
//   await page.pressAt(x, y); await page.release();    // the pointer's button held down, then let go
//   await page.wheel(x, y, deltaY, { ctrl }); // the real wheel, in CSS pixels
//   await page.setViewport({ width, height }); await page.setRatio(2);
//   await page.screenshot(path); await page.close();
//
// Chromium is driven by puppeteer-core over its DevTools protocol, Firefox ESR by
// puppeteer-core over WebDriver BiDi, WebKitGTK's MiniBrowser by selenium-webdriver
// through WebKitWebDriver, under an X server of its own.

import { execFileSync, spawn } from 'node:child_process';
import { cpSync, createReadStream, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';

const require = createRequire(import.meta.url);
const here = dirname(fileURLToPath(import.meta.url));

export const engine = process.env.TAVORLIN_ENGINE ?? 'chromium';
export const engines = ['chromium', 'firefox', 'webkit'];
if (!engines.includes(engine))
    throw new Error(`TAVORLIN_ENGINE is ${engine}, not one of ${engines.join(', ')}`);
export const site = process.env.TAVORLIN_SITE;
export const failingSite = process.env.TAVORLIN_FAILING_SITE;
export const cases = process.env.TAVORLIN_CASES
    ? JSON.parse(execFileSync(process.execPath, [process.env.TAVORLIN_CASES], { encoding: 'utf8' }))
    : null;
// A control of the table, by name, as the cases' JSON gives it.
export const control = (name) => cases?.controls.find((c) => c.name === name);
// The fields the shared cases work in: name, range and start value.
export const countField = control(cases?.countField);
export const whiteShareField = control(cases?.whiteShareField);
// The window's designed client area.
export const designed = { width: 971, height: 665 };

// The system's browsers, never one of a driver's own.
export const programs = {
    chromium: process.env.TAVORLIN_CHROMIUM ?? '/usr/bin/chromium',
    firefox: process.env.TAVORLIN_FIREFOX ?? '/usr/bin/firefox-esr',
    webkit: process.env.TAVORLIN_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver',
};
const miniBrowser = process.env.TAVORLIN_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// The names the tests' copy of the page has for what only the tests load.
const instrumentName = 'tavorlin-test-instrument.js';
const axeName = 'tavorlin-test-axe.js';
const instrumentTag = `<script src="${instrumentName}"></script>`;
const extraFiles = {
    [instrumentName]: join(here, 'instrument.js'),
    [axeName]: require.resolve('axe-core/axe.min.js'),
};

// index.html with the instrument loaded right before the page's own script.
function instrumented(html) {
    const at = html.search(/<script src="tavorlin-bilder\.js"/);
    if (at < 0)
        throw new Error('index.html loads no tavorlin-bilder.js');
    return html.slice(0, at) + instrumentTag + html.slice(at);
}

// ------------------------------------------------------------------ the site

const folderHasPage = (folder) => {
    try {
        return readFileSync(join(folder, 'index.html'), 'utf8').includes('tavorlin-bilder.js');
    } catch {
        return false;
    }
};

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript',
    '.css': 'text/css',
    '.svg': 'image/svg+xml',
};

// The folder's files on a port of 127.0.0.1, as any static web server would
// serve them, but index.html loads the tests' instrument first. Every request
// is kept in `requests`.
export async function serve(folder) {
    const requests = [];
    const server = createServer(async (request, response) => {
        requests.push(request.url);
        const path = new URL(request.url, 'http://localhost').pathname;
        const name = `${path.slice(1)}${path.endsWith('/') ? 'index.html' : ''}`;
        const file = extraFiles[name] ?? join(folder, normalize(`/${name}`));
        try {
            if (!(await stat(file)).isFile())
                throw new Error('not a file');
            response.writeHead(200, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
            if (name === 'index.html' && folderHasPage(folder))
                response.end(instrumented(readFileSync(file, 'utf8')));
            else
                createReadStream(file).pipe(response);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { url: `http://127.0.0.1:${server.address().port}/`, requests, close: () => server.close() };
}

// The same as a folder to open with no server: a copy with the instrument in.
export function folderCopy(folder) {
    const copy = mkdtempSync(join(tmpdir(), 'tavorlin-site-'));
    cpSync(folder, copy, { recursive: true });
    if (folderHasPage(folder))
        instrument(copy);
    return { url: pathToFileURL(join(copy, 'index.html')).href, remove: () => rmSync(copy, { recursive: true, force: true }) };
}

// A copy of the page in `folder` with the instrument in, for a server or a browser.
function instrument(folder) {
    writeFileSync(join(folder, 'index.html'), instrumented(readFileSync(join(folder, 'index.html'), 'utf8')));
    for (const [name, file] of Object.entries(extraFiles))
        cpSync(file, join(folder, name));
}

// Copies of the page, each changed as a broken download or a lacking engine
// would change it, side by side in one folder to serve: each variant's `name`
// is its subfolder, `beforeStart` a script run before start.js, and `files`
// the files replaced (a text) or taken away (null). Removed after the tests.
export function siteVariants(folder, variants) {
    const root = mkdtempSync(join(tmpdir(), 'tavorlin-variants-'));
    for (const { name, beforeStart, files = {} } of variants) {
        const copy = join(root, name);
        cpSync(folder, copy, { recursive: true });
        instrument(copy);
        for (const [file, text] of Object.entries(files)) {
            if (text === null)
                rmSync(join(copy, file));
            else
                writeFileSync(join(copy, file), text);
        }
        if (beforeStart) {
            writeFileSync(join(copy, 'before-start.js'), beforeStart);
            const html = readFileSync(join(copy, 'index.html'), 'utf8');
            const at = html.indexOf('<script src="start.js"');
            if (at < 0)
                throw new Error('index.html loads no start.js');
            writeFileSync(join(copy, 'index.html'),
                `${html.slice(0, at)}<script src="before-start.js"></script>${html.slice(at)}`);
        }
    }
    after(() => rmSync(root, { recursive: true, force: true }));
    return root;
}

// ------------------------------------------------------------------ nothing leaves

// Every browser is given this as its proxy for any host but loopback: it lets
// nothing through and keeps what was tried, the browser's own background
// requests included.
async function startSink() {
    const tried = [];
    const sink = createServer((request, response) => {
        tried.push(`${request.method} ${request.url}`);
        response.writeHead(403).end();
    });
    sink.on('connect', (request, socket) => {
        tried.push(`CONNECT ${request.url}`);
        socket.destroy();
    });
    await new Promise((resolve) => sink.listen(0, '127.0.0.1', resolve));
    return { address: `127.0.0.1:${sink.address().port}`, port: sink.address().port, tried, close: () => sink.close() };
}

// ------------------------------------------------------------------ Chromium and Firefox

async function launchPuppeteer(sink, { webAssembly = true } = {}) {
    const { default: puppeteer } = await import('puppeteer-core');
    const profile = mkdtempSync(join(tmpdir(), `tavorlin-${engine}-`));
    let browser;
    if (engine === 'chromium') {
        browser = await puppeteer.launch({
            browser: 'chrome',
            executablePath: programs.chromium,
            headless: true,
            userDataDir: profile,
            // The driver's own defaults stay out: the flags are the test's.
            ignoreDefaultArgs: true,
            args: [
                '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                `--user-data-dir=${profile}`, '--remote-debugging-port=0', `--proxy-server=http://${sink.address}`,
                // Without its compilers V8 has no WebAssembly, as some browsers are set up.
                ...(webAssembly ? [] : ['--js-flags=--jitless']),
                'about:blank',
            ],
        });
    } else {
        // The driver's profile allows what a user's Firefox does not (a page
        // from a folder reading its neighbours) and sends background services
        // to a test host of its own: both are put back, the hosts where no
        // request can go.
        const nowhere = 'http://tavorlin.invalid';
        browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath: programs.firefox,
            headless: true,
            userDataDir: profile,
            extraPrefsFirefox: {
                'security.fileuri.strict_origin_policy': true,
                'datareporting.healthreport.documentServerURI': `${nowhere}/healthreport/`,
                'extensions.webservice.discoverURL': `${nowhere}/discoveryURL`,
                'network.sntp.pools': 'tavorlin.invalid',
                'network.connectivity-service.enabled': false,
                'network.captive-portal-service.enabled': false,
                'browser.safebrowsing.provider.mozilla.updateURL': '',
                'media.autoplay.default': 0,
                'network.proxy.type': 1,
                'network.proxy.http': '127.0.0.1',
                'network.proxy.http_port': sink.port,
                'network.proxy.ssl': '127.0.0.1',
                'network.proxy.ssl_port': sink.port,
                'network.proxy.no_proxies_on': '',
                'network.proxy.allow_hijacking_localhost': false,
                'javascript.options.wasm': webAssembly,
            },
        });
    }
    return {
        async openPage(url, options) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            return new PuppeteerPage(browser, context, page, options);
        },
        escaped: sink.tried,
        async close() {
            await browser.close();
            sink.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

class PuppeteerPage {
    constructor(browser, context, page, { viewport, ratio, touch }) {
        this.browser = browser;
        this.context = context;
        this.page = page;
        this.viewport = { width: viewport.width, height: viewport.height, deviceScaleFactor: ratio, hasTouch: touch };
        this.driverErrors = [];
        this.loaded = [];
        page.on('pageerror', (error) => this.driverErrors.push(error.message));
        page.on('console', (message) => {
            if (message.type() === 'error')
                this.driverErrors.push(message.text());
        });
        page.on('request', (request) => this.loaded.push(request.url()));
    }

    async goto(url) {
        await this.page.setViewport(this.viewport);
        await this.page.goto(url);
    }

    evaluate(fn, ...args) {
        return this.page.evaluate(fn, ...args);
    }

    async press(keys) {
        const names = keys.split('+');
        const key = names.pop();
        for (const name of names)
            await this.page.keyboard.down(name);
        await this.page.keyboard.press(key);
        for (const name of names.reverse())
            await this.page.keyboard.up(name);
    }

    type(text) {
        return this.page.keyboard.type(text);
    }

    async clickAt(x, y) {
        await this.page.mouse.click(x, y);
    }

    async pressAt(x, y) {
        await this.page.mouse.move(x, y);
        await this.page.mouse.down();
    }

    release() {
        return this.page.mouse.up();
    }

    // A finger's tap where the page has a touch screen, else the pointer's click.
    async tapAt(x, y) {
        if (this.viewport.hasTouch && engine === 'chromium')
            await this.page.touchscreen.tap(x, y);
        else
            await this.page.mouse.click(x, y);
    }

    async wheel(x, y, deltaY, { deltaX = 0, ctrl = false } = {}) {
        await this.page.mouse.move(x, y);
        if (ctrl)
            await this.page.keyboard.down('Control');
        await this.page.mouse.wheel({ deltaX, deltaY });
        if (ctrl)
            await this.page.keyboard.up('Control');
    }

    async setViewport({ width, height }) {
        this.viewport = { ...this.viewport, width, height };
        await this.page.setViewport(this.viewport);
    }

    async setRatio(ratio) {
        this.viewport = { ...this.viewport, deviceScaleFactor: ratio };
        await this.page.setViewport(this.viewport);
        // Chromium's emulated density changes devicePixelRatio but reports
        // nothing to the page (no media query's change, no resize), where
        // another screen would: there the page hears of it as from a screen.
        if (engine === 'chromium')
            await this.evaluate(() => window.tavorlinScreenChanged());
    }

    async allowClipboard() {
        if (engine === 'chromium') {
            const origin = new URL(this.page.url()).origin;
            await this.context.overridePermissions(origin, ['clipboard-read', 'clipboard-write']);
        }
    }

    async cookies() {
        return (await this.browser.cookies?.()) ?? this.page.cookies();
    }

    screenshot(path) {
        return this.page.screenshot({ path });
    }

    close() {
        return this.context.close();
    }
}

// ------------------------------------------------------------------ WebKit

// An X server of its own for MiniBrowser; it tells the display it took.
async function startXvfb() {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2600x1600x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    const display = await new Promise((resolve, reject) => {
        let text = '';
        xvfb.stdio[3].on('data', (data) => {
            text += data;
            if (text.includes('\n'))
                resolve(`:${text.trim()}`);
        });
        xvfb.on('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    });
    // Ended with the tests even when they are cut short; MiniBrowser ends with its display.
    const stop = () => xvfb.kill();
    process.on('exit', stop);
    return { display, stop };
}

async function launchWebKit(sink) {
    const { Builder } = await import('selenium-webdriver');
    const { default: remote } = await import('selenium-webdriver/remote/index.js');
    const xvfb = await startXvfb();
    // MiniBrowser's toolbar keeps its window some 450 pixels wide at least;
    // a style of its own shrinks it, so a phone's width fits.
    const config = mkdtempSync(join(tmpdir(), 'tavorlin-webkit-'));
    mkdirSync(join(config, 'gtk-3.0'));
    writeFileSync(join(config, 'gtk-3.0', 'gtk.css'),
        '* { min-width: 0; min-height: 0; padding: 0; margin: 0; font-size: 1px; border-width: 0; }\n');
    // The driver is given by its path, so selenium looks for none of its own.
    const service = new remote.DriverService.Builder(programs.webkit)
        .setHostname('127.0.0.1')
        .setEnvironment({ ...process.env, DISPLAY: xvfb.display, XDG_CONFIG_HOME: config })
        .build();
    const driver = await new Builder()
        .usingServer(await service.start())
        .withCapabilities({
            browserName: 'MiniBrowser',
            'webkitgtk:browserOptions': {
                binary: miniBrowser,
                args: ['--automation', '--enable-dns-prefetching=false', `--proxy=http://${sink.address}`,
                       '--ignore-host=127.0.0.1'],
            },
        })
        .build();
    const window = driver.manage().window();
    let current = null;
    return {
        driver,
        turned: { x: 0, y: 0 },
        escaped: sink.tried,
        async openPage(url, options) {
            // One window serves every page in turn: a page is its document,
            // and a page opened ends the one before.
            current?.end();
            current = new WebKitPage(this, driver, window, options);
            return current;
        },
        async close() {
            try {
                await driver.quit();
            } finally {
                await service.kill();
                xvfb.stop();
                rmSync(config, { recursive: true, force: true });
                sink.close();
            }
        },
    };
}

const seleniumKeys = {
    Tab: 'TAB', Enter: 'ENTER', NumpadEnter: 'ENTER', Escape: 'ESCAPE', Delete: 'DELETE', Backspace: 'BACK_SPACE',
    ArrowUp: 'ARROW_UP', ArrowDown: 'ARROW_DOWN', ArrowLeft: 'ARROW_LEFT', ArrowRight: 'ARROW_RIGHT',
    PageUp: 'PAGE_UP', PageDown: 'PAGE_DOWN', Home: 'HOME', End: 'END', Control: 'CONTROL', Shift: 'SHIFT',
    Alt: 'ALT', Space: 'SPACE',
};

// WebKitWebDriver emulates no touch screen: `touch` is not played here.
class WebKitPage {
    constructor(browser, driver, window, { viewport, ratio }) {
        this.browser = browser;
        this.driver = driver;
        this.window = window;
        this.viewport = viewport;
        this.ratio = ratio;
        this.ended = false;
    }

    end() {
        this.ended = true;
    }

    check() {
        if (this.ended)
            throw new Error('this page was replaced by a newer one');
    }

    async goto(url) {
        await this.setViewport(this.viewport);
        // WebKitWebDriver sets no density: the instrument plays it to the page.
        const address = new URL(url);
        address.searchParams.set('ratio', this.ratio);
        await this.driver.get(address.href);
    }

    evaluate(fn, ...args) {
        this.check();
        const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
        return this.driver.executeAsyncScript(
            `const done = arguments[arguments.length - 1];
             Promise.resolve().then(() => (${source})(...Array.from(arguments).slice(0, -1)))
                 .then((value) => done({ value: value === undefined ? null : value }),
                       (error) => done({ error: String(error) + '\\n' + (error && error.stack) }));`,
            ...args).then((result) => {
            if (result.error)
                throw new Error(result.error);
            return result.value;
        });
    }

    async actions(build) {
        this.check();
        const { Key } = await import('selenium-webdriver');
        const actions = this.driver.actions({ async: true });
        build(actions, Key);
        await actions.perform();
    }

    press(keys) {
        return this.actions((actions, Key) => {
            const names = keys.split('+').map((name) => (seleniumKeys[name] ? Key[seleniumKeys[name]] : name.toLowerCase()));
            const key = names.pop();
            for (const name of names)
                actions.keyDown(name);
            actions.keyDown(key).keyUp(key);
            for (const name of names.reverse())
                actions.keyUp(name);
        });
    }

    type(text) {
        return this.actions((actions) => {
            for (const character of text)
                actions.keyDown(character).keyUp(character);
        });
    }

    clickAt(x, y) {
        return this.actions((actions) => {
            actions.move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).press().release();
        });
    }

    pressAt(x, y) {
        return this.actions((actions) => {
            actions.move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' }).press();
        });
    }

    release() {
        return this.actions((actions) => {
            actions.release();
        });
    }

    // No touch screen here: a tap is the pointer's click.
    tapAt(x, y) {
        return this.clickAt(x, y);
    }

    // WebKitWebDriver sends the difference from the turn it sent last, as if
    // the amounts were positions: it is given the running sum.
    wheel(x, y, deltaY, { deltaX = 0, ctrl = false } = {}) {
        const turned = this.browser.turned;
        turned.x += Math.round(deltaX);
        turned.y += Math.round(deltaY);
        return this.actions((actions, Key) => {
            if (ctrl)
                actions.keyDown(Key.CONTROL);
            actions.scroll(Math.round(x), Math.round(y), turned.x, turned.y);
            if (ctrl)
                actions.keyUp(Key.CONTROL);
        });
    }

    // The driver sizes the window, toolbar and all: the difference is added.
    async setViewport({ width, height }) {
        this.viewport = { width, height };
        for (let attempt = 0; attempt < 5; ++attempt) {
            const rect = await this.window.getRect();
            const inner = await this.driver.executeScript('return [innerWidth, innerHeight]');
            if (inner[0] === width && inner[1] === height)
                return;
            await this.window.setRect({ width: rect.width + width - inner[0], height: rect.height + height - inner[1] });
            await this.driver.sleep(50);
        }
        throw new Error(`WebKit's window would not take a ${width} × ${height} page`);
    }

    // See goto: the instrument's density, changed as a screen's change would
    // be told to a page.
    async setRatio(ratio) {
        this.ratio = ratio;
        await this.evaluate((r) => window.tavorlinSetRatio(r), ratio);
    }

    // MiniBrowser asks for no permission to write the clipboard.
    async allowClipboard() {}

    async cookies() {
        this.check();
        return this.driver.manage().getCookies();
    }

    async screenshot(path) {
        this.check();
        writeFileSync(path, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
    }

    async close() {
        this.end();
    }
}

// ------------------------------------------------------------------ shared

// The engine chosen, started with no page yet; with `webAssembly: false`,
// switched off where the engine has a switch for it (not WebKit's MiniBrowser).
export async function launch(options = {}) {
    const sink = await startSink();
    return engine === 'webkit' ? launchWebKit(sink) : launchPuppeteer(sink, options);
}

// A browser started and `folder` served for the tests of the calling file, and
// both ended after them: { browser, url, fileUrl, requests } once its tests run.
export function pageTests(folder, launchOptions = {}) {
    const shared = {};
    let server;
    let copy;
    before(async () => {
        shared.browser = await launch(launchOptions);
        server = await serve(folder);
        copy = folderCopy(folder);
        Object.assign(shared, { url: server.url, requests: server.requests, fileUrl: copy.url });
    });
    after(async () => {
        const host = (line) => {
            const target = line.split(' ')[1];
            return target.includes('://') ? new URL(target).host : target;
        };
        const refused = [...new Set((shared.browser?.escaped ?? []).map(host))];
        await shared.browser?.close();
        server?.close();
        copy?.remove();
        // The browsers' own services call out whatever their flags say; the
        // sink refused them. What the page loads is checked by its own test.
        if (refused.length)
            console.log(`${engine}'s own requests refused on loopback: ${refused.join(', ')}`);
    });
    return shared;
}

// What every engine's page offers on top of its driver's.
const common = {
    async waitFor(fn, arg, timeout = 10000) {
        const end = Date.now() + timeout;
        for (;;) {
            const value = await this.evaluate(fn, arg);
            if (value)
                return value;
            if (Date.now() > end)
                throw new Error(`waited ${timeout} ms for ${fn}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    },
    title() {
        return this.evaluate(() => document.title);
    },
    focus(selector) {
        return this.evaluate((s) => document.querySelector(s).focus(), selector);
    },
    async centre(selector) {
        const box = await this.evaluate((s) => {
            const element = document.querySelector(s);
            element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            return element.getBoundingClientRect().toJSON();
        }, selector);
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    },
    async click(selector) {
        const { x, y } = await this.centre(selector);
        await this.clickAt(x, y);
    },
    // A field's text replaced as a person would: focus, select all, type.
    async fill(selector, text) {
        await this.focus(selector);
        await this.evaluate((s) => document.querySelector(s).select(), selector);
        if (text)
            await this.type(text);
        else
            await this.press('Delete');
    },
    value(selector) {
        return this.evaluate((s) => document.querySelector(s).value, selector);
    },
    attribute(selector, name) {
        return this.evaluate((s, n) => document.querySelector(s).getAttribute(n), selector, name);
    },
    // A text pasted where the caret is. Only Chromium's driver grants the
    // clipboard to a page; elsewhere the text is inserted as the browser
    // inserts a paste, one input event carrying it.
    async paste(text) {
        const pasted = engine === 'chromium' && await this.evaluate((t) =>
            navigator.clipboard.writeText(t).then(() => true, () => false), text);
        if (pasted)
            await this.press('Control+V');
        else
            await this.evaluate((t) => document.execCommand('insertText', false, t), text);
    },
    // What the page reported or had blocked, seen by the instrument in every
    // engine and by the driver where it reads the console.
    async errors() {
        const own = await this.evaluate(() => window.tavorlinSeen?.errors ?? []);
        return [...own, ...(this.driverErrors ?? [])];
    },
    // Every address the page loaded: the driver's record where it keeps one,
    // else the browser's own timing entries.
    async requests() {
        const timed = await this.evaluate(() =>
            [location.href, ...performance.getEntriesByType('resource').map((entry) => entry.name)]);
        return [...new Set([...(this.loaded ?? []), ...timed])];
    },
    // axe-core, from the page's origin so its policy lets it in.
    async loadAxe() {
        await this.evaluate((name) => new Promise((resolve, reject) => {
            if (window.axe)
                return resolve();
            const script = document.createElement('script');
            script.src = name;
            script.onload = resolve;
            script.onerror = () => reject(new Error('axe-core did not load'));
            document.head.append(script);
        }), axeName);
    },
};
for (const Page of [PuppeteerPage, WebKitPage])
    Object.assign(Page.prototype, common);

// A fresh page of `url` with the instrument's seed, by default with its first
// picture on the canvas.
export async function openPage(browser, url, {
    viewport = designed, ratio = 1, touch = false, seed = cases?.pageSeed ?? 1, picture = true,
} = {}) {
    const page = await browser.openPage(url, { viewport, ratio, touch });
    const address = new URL(url);
    address.searchParams.set('seed', seed);
    await page.goto(address.href);
    if (picture) {
        try {
            await page.waitFor(() => window.tavorlinSeen?.paints > 0);
        } catch (error) {
            // Whatever stopped the page is the news, not the wait.
            throw new Error(`no picture in ${engine}; the page reported: ${JSON.stringify(await page.errors())}`,
                { cause: error });
        }
    }
    return page;
}

// The picture on the canvas hashed as the native tests hash a picture: FNV-1a
// 64 over the width, the height and each pixel as 0xffRRGGBB, lowest byte
// first. On a screen of density `ratio` each picture pixel is a ratio x ratio
// block of the canvas, of which the top-left pixel is read.
export function canvasHash(page, { ratio = 1 } = {}) {
    return page.evaluate((step) => {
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
        const width = Math.round(canvas.width / step);
        const height = Math.round(canvas.height / step);
        addWord(width);
        addWord(height);
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                const i = (y * step * canvas.width + x * step) * 4;
                add(data[i + 2]);
                add(data[i + 1]);
                add(data[i]);
                add(0xff);
            }
        }
        return '0x' + hi.toString(16).padStart(8, '0') + lo.toString(16).padStart(8, '0');
    }, ratio);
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
// A new paint after `count` paints.
export const paintedSince = (page, count) => page.waitFor((c) => window.tavorlinSeen.paints > c, count);
