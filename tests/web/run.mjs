// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Runs the page's tests in the engine TAVORLIN_ENGINE names, with node's test
// runner, two files at a time (each starts its own browser): two cores' worth.

import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { engine, programs } from './page.mjs';

const here = dirname(fileURLToPath(import.meta.url));
// Whatever is missing is a failure: the test command runs every engine.
const fail = (reason) => {
    console.log(`FAILED: ${reason}`);
    process.exit(1);
};
for (const name of ['puppeteer-core', 'selenium-webdriver', 'axe-core']) {
    if (!existsSync(join(here, 'node_modules', name)))
        fail(`the test packages are not installed (run: npm ci --prefix ${here})`);
}
const needed = {
    chromium: [[programs.chromium, 'chromium']],
    firefox: [[programs.firefox, 'firefox-esr']],
    webkit: [[programs.webkit, 'webkit2gtk-driver'], ['/usr/bin/Xvfb', 'xvfb']],
};
for (const [program, debian] of needed[engine]) {
    if (!existsSync(program))
        fail(`${program} is not installed (Debian: ${debian})`);
}

const files = process.argv.slice(2);
const run = spawnSync(process.execPath, ['--test', '--test-concurrency=2', ...files], {
    stdio: 'inherit',
    // No driver fetches a browser or a driver of its own.
    env: { ...process.env, PUPPETEER_SKIP_DOWNLOAD: '1', SE_OFFLINE: 'true' },
});
process.exit(run.status ?? 1);
