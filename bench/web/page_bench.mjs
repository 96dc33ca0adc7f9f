// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The page's speed, size and memory, side by side with the native build, in each browser
// engine the page is tested in: run by tools/web.sh bench.
//
// usage: node bench/web/page_bench.mjs WEB_BUILD NATIVE_BENCH_BUILD
// (TAVORLIN_ENGINE=chromium|firefox|webkit measures one engine alone)

import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { availableParallelism, loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gunzipSync, gzipSync } from 'node:zlib';

const [webBuild, nativeBuild] = process.argv.slice(2);
if (!webBuild || !nativeBuild) {
    console.error('usage: node bench/web/page_bench.mjs WEB_BUILD NATIVE_BENCH_BUILD');
    process.exit(2);
}
if (!process.env.TAVORLIN_ENGINE) {
    for (const engine of ['chromium', 'firefox', 'webkit']) {
        console.log(`\n## ${engine}\n`);
        const run = spawnSync(process.execPath, [fileURLToPath(import.meta.url), ...process.argv.slice(2)],
            { stdio: 'inherit', env: { ...process.env, TAVORLIN_ENGINE: engine } });
        if (run.status !== 0)
            process.exit(run.status ?? 1);
    }
    process.exit(0);
}
const { engine, launch, openPage, serve } = await import('../../tests/web/page.mjs');
const site = join(webBuild, 'app/web/site');
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;

// The machine may be shared: each side is run several times, and the table
// gives the fastest run and the median of the runs.
const summary = (runs) => ({ best: Math.min(...runs), median: median(runs) });

