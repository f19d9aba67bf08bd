// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a lesson, in Debian's Chromium driven by playwright-core: the colour scheme from
// the address and from the last visit, the saved picture, values in the address or the storage
// that the program refuses (ignored, one console warning, nothing new in the controls), and on a
// phone the key bar that follows the screen, the screen in words, every control reached with Tab
// and at least 44 px, and Neu starten after the end.
// Usage: node tests/web/web_lesson_test.mjs PAGE.html PATH_TO_TASTMOD
// Exit status: 0 passed, 1 failed, 77 skipped (no page or no playwright-core: run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { browserSetup, differing, launchChromium, sameScreen, servePage } from './browser_setup.mjs';

const { pagePath, tastmod, chromium, chromiumPath } = await browserSetup('web_lesson_test.mjs');

let passed = 0, failed = 0;
const pass = (what) => { passed++; console.log(`PASS: ${what}`); };
const fail = (what) => { failed++; console.log(`FAIL: ${what}`); };
const check = (ok, what, otherwise) => (ok ? pass(what) : fail(`${what}: ${otherwise}`));

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tastmod-web-lesson-'));
// The headless program's screen after `keys`, as base64 PNG.
function headless(keys, name) {
    const file = path.join(work, `${name}.png`);
    execFileSync(tastmod, ['--headless', '--keys', keys, '--screenshot', file]);
    return fs.readFileSync(file).toString('base64');
}
const menuIn = { print: headless('wait:1 f wait:1 s wait:1', 'print'), white: headless('wait:1', 'white') };

// A PNG file's chunks (consecutive IDATs as one), and its pixels' colour numbers (indexed, 4
// bits, each row unfiltered or filtered Up, as the program writes them).
function readPng(bytes) {
    const chunks = [], idat = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at), type = bytes.toString('latin1', at + 4, at + 8);
        const data = bytes.subarray(at + 8, at + 8 + length);
        if (type === 'IDAT')
            idat.push(data);
        if (type !== 'IDAT' || chunks.at(-1)?.type !== 'IDAT')
            chunks.push({ type, data: type === 'IDAT' ? '' : data.toString('hex') });
        at += 12 + length;
    }
    const width = bytes.readUInt32BE(16), height = bytes.readUInt32BE(20);
    const rows = inflateSync(Buffer.concat(idat)), rowBytes = 1 + Math.ceil(width / 2);
    const pixels = new Uint8Array(width * height);
    let above = new Uint8Array(rowBytes - 1), known = true;
    for (let y = 0; y < height; ++y) {
        const filter = rows[y * rowBytes], row = rows.slice(y * rowBytes + 1, (y + 1) * rowBytes);
        known &&= filter === 0 || filter === 2;
        if (filter === 2)
            row.forEach((b, i) => { row[i] = (b + above[i]) & 255; });
        for (let x = 0; x < width; ++x)
            pixels[y * width + x] = x & 1 ? row[x >> 1] & 15 : row[x >> 1] >> 4;
        above = row;
    }
    return { chunks, width, height, pixels, known, unfiltered: [...Array(height).keys()].every((y) => rows[y * rowBytes] === 0) };
}


const { server, origin } = await servePage(pagePath);

const browser = await launchChromium(chromium, chromiumPath);

// A page opened at `query` (with `stored` settings, if any) once the program runs, and the
// warnings of its console.
async function open(context, query, stored) {
    const page = await context.newPage();
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    page.on('pageerror', (e) => fail(`${query}: error in the page: ${e.message}`));
    if (stored !== undefined)
        await page.addInitScript((s) => {
            if (!sessionStorage.getItem('seeded')) {
                localStorage.setItem('tastmod.settings', s);
                sessionStorage.setItem('seeded', '1');
            }
        }, stored);
    await page.goto(`${origin}/${query}`);
    await page.waitForSelector('#pace:enabled');
    await page.waitForTimeout(1000);
    return { page, warnings };
}
const paceShown = (page) => page.evaluate(() => {
    const select = document.getElementById('pace');
    return { value: select.value, options: [...select.options].map((o) => o.textContent) };
});
const storedSettings = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('tastmod.settings') || '{}'));
const namedOptions = 'sofort schnell Unterricht langsam';
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

