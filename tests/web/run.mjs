// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Runs the page's tests with node's test runner, two files at a time: each starts its own Chromium.

import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const chromium = process.env.TAVORLIN_CHROMIUM ?? '/usr/bin/chromium';
const skip = (reason) => {
    console.log(`SKIP: ${reason}`);
    process.exit(77);
};
if (!existsSync(join(here, 'node_modules', 'playwright-core')))
    skip(`the test packages are not installed (run: npm ci --prefix ${here})`);
if (!existsSync(chromium))
    skip(`${chromium} is not installed (Debian: chromium)`);

const files = process.argv.slice(2);
const run = spawnSync(process.execPath, ['--test', '--test-concurrency=2', ...files], { stdio: 'inherit' });
process.exit(run.status ?? 1);
