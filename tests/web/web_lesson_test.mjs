// SPDX-License-Identifier: GPL-3.0-or-later
// The page in a lesson, in Debian's Chromium driven by playwright-core: the colour scheme from
// the address and from the last visit, values in the address or the storage that the program
// refuses (ignored, one console warning, nothing new in the controls).
// Usage: node tests/web/web_lesson_test.mjs PAGE.html PATH_TO_TASTMOD
// Exit status: 0 passed, 1 failed, 77 skipped (no page or no playwright-core: run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createServer } from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { inflateSync } from 'node:zlib';
import { browserSetup } from './browser_setup.mjs';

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
// bits, unfiltered, as the program writes them).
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
    for (let y = 0; y < height; ++y)
        for (let x = 0; x < width; ++x) {
            const b = rows[y * rowBytes + 1 + (x >> 1)];
            pixels[y * width + x] = x & 1 ? b & 15 : b >> 4;
        }
    return { chunks, width, height, pixels, filters: [...Array(height).keys()].every((y) => rows[y * rowBytes] === 0) };
}

// How many of the page's screen pixels differ from a headless PNG's.
const differing = (page, png) => page.evaluate(async (png) => {
    const have = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(640, 480);
    canvas.getContext('2d').drawImage(image, 0, 0);
    const want = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
    let count = 0;
    for (let i = 0; i < want.length; i += 4)
        count += have[i] === want[i] && have[i + 1] === want[i + 1] && have[i + 2] === want[i + 2] ? 0 : 1;
    return count;
}, png);
// The menu's prompt blinks and its clock runs: a screen is the same when all but those agree.
const sameScreen = (count) => count < 640 * 480 / 100;

const html = fs.readFileSync(pagePath);
const server = createServer((request, response) => {
    const known = request.url === '/' || request.url.startsWith('/?');
    response.writeHead(known ? 200 : 404, { 'content-type': 'text/html; charset=utf-8' });
    response.end(known ? html : '');
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
});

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
            if (got.width !== 2560 || got.height !== 1920 || !got.filters)
                problems.push(`${got.width} x ${got.height}, filtered rows`);
            if (off > 0)
                problems.push(`${off} pixels differ from figure's`);
            check(problems.length === 0, `${how} downloads the FSK page prepared by F12 as figure writes it`,
                  problems.join('; '));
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
