// SPDX-License-Identifier: GPL-3.0-or-later
// Listening in the browser version, in Debian's Chromium driven by playwright-core:
//   1. on a finished FSK page the Hören button (at least 44 x 44 px, beside Tempo and in the key
//      bar) hands Web Audio the samples `tastmod sound fsk --slow` writes for the page's signals at
//      the audio context's rate, every one; a second press stops it;
//   2. Alt+T does the same and never reaches the program as a "t" (which would end the page);
//   3. Ton aus stops the sound and keeps Hören silent; on the menu Hören plays nothing.
// What is played is read where it enters Web Audio: the buffer of each source that starts.
// Usage: node tests/web/web_sound_test.mjs PAGE.html PATH_TO_TASTMOD
// Exit status: 0 passed, 1 failed, 77 skipped (no page or no playwright-core: run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserSetup, launchChromium, servePage } from './browser_setup.mjs';

const { pagePath, tastmod, chromium, chromiumPath } = await browserSetup('web_sound_test.mjs');

let passed = 0, failed = 0;
const pass = (what) => { passed++; console.log(`PASS: ${what}`); };
const fail = (what) => { failed++; console.log(`FAIL: ${what}`); };
const check = (ok, what, otherwise) => (ok ? pass(what) : fail(otherwise || what));

const a = '10110010', b = '01101100';
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tastmod-web-sound-'));
// The samples of `tastmod sound fsk --slow` at `rate`, without the header.
const expected = (rate) => {
    const file = path.join(work, `slow-${rate}.wav`);
    execFileSync(tastmod, ['sound', 'fsk', '--slow', '--signals', `${a},${b}`, '--sample-rate', String(rate), '-o', file]);
    const bytes = fs.readFileSync(file);
    return Array.from({ length: (bytes.length - 44) / 2 }, (_, i) => bytes.readInt16LE(44 + 2 * i));
};

const { server, origin } = await servePage(pagePath);

const browser = await launchChromium(chromium, chromiumPath, ['--autoplay-policy=no-user-gesture-required']);
try {
    const context = await browser.newContext({ viewport: { width: 1400, height: 1100 } });
    const page = await context.newPage();
    page.on('pageerror', (e) => fail(`error in the page: ${e.message}`));
    // Every source that starts: its samples as the page handed them over, and its rate.
    await page.addInitScript(() => {
        window.played = [];
        const start = AudioBufferSourceNode.prototype.start;
        AudioBufferSourceNode.prototype.start = function (...args) {
            window.played.push({ rate: this.buffer.sampleRate, samples: Array.from(this.buffer.getChannelData(0)) });
            return start.apply(this, args);
        };
    });
    await page.goto(`${origin}/`);
    const played = () => page.evaluate(() => window.played.length);
    const pressed = () => page.getAttribute('#tools button.listen', 'aria-pressed');
    // The signal area (x 0..449, y 218..440) of the program's picture.
    const signalArea = () => page.evaluate(() =>
        Array.from(Module.canvas.getContext('2d').getImageData(0, 218, 450, 223).data).join());

    await page.waitForTimeout(1000);
    await page.click('#tools button.listen');
    check(await played() === 0, 'on the menu Hören plays nothing', 'on the menu Hören played a sound');

    const box = await page.locator('#tools button.listen').boundingBox();
    check(box && box.width >= 44 && box.height >= 44, `Hören is ${box && box.width} x ${box && box.height} px`,
          `Hören is only ${box && box.width} x ${box && box.height} px`);
    await page.click('#bar-toggle');
    const barBox = await page.locator('#keybar button.listen').boundingBox();
    check(barBox && barBox.width >= 44 && barBox.height >= 44, `the key bar's Hören is ${barBox && barBox.width} x ${barBox && barBox.height} px`,
          `the key bar's Hören is ${barBox ? `${barBox.width} x ${barBox.height} px` : 'missing'}`);
    await page.click('#bar-toggle');

    await page.keyboard.press('2');
    await page.waitForTimeout(1000);
    await page.keyboard.type(a + b, { delay: 150 });
    await page.waitForTimeout(4000);
    const before = await signalArea();

    // The second press comes while the sound still plays; its samples are compared afterwards
    // (fetching and comparing them may take longer than the sound lasts on a busy machine).
    await page.click('#tools button.listen');
    check(await pressed() === 'true', 'Hören is pressed while the sound plays');
    await page.click('#tools button.listen');
    check(await pressed() === 'false' && await played() === 1, 'a second press stops it',
          `after the second press: ${await played()} sounds, Hören pressed ${await pressed()}`);
    const first = await page.evaluate(() => window.played[0]);
    if (!first) {
        fail('Hören on the finished FSK page played nothing');
    } else {
        const want = expected(first.rate);
        const differing = want.filter((s, i) => first.samples[i] !== s / 32768).length;
        check(first.samples.length === want.length && differing === 0,
              `Hören plays the slow sound's ${want.length} samples at ${first.rate} a second, every one`,
              `Hören played ${first.samples.length} samples, ${differing} of the ${want.length} of the slow sound differ`);
    }

    await page.keyboard.press('Alt+t');
    await page.waitForTimeout(300);
    check(await played() === 2 && await pressed() === 'true', 'Alt+T plays the sound',
          `after Alt+T: ${await played()} sounds, Hören pressed ${await pressed()}`);
    await page.keyboard.press('Alt+t');
    check(await pressed() === 'false', 'a second Alt+T stops it');
    check(await signalArea() === before, 'the page is still there: no t reached the program',
          'after Alt+T the signal area changed');

    await page.click('#tools button.listen');
    await page.click('#mute');
    check(await pressed() === 'false', 'Ton aus stops the sound');
    await page.click('#tools button.listen');
    check(await played() === 3, 'with Ton aus Hören plays nothing', `with Ton aus: ${await played()} sounds`);
    await page.click('#mute');
    await context.close();
} catch (e) {
    fail(`the session broke off: ${e.stack || e}`);
} finally {
    await browser.close();
    server.close();
}
fs.rmSync(work, { recursive: true, force: true });
console.log(`web sound test: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
