// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version at a classroom pace, in Debian's Chromium driven by playwright-core:
//   1. opened with ?pace=class, the page's pace control shows it, and a curve grows: a second
//      after the last bit of the FSK page its forward channel is partly drawn, and once the
//      curves' six seconds are over the signal area equals the headless (instant) screenshot;
//   2. a pace chosen in the control goes into the address and is remembered: the page opened
//      again without ?pace= starts at it.
// Usage: node tests/web/web_pace_test.mjs PAGE.html PATH_TO_TASTMOD
// Exit status: 0 passed, 1 failed, 77 skipped (no page or no playwright-core: run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserSetup, launchChromium, servePage } from './browser_setup.mjs';

const { pagePath, tastmod, chromium, chromiumPath } = await browserSetup('web_pace_test.mjs');

let passed = 0, failed = 0;
const pass = (what) => { passed++; console.log(`PASS: ${what}`); };
const fail = (what) => { failed++; console.log(`FAIL: ${what}`); };

const bits = '0110100110010110';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tastmod-web-pace-'));
const instantPng = path.join(work, 'instant.png');
execFileSync(tastmod, ['--headless', '--keys', `2 wait:1 ${bits} wait:12`, '--screenshot', instantPng]);
const instant = fs.readFileSync(instantPng).toString('base64');

// In the page: the pixels of signal A's colour (that of bit 2, a 1) in the forward channel's
// band, and the pixels of the signal area (x 0..449, y 218..440) that differ from the headless
// picture.
const measure = (page) => page.evaluate(async (png) => {
    const have = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(640, 480);
    canvas.getContext('2d').drawImage(image, 0, 0);
    const want = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    const at = (d, x, y) => d.slice((y * 640 + x) * 4, (y * 640 + x) * 4 + 3).join();
    const colourA = at(want, 96, 237);
    let curve = 0, full = 0, differing = 0;
    for (let y = 265; y <= 289; ++y)
        for (let x = 15; x <= 447; ++x) {
            curve += at(have, x, y) === colourA ? 1 : 0;
            full += at(want, x, y) === colourA ? 1 : 0;
        }
    for (let y = 218; y <= 440; ++y)
        for (let x = 0; x < 450; ++x)
            differing += at(have, x, y) === at(want, x, y) ? 0 : 1;
    return { curve, full, differing };
}, instant);

const { server, origin } = await servePage(pagePath);

const browser = await launchChromium(chromium, chromiumPath);
try {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
    const page = await context.newPage();
    page.on('pageerror', (e) => fail(`error in the page: ${e.message}`));
    await page.goto(`${origin}/?pace=class`);
    // The control has its choices once the program has offered its table.
    await page.waitForSelector('#pace:enabled');
    const shown = await page.inputValue('#pace');
    shown === 'class' ? pass('?pace=class: the control shows the pace') : fail(`?pace=class: the control shows ${shown}`);

    await page.waitForTimeout(1000);
    await page.keyboard.press('2');
    await page.waitForTimeout(1000);
    // One bit every 0.3 s: the entry takes each within its 0.22 s cycle.
    await page.keyboard.type(bits, { delay: 300 });
    await page.waitForTimeout(1000);
    const growing = await measure(page);
    growing.curve > 0 && growing.curve < growing.full * 2 / 3
        ? pass(`a second after the last bit the curve is partly drawn (${growing.curve} of ${growing.full} pixels)`)
        : fail(`a second after the last bit the curve has ${growing.curve} of ${growing.full} pixels`);
    await page.waitForTimeout(7000);
    const done = await measure(page);
    done.differing === 0
        ? pass('after the curves\' time the signal area equals the headless screenshot')
        : fail(`after the curves' time ${done.differing} pixels of the signal area differ from the headless screenshot`);

    await page.selectOption('#pace', 'fast');
    const after = await page.evaluate(() => [window.location.search, JSON.parse(window.localStorage.getItem('tastmod.settings')).pace,
                                             document.activeElement === document.getElementById('pace')]);
    after[0] === '?pace=fast' && after[1] === 'fast' && !after[2]
        ? pass('a pace chosen in the control goes into the address and the browser\'s storage, and the keys are the program\'s again')
        : fail(`after choosing fast: address ${after[0]}, stored ${after[1]}, control focused ${after[2]}`);
    const again = await context.newPage();
    await again.goto(`${origin}/`);
    await again.waitForSelector('#pace:enabled');
    const remembered = await again.inputValue('#pace');
    remembered === 'fast' ? pass('opened again without ?pace=, the page starts at the pace chosen last')
                          : fail(`opened again, the control shows ${remembered}`);
    await context.close();
} catch (e) {
    fail(`the session broke off: ${e.stack || e}`);
} finally {
    await browser.close();
    server.close();
}
fs.rmSync(work, { recursive: true, force: true });
console.log(`web pace test: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