// Microseconds per iteration of one native Google Benchmark, over 7 repetitions.
function native(program, name) {
    const report = JSON.parse(execFileSync(join(nativeBuild, 'bench', program),
        [`--benchmark_filter=^${name}$`, '--benchmark_format=json', '--benchmark_repetitions=7'],
        { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
    return summary(report.benchmarks.filter((b) => b.run_type === 'iteration').map((b) => b.real_time));
}

// The counters of one native Google Benchmark that runs once.
function nativeCounters(program, name) {
    const report = JSON.parse(execFileSync(join(nativeBuild, 'bench', program),
        [`--benchmark_filter=^${name}`, '--benchmark_format=json'],
        { encoding: 'utf8', env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } }));
    return report.benchmarks[0];
}

// What each speed measure must reach: WebAssembly in the page at most `goal`
// times the native build, in each engine.
const ratioGoals = new Map();

const browser = await launch();
const server = await serve(site);
const rows = [];

// The core alone: the same generation as picture_bench's BM_GenerationLargest.
{
    const folder = mkdtempSync(join(tmpdir(), 'tavorlin-bench-'));
    writeFileSync(join(folder, 'ready.js'), 'var Module = { onRuntimeInitialized() { window.benchReady = true; } };\n');
    cpSync(join(webBuild, 'bench/web/generation_bench.js'), join(folder, 'generation_bench.js'));
    writeFileSync(join(folder, 'index.html'),
        '<!DOCTYPE html><title>bench</title><script src="ready.js"></script><script src="generation_bench.js"></script>\n');
    const benchServer = await serve(folder);
    const page = await openPage(browser, benchServer.url, { picture: false });
    await page.waitFor(() => window.benchReady);
    await page.evaluate(() => Module.largestGenerationMicroseconds(100));
    // 1,000 generations a run: Firefox's and WebKit's clocks count whole
    // milliseconds in a page like this, which leaves 1 µs a generation.
    const runs = [];
    for (let i = 0; i < 7; ++i)
        runs.push(await page.evaluate(() => Module.largestGenerationMicroseconds(1000)));
    const wasm = summary(runs);
    const cpp = native('picture_bench', 'BM_GenerationLargest');
    rows.push(['A generation, 100 rectangles on 1000 × 1000 (picture core)', wasm, cpp]);
    ratioGoals.set(rows.at(-1)[0], 1.5);
    await page.close();
    benchServer.close();
    rmSync(folder, { recursive: true, force: true });
}

// A press of "Zeichnen" with the same values, the paint box at 1920 x 1080:
// window_bench's BM_ButtonPress, through the page's own button.
{
    const page = await openPage(browser, server.url, { viewport: { width: 1920 + 161, height: 1080 } });
    for (const [field, value] of [['Spin1', '100'], ['Spin2', '1000'], ['Spin3', '1000']])
        await page.fill(`#${field}`, value);
    await page.press('Tab');
    await page.focus('#Button1');
    // 100 presses a run: an engine's clock may count whole milliseconds
    // (Firefox's does), which leaves 10 µs a press. After each press one
    // pixel of the picture is read back, so that an engine that only
    // records the drawing (Chromium) draws it inside the measure.
    const wasm = await page.evaluate(() => {
        const button = document.getElementById('Button1');
        const box = document.getElementById('Paintbox1').getContext('2d');
        const press = () => {
            button.click();
            box.getImageData(960, 540, 1, 1);
        };
        for (let i = 0; i < 20; ++i)
            press();
        const runs = [];
        for (let run = 0; run < 7; ++run) {
            const start = performance.now();
            for (let i = 0; i < 100; ++i)
                press();
            runs.push((performance.now() - start) * 1000 / 100);
        }
        return runs;
    }).then(summary);
    const canvas = await page.evaluate(() => {
        const box = document.getElementById('Paintbox1');
        return [box.width, box.height];
    });
    if (canvas.join() !== '1920,1080')
        throw new Error(`the paint box is ${canvas.join(' x ')}`);
    const cpp = native('window_bench', 'BM_ButtonPress');
    rows.push(['"Zeichnen" pressed, 100 on 1000 × 1000, paint box 1920 × 1080 (window)', wasm, cpp]);
    ratioGoals.set(rows.at(-1)[0], 2);
    await page.close();
}

// Each measure's goal is for the median run; the fastest is beside it.
const both = (wasm, cpp, key) => `${wasm[key].toFixed(0)} / ${cpp[key].toFixed(0)} µs (${(wasm[key] / cpp[key]).toFixed(2)}×)`;
const verdict = (what, wasm, cpp) => {
    const goal = ratioGoals.get(what);
    if (goal === undefined)
        return '| |';
    return `| ≤ ${goal}× | ${wasm.median / cpp.median <= goal ? 'met' : 'missed'} |`;
};
console.log(`| Measure | WebAssembly in ${engine} / native, fastest run | the same, median run | goal | |`);
console.log('|---|---|---|---|---|');
for (const [what, wasm, cpp] of rows)
    console.log(`| ${what} | ${both(wasm, cpp, 'best')} | ${both(wasm, cpp, 'median')} ${verdict(what, wasm, cpp)}`);
console.log(`\n(load average ${loadavg()[0].toFixed(1)} on ${availableParallelism()} cores)`);

// ---- The page's size and its first picture, each against its goal.

// From the start of the navigation to the first picture's pixels on the canvas, on loopback,
// median of 10 loads, each in a new page of the engine. The engine is one of its own, which
// the pages before left no work to finish, warmed by one load first, as a browser in use
// is. The machine's load goes with the figure: on a busy machine it is longer.
const firstPictureGoal = 50;
async function firstPicture() {
    const own = await launch();
    const loads = [];
    for (let i = 0; i <= 10; ++i) {
        const page = await openPage(own, server.url);
        if (i > 0)
            loads.push(await page.evaluate(() => window.tavorlinSeen.firstPaint));
        await page.close();
    }
    await own.close();
    const figure = median(loads);
    console.log(`\nNavigation to the first picture in ${engine} (loopback, median of 10): ${figure.toFixed(1)} ms,` +
                ` goal ≤ ${firstPictureGoal} ms: ${figure <= firstPictureGoal ? 'met' : 'missed'}` +
                ` (fastest ${Math.min(...loads).toFixed(0)} ms, slowest ${Math.max(...loads).toFixed(0)} ms;` +
                ` load average ${loadavg()[0].toFixed(1)} on ${availableParallelism()} cores)`);
}

// The five files as a server sends them gzipped (zlib at its best level, 9; GNU gzip -9
// makes the script about 1.5 % larger). The script carries the WebAssembly gzipped,
// written as base64: its one long string.
const pageSizeGoal = 50 * 1024;
function pageSize() {
    const gz = (bytes) => gzipSync(bytes, { level: 9 }).length;
    const files = ['index.html', 'start.js', 'tavorlin-bilder.js', 'tavorlin.css', 'tavorlin.svg'];
    const bytes = Object.fromEntries(files.map((name) => [name, readFileSync(join(site, name))]));
    const script = bytes['tavorlin-bilder.js'].toString('latin1');
    const inside = /["']([A-Za-z0-9+/]{1000,}={0,2})["']/.exec(script);
    const packed = Buffer.from(inside[1], 'base64');
    const wasm = gunzipSync(packed);
    const glue = Buffer.from(script.replace(inside[1], ''), 'latin1');
    console.log('\n| File | Raw | gzipped (zlib, level 9) |');
    console.log('|---|---|---|');
    for (const name of files) {
        console.log(`| ${name} | ${kib(bytes[name].length)} | ${kib(gz(bytes[name]))} |`);
        if (name === 'tavorlin-bilder.js') {
            console.log(`| of which the WebAssembly, raw and zopfli-gzipped as the script carries it | ${kib(wasm.length)} | ${kib(packed.length)} |`);
            console.log(`| of which the script without it | ${kib(glue.length)} | ${kib(gz(glue))} |`);
        }
    }
    const total = files.reduce((sum, name) => sum + gz(bytes[name]), 0);
    console.log(`\nThe page, all five files gzipped: ${kib(total)}, goal ≤ ${kib(pageSizeGoal)}:` +
                ` ${total <= pageSizeGoal ? 'met' : 'missed'}`);
}

await firstPicture();
pageSize();

// 10,000 pictures in one page with the press's values, beside the native
// window's 10,000 presses: the WebAssembly memory must not grow past its size
// after the first few, nor the native window's resident memory by more than
// the allocator's and the toolkit's settling (1 MiB).
{
    const page = await openPage(browser, server.url, { viewport: { width: 1920 + 161, height: 1080 } });
    for (const [field, value] of [['Spin1', '100'], ['Spin2', '1000'], ['Spin3', '1000']])
        await page.fill(`#${field}`, value);
    await page.press('Tab');
    const sizes = await page.evaluate(() => {
        const button = document.getElementById('Button1');
        const seen = { 0: Module.HEAPU8.length };
        for (let i = 1; i <= 10000; ++i) {
            button.click();
            if ([10, 100, 1000, 10000].includes(i))
                seen[i] = Module.HEAPU8.length;
        }
        return seen;
    });
    const resident = nativeCounters('window_bench', 'BM_MemoryOver10000Presses');
    const nativeKiB = (count) => resident[`kib_after_${count}`];
    console.log(`\n| Pictures | WebAssembly memory in ${engine} | native window, resident |`);
    console.log('|---|---|---|');
    for (const [count, bytes] of Object.entries(sizes))
        console.log(`| ${count} | ${kib(bytes)} | ${count === '0' ? '' : `${nativeKiB(count).toFixed(0)} KiB`} |`);
    const flat = sizes[10] === sizes[10000];
    const nativeFlat = nativeKiB(10000) - nativeKiB(10) <= 1024;
    console.log(`\nGoal: flat after the first pictures. WebAssembly: ${flat ? 'met' : 'missed, it grew'}; ` +
                `native: ${nativeFlat ? 'met' : 'missed, it grew'} ` +
                `(${(nativeKiB(10000) - nativeKiB(10)).toFixed(0)} KiB from 10 to 10,000).`);
    await page.close();
}

await browser.close();
server.close();