try {
    // The scheme from the address: the start equals choosing it in the colour menu; not remembered.
    {
        const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
        const { page, warnings } = await open(context, '?scheme=print');
        const off = await differing(page, menuIn.print);
        check(sameScreen(off) && warnings.length === 0, '?scheme=print starts in the printing colours, as the colour menu gives them',
              `${off} pixels differ, warnings ${JSON.stringify(warnings)}`);
        const kept = await storedSettings(page);
        check(kept.scheme === undefined, 'a scheme from the address applies to that visit only', JSON.stringify(kept));
        await context.close();
    }
    // A scheme chosen in the colour menu is the next visit's; a pace chosen in the control too.
    {
        const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
        const first = await open(context, '');
        await first.page.keyboard.press('f');
        await first.page.waitForTimeout(700);
        await first.page.keyboard.press('s');
        await first.page.waitForTimeout(700);
        await first.page.selectOption('#pace', 'slow');
        const again = await open(context, '');
        const off = await differing(again.page, menuIn.print);
        const pace = await paceShown(again.page);
        check(sameScreen(off) && pace.value === 'slow', 'the scheme of the colour menu and the pace of the control are remembered',
              `${off} pixels differ from the printing colours, the pace is ${pace.value}`);
        await context.close();
    }
    // Bild speichern and Alt+S download the screen as figure writes it: 4x, its pHYs, its chunks.
    {
        const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, acceptDownloads: true });
        const { page } = await open(context, '?scheme=print');
        await page.keyboard.press('2');
        await page.waitForTimeout(1000);
        await page.keyboard.type('0110100110010110', { delay: 300 });
        await page.waitForTimeout(3000);
        await page.keyboard.press('F12');
        await page.waitForTimeout(1500);
        const figureFile = path.join(work, 'figure.png');
        execFileSync(tastmod, ['figure', 'fsk', '--signals', '01101001,10010110', '--scheme', 'print', '--prepared',
                               '--scale', '4', '--start-time', '08:00:00', '-o', figureFile]);
        const want = readPng(fs.readFileSync(figureFile));
        for (const how of ['button', 'Alt+S']) {
            const download = page.waitForEvent('download', { timeout: 10000 });
            if (how === 'button')
                await page.click('#save');
            else
                await page.keyboard.press('Alt+s');
            const file = await download;
            const got = readPng(fs.readFileSync(await file.path()));
            let off = 0;
            for (let i = 0; i < want.pixels.length; ++i)
                off += got.pixels[i] === want.pixels[i] ? 0 : 1;
            const problems = [];
            if (!/^tastmod-\d{8}-\d{6}\.png$/.test(file.suggestedFilename()))
                problems.push(`named ${file.suggestedFilename()}`);
            if (JSON.stringify(got.chunks) !== JSON.stringify(want.chunks))
                problems.push(`chunks ${JSON.stringify(got.chunks).slice(0, 300)} instead of ${JSON.stringify(want.chunks).slice(0, 300)}`);
            if (got.width !== 2560 || got.height !== 1920 || !got.unfiltered || !want.known)
                problems.push(`${got.width} x ${got.height}, unfiltered ${got.unfiltered}, figure's filters known ${want.known}`);
            if (off > 0)
                problems.push(`${off} pixels differ from figure's`);
            check(problems.length === 0, `${how} downloads the FSK page prepared by F12 as figure writes it`,
                  problems.join('; '));
        }
        await context.close();
    }
    // On a phone: the key bar follows the screen, the canvas's label and the live region say what
    // it shows, once a change.
    {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        page.on('pageerror', (e) => fail(`phone: error in the page: ${e.message}`));
        await page.addInitScript(() => {
            window.tastmodTestSaid = [];
            document.addEventListener('DOMContentLoaded', () => {
                const region = document.getElementById('announce');
                window.tastmodTestSaid.push(region.textContent);
                new MutationObserver(() => window.tastmodTestSaid.push(region.textContent))
                    .observe(region, { subtree: true, childList: true, characterData: true });
            });
        });
        await page.goto(`${origin}/`);
        await page.waitForSelector('#pace:enabled');
        await page.waitForTimeout(2000);
        const bar = () => page.evaluate(() => ({
            first: [...document.querySelectorAll('#keybar button')].slice(0, 2).map((b) => b.textContent),
            label: document.getElementById('screen').getAttribute('aria-label'),
            role: document.getElementById('screen').getAttribute('role'),
        }));
        const menu = await bar();
        check(menu.first.join() === '1ASK,2FSK' && menu.label.startsWith('Menü') && menu.role === 'img',
              'phone, menu: the menu\'s keys come first, the canvas is an image labelled "Menü …"', JSON.stringify(menu));
        await page.locator('#keybar button[data-key="2"]').tap();
        await page.waitForTimeout(1000);
        const asked = await bar();
        check(asked.first.join() === '0Bit 0,1Bit 1' && asked.label === 'FSK-Seite: Bit 1 von PCM-Signal A wird abgefragt',
              'phone, bits asked: "0 Bit 0" and "1 Bit 1" come first, the label names the bit asked', JSON.stringify(asked));
        const bits = '0110100110010110';
        for (const bit of bits) {
            await page.locator(`#keybar button[data-key="${bit}"]`).tap();
            await page.waitForTimeout(300);
        }
        await page.waitForTimeout(3000);
        const done = await bar();
        check(done.first.join() === '↑Neue Signale,F12Drucken' &&
              done.label === 'FSK-Seite: PCM-Signal A 01101001, PCM-Signal B 10010110, Oszillogramme fertig',
              'phone, finished page: "↑ Neue Signale" and "F12 Drucken" come first, the label names the page and its bits',
              JSON.stringify(done));
        // Before the program's first word the region is empty.
        const said = await page.evaluate(() => window.tastmodTestSaid.filter((t, i, all) => t && (i === 0 || t !== all[i - 1])));
        const want = ['Menü', ...[...'AB'].flatMap((signal) => [1, 2, 3, 4, 5, 6, 7, 8].map((n) => `Bit ${n} von PCM-Signal ${signal}`)),
                      'Oszillogramme fertig'];
        const raw = await page.evaluate(() => window.tastmodTestSaid.filter(Boolean).length);
        check(said.length === want.length && said.every((t, i) => t.includes(want[i])) && raw === said.length,
              'phone: the live region says each state once, nothing on a blink', `${raw} changes: ${JSON.stringify(said)}`);
        // Every control at least 44 x 44 CSS pixels; Tab reaches each, with a visible focus.
        const controls = await page.evaluate(() => [...document.querySelectorAll('#side button, #side select')]
            .filter((e) => e.offsetParent !== null).map((e) => {
                const r = e.getBoundingClientRect();
                return { id: e.id || e.dataset.key, w: r.width, h: r.height };
            }));
        const small = controls.filter((c) => c.w < 44 || c.h < 44);
        check(controls.length >= 19 && small.length === 0, `phone: all ${controls.length} controls are at least 44 x 44 px`,
              JSON.stringify(small));
        const reached = new Set(), unfocused = [];
        for (let i = 0; i < controls.length; ++i) {
            await page.keyboard.press('Tab');
            const got = await page.evaluate(() => {
                const e = document.activeElement, style = getComputedStyle(e);
                return { id: e.id || e.dataset?.key, outline: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
            });
            reached.add(got.id);
            if (!got.outline)
                unfocused.push(got.id);
        }
        const missed = controls.filter((c) => !reached.has(c.id)).map((c) => c.id);
        check(missed.length === 0 && unfocused.length === 0, 'phone: Tab reaches every control, each with a visible focus',
              `missed ${JSON.stringify(missed)}, no visible focus on ${JSON.stringify(unfocused)}, reached ${JSON.stringify([...reached])}`);
        // The end: one Neu starten button instead of the bar, and it starts the program again.
        await page.evaluate(() => document.activeElement.blur());
        await page.keyboard.press('Enter');
        await page.waitForTimeout(1500);
        await page.keyboard.press('Enter');
        await page.waitForTimeout(1000);
        await page.keyboard.press('j');
        await page.waitForSelector('#restart:visible', { timeout: 10000 }).catch(() => null);
        const ended = await page.evaluate(() => ({
            restart: !document.getElementById('restart').hidden, bar: document.getElementById('keybar').offsetParent !== null,
            label: document.getElementById('screen').getAttribute('aria-label'),
        }));
        check(ended.restart && !ended.bar && ended.label === 'Tastmod ist beendet',
              'phone, after the end: one Neu starten button replaces the bar', JSON.stringify(ended));
        if (ended.restart) {
            await page.locator('#restart').tap();
            await page.waitForSelector('#pace:enabled');
            await page.waitForTimeout(1500);
            const again = await bar();
            check(again.label.startsWith('Menü'), 'phone: Neu starten starts the program again', JSON.stringify(again));
        }
        await context.close();
    }
    // Values the program refuses: one warning each, the default, no new option.
    const refused = [
        ['?pace=%3Cscript%3Ealert(1)%3C/script%3E'], ['?pace=0'], ['?pace=00000000000000000000'],
        ['?pace=class%00x'], ['?pace=slow%C3%A9'], ['?pace=' + 'x'.repeat(200)],
        ['', '{"pace":"{\\"x\\":1}"}'], ['', '{"pace":"class x"}'],
    ];
    for (const [query, stored] of refused) {
        const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
        const { page, warnings } = await open(context, query, stored);
        const pace = await paceShown(page);
        const what = query || `stored ${stored}`;
        check(warnings.length === 1 && pace.value === 'instant' && pace.options.join(' ') === namedOptions,
              `${what.slice(0, 60)}: ignored with one warning, the control shows "sofort"`,
              `warnings ${JSON.stringify(warnings)}, control ${JSON.stringify(pace)}`);
        await context.close();
    }
    {
        const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
        const { page, warnings } = await open(context, '?scheme=bogus%3Cb%3E');
        const off = await differing(page, menuIn.white);
        check(sameScreen(off) && warnings.length === 1, '?scheme=bogus: ignored with one warning, the first scheme',
              `${off} pixels differ, warnings ${JSON.stringify(warnings)}`);
        await context.close();
    }
    // A number of steps the program takes is shown with the program's label.
    {
        const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
        const { page, warnings } = await open(context, '?pace=250');
        const pace = await paceShown(page);
        check(warnings.length === 0 && pace.value === '250' && pace.options.at(-1) === '250 Schritte/s',
              '?pace=250 is taken and shown as "250 Schritte/s"', `${JSON.stringify(pace)}, warnings ${warnings}`);
        await context.close();
    }
} catch (e) {
    fail(`the session broke off: ${e.stack || e}`);
} finally {
    await browser.close();
    server.close();
}
if (failed === 0)
    fs.rmSync(work, { recursive: true, force: true });
console.log(`web lesson test: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
