// The browser version end to end in Debian's Chromium, driven by playwright-core. A session types
// key scripts into the page with the script's waits in real time; after each step the canvas
// must equal, pixel for pixel, one of the headless program's screenshots of the same keys (taken
// every 0.1 s over a second, so any phase of a blinking mark matches). The page is served from
// 127.0.0.1 once and opened from file:// once. Also checked: the screen's whole-factor scaling as
// the window changes; the keys the program uses are kept from the browser while it runs and no
// longer after it ended; the tones are those of the headless tone log; "j" at the exit question
// leaves the closing screen.
// New pages get their checks by adding their key scripts to the sessions below.
//
// Usage: node tests/web/web_test.mjs PAGE.html PATH_TO_TASTMOD
// Exit status: 0 passed, 1 failed, 77 skipped (no page or no playwright-core: run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createServer } from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const typed = '01101001 wait:3 10010110 wait:3';
const bits = `1 wait:1 ${typed}`;
const served = [
    { name: 'menu', keys: '' },
    { name: 'general notes (F1)', keys: 'F1 wait:2' },
    { name: 'menu after the notes', keys: 'x wait:2' },
    { name: 'printing notes (F2)', keys: 'F2 wait:2' },
    { name: 'menu after the printing notes', keys: 'x wait:2' },
    { name: 'colour menu', keys: 'f wait:1' },
    { name: 'menu in black on white', keys: 's wait:1' },
    { name: 'ASK page with sixteen bits typed', keys: bits },
    { name: 'ASK page prepared for printing (F12)', keys: 'F12 wait:1' },
    // The new signals come from the clock: the headless run is given the browser's clock tick.
    { name: 'ASK page with new signals (cursor up)', keys: 'Up wait:3', clock: true },
    { name: 'menu after the page', keys: 'Enter wait:1' },
    { name: 'FSK page with sixteen bits typed', keys: `2 wait:1 ${typed}` },
    { name: 'FSK page with new signals (cursor up)', keys: 'Up wait:3', clock: true },
    { name: 'menu after the FSK page', keys: 'Enter wait:1' },
    { name: 'QPSK page with sixteen bits typed', keys: `3 wait:1 ${typed}` },
    { name: 'QPSK page with new signals (cursor up)', keys: 'Up wait:3', clock: true },
    { name: 'menu after the QPSK page', keys: 'Enter wait:1' },
    { name: 'exit question', keys: 'Enter wait:1' },
    { name: 'menu after "n"', keys: 'n wait:1' },
    { name: 'exit question again', keys: 'Enter wait:1' },
    { name: 'closing screen after "j"', keys: 'j wait:2', closing: true },
];
const fromFile = [
    { name: 'menu', keys: '' },
    { name: 'ASK page with sixteen bits typed', keys: bits },
];

const ticksPerSecond = 18.2065;
const keyNames = {
    Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', PgUp: 'PageUp',
    PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete', Esc: 'Escape', Space: 'Space', Tab: 'Tab',
    Backspace: 'Backspace', Enter: 'Enter', Home: 'Home', End: 'End',
};
for (let n = 1; n <= 12; ++n)
    keyNames[`F${n}`] = `F${n}`;

const [pagePath, tastmod] = process.argv.slice(2);
if (!pagePath || !tastmod) {
    console.error('usage: node web_test.mjs PAGE.html PATH_TO_TASTMOD');
    process.exit(2);
}
let chromium;
try {
    ({ chromium } = await import('playwright-core'));
} catch {
    console.log('SKIP: playwright-core is not installed (./web.sh test installs it)');
    process.exit(77);
}
if (!fs.existsSync(pagePath)) {
    console.log(`SKIP: no page at ${pagePath} (./web.sh builds it)`);
    process.exit(77);
}
const chromiumPath = process.env.TASTMOD_CHROMIUM ||
    (process.env.PATH || '').split(path.delimiter).map((d) => path.join(d, 'chromium')).find((f) => fs.existsSync(f));
if (!chromiumPath) {
    console.log('FAIL: no chromium on PATH (Debian package chromium; or set TASTMOD_CHROMIUM)');
    process.exit(1);
}

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tastmod-web-test-'));
let passed = 0, failed = 0;
const pass = (what) => { passed++; console.log(`PASS: ${what}`); };
const fail = (what) => { failed++; console.log(`FAIL: ${what}`); };

const tokens = (keys) => keys.split(/\s+/).filter(Boolean);
const scriptSeconds = (list) => list.reduce((t, k) => t + (k.startsWith('wait:') ? Number(k.slice(5)) : 0), 0);
const clockText = (s) => [3600, 60, 1].map((u) => String(Math.floor(s / u) % (u === 3600 ? 24 : 60)).padStart(2, '0')).join(':');

// The headless program's screens after `keys`, one PNG (base64) per distinct picture of the second
// that follows; and its tone log.
function headless(keys, startOfDay, dir) {
    fs.rmSync(dir, { recursive: true, force: true });
    fs.mkdirSync(dir, { recursive: true });
    const shots = [];
    for (let i = 0; i < 10; ++i)
        shots.push(i === 0 ? 'wait:0.05' : 'wait:0.1', `shot:${path.join(dir, `${i}.png`)}`);
    const toneLog = path.join(dir, 'tones.txt');
    execFileSync(tastmod, ['--headless', '--start-time', clockText(startOfDay), '--keys', [...keys, ...shots].join(' '),
                           '--tone-log', toneLog]);
    const pictures = new Set();
    for (let i = 0; i < 10; ++i)
        if (fs.existsSync(path.join(dir, `${i}.png`)))
            pictures.add(fs.readFileSync(path.join(dir, `${i}.png`)).toString('base64'));
    return { pictures: [...pictures], tones: fs.readFileSync(toneLog, 'utf8') };
}

// How many pixels of the canvas differ from the closest of the pictures.
function canvasDifference(page, pictures) {
    return page.evaluate(async (pictures) => {
        const decoded = (window.tastmodTestPictures ??= new Map());
        const have = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
        let best = { pixels: Infinity, index: -1 };
        for (const [index, png] of pictures.entries()) {
            if (!decoded.has(png)) {
                const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
                const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                                      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
                const canvas = new OffscreenCanvas(640, 480);
                canvas.getContext('2d').drawImage(image, 0, 0);
                decoded.set(png, canvas.getContext('2d').getImageData(0, 0, 640, 480).data);
            }
            const want = decoded.get(png);
            let pixels = 0;
            for (let p = 0; p < want.length; p += 4)
                pixels += want[p] !== have[p] || want[p + 1] !== have[p + 1] || want[p + 2] !== have[p + 2] ? 1 : 0;
            if (pixels < best.pixels)
                best = { pixels, index };
        }
        return best;
    }, pictures);
}

// Waits up to 8 s for the canvas to equal one of the pictures; on failure keeps both.
async function expectCanvas(page, pictures, what, label) {
    const deadline = Date.now() + 8000;
    let best;
    for (;;) {
        best = await canvasDifference(page, pictures);
        if (best.pixels === 0) {
            pass(`${what}: the canvas equals the headless screenshot`);
            return best;
        }
        if (Date.now() > deadline)
            break;
        await page.waitForTimeout(100);
    }
    const shown = path.join(work, `${label}-canvas.png`), wanted = path.join(work, `${label}-headless.png`);
    const canvas = await page.evaluate(() => Module.canvas.toDataURL('image/png'));
    fs.writeFileSync(shown, Buffer.from(canvas.split(',')[1], 'base64'));
    if (best.index >= 0)
        fs.writeFileSync(wanted, Buffer.from(pictures[best.index], 'base64'));
    fail(`${what}: ${best.pixels} pixels differ from the closest headless screenshot (${shown}, ${wanted})`);
    return best;
}

async function type(page, keys) {
    for (const token of keys) {
        if (token.startsWith('wait:'))
            await page.waitForTimeout(Number(token.slice(5)) * 1000);
        else if (keyNames[token])
            await page.keyboard.press(keyNames[token]);
        else
            await page.keyboard.type(token);
    }
}

const secondsSinceMidnight = (page) => page.evaluate(() => {
    const d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
});

async function runSession(browser, url, steps, label, { scaling = false } = {}) {
    const page = await browser.newPage({ viewport: { width: 1400, height: 1100 } });
    page.on('pageerror', (e) => fail(`${label}: error in the page: ${e.message}`));
    // What the page did with each key, and every tone it started.
    await page.addInitScript(() => {
        window.tastmodTestKeys = [];
        window.addEventListener('keydown', (e) => window.tastmodTestKeys.push([e.key, e.defaultPrevented]));
        window.tastmodTestTones = [];
        const { start, stop } = OscillatorNode.prototype;
        OscillatorNode.prototype.start = function (at) {
            this.tastmodTone = { hz: this.frequency.value, start: at, seconds: 0 };
            window.tastmodTestTones.push(this.tastmodTone);
            return start.apply(this, arguments);
        };
        OscillatorNode.prototype.stop = function (at) {
            if (this.tastmodTone)
                this.tastmodTone.seconds = at - this.tastmodTone.start;
            return stop.apply(this, arguments);
        };
    });
    await page.goto(url);
    if (scaling)
        await checkScaling(page, label);
    // The headless clock starts a little before the page's, so the headless run can always wait
    // until the tick at which the browser took its random seed.
    const startOfDay = (Math.floor(await secondsSinceMidnight(page)) - 2 + 86400) % 86400;
    let script = [];
    let tones = '';
    for (const [n, step] of steps.entries()) {
        const what = `${label}: ${step.name}`;
        const keys = tokens(step.keys);
        const tick = step.clock ? Math.floor((await secondsSinceMidnight(page)) * ticksPerSecond) : 0;
        await type(page, keys);
        if (step.closing) {
            const all = [...script, ...keys];
            tones = headless(all, startOfDay, path.join(work, `${label}-${n}`)).tones;
            await checkClosing(page, what);
            break;
        }
        // A key comes at some phase of the program's blinking, which may freeze a prompt either way:
        // the headless run types it 0 to 0.9 s later too. The new signals come from the clock: the
        // seed is read when the key is handled, within a few ticks of the moment it was typed.
        const delays = step.clock
            ? [0, 1, 2, 3, 4].map((extra) => ((((tick + extra + 0.5) / ticksPerSecond - startOfDay) % 86400) + 86400) % 86400
                                       - scriptSeconds(script))
            : [0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9];
        const candidates = delays.map((delay, i) => {
            const keysThen = [...script, ...(delay > 0 ? [`wait:${delay.toFixed(4)}`] : []), ...keys];
            return { keysThen, ref: headless(keysThen, startOfDay, path.join(work, `${label}-${n}-${i}`)) };
        });
        const pictures = [...new Set(candidates.flatMap((c) => c.ref.pictures))];
        const best = await expectCanvas(page, pictures, what, `${label}-${n}`);
        script = (candidates.find((c) => c.ref.pictures.includes(pictures[best.index])) ?? candidates[0]).keysThen;
    }
    if (tones)
        await checkTones(page, tones, label);
    await checkKeysKept(page, label, steps.some((s) => s.closing));
    await page.close();
}

// The screen is shown at the largest whole factor that fits beside the page's two text lines, and
// fits again when the window changes.
async function checkScaling(page, label) {
    const sizes = [[1400, 1100, 2], [2100, 1600, 3], [700, 560, 1], [1400, 1100, 2]];
    const wrong = [];
    for (const [width, height, factor] of sizes) {
        await page.setViewportSize({ width, height });
        await page.waitForTimeout(100);
        const shown = await page.evaluate(() => [Module.canvas.clientWidth, Module.canvas.clientHeight]);
        if (shown[0] !== 640 * factor || shown[1] !== 480 * factor)
            wrong.push(`${width} x ${height}: ${shown.join(' x ')}, not ${640 * factor} x ${480 * factor}`);
    }
    wrong.length ? fail(`${label}: screen size in the window: ${wrong.join('; ')}`)
                 : pass(`${label}: the screen fits the window at the largest whole factor, also after a resize`);
}

async function checkClosing(page, what) {
    try {
        await page.waitForFunction(() => document.getElementById('keys').textContent.includes('beendet'), null,
                                   { timeout: 8000 });
    } catch {
        return fail(`${what}: the page does not say that the program has ended`);
    }
    // Two lines of text on black, text rows 13 and 16 (y 192..207 and 240..255), nothing else.
    const { outside, inside } = await page.evaluate(() => {
        const d = Module.canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
        let outside = 0, inside = 0;
        for (let y = 0; y < 480; ++y)
            for (let x = 0; x < 640; ++x) {
                const p = (y * 640 + x) * 4, lit = d[p] + d[p + 1] + d[p + 2] > 0;
                const text = (y >= 192 && y < 208) || (y >= 240 && y < 256);
                if (lit)
                    text ? inside++ : outside++;
            }
        return { outside, inside };
    });
    if (outside === 0 && inside > 200)
        pass(`${what}: the closing screen shows two lines of text, and the page says the program ended`);
    else
        fail(`${what}: closing screen has ${inside} lit pixels in its text rows and ${outside} elsewhere`);
}

async function checkTones(page, toneLog, label) {
    const want = toneLog.trim().split('\n').map((l) => l.split(' ').map(Number))
        .filter(([, hz]) => hz >= 20 && hz <= 20000).map(([start, hz, ticks]) => ({ start, hz, ticks }));
    const got = await page.evaluate(() => window.tastmodTestTones);
    const problems = [];
    if (got.length !== want.length)
        problems.push(`${got.length} tones played, the headless log has ${want.length}`);
    for (let i = 0; i < Math.min(got.length, want.length); ++i) {
        const ticks = got[i].seconds * ticksPerSecond;
        if (got[i].hz !== want[i].hz || Math.abs(ticks - want[i].ticks) > 0.01)
            problems.push(`tone ${i}: ${got[i].hz} Hz for ${ticks.toFixed(2)} ticks, headless ${want[i].hz} Hz for ${want[i].ticks}`);
        // Within a tune, where each tone starts as the one before ends, the spacing is the program's.
        const gap = i > 0 ? want[i].start - want[i - 1].start : Infinity;
        if (Math.abs(gap - want[i - 1]?.ticks / ticksPerSecond) < 0.002 && Math.abs(got[i].start - got[i - 1].start - gap) > 0.002)
            problems.push(`tone ${i} starts ${(got[i].start - got[i - 1].start).toFixed(3)} s after the one before, headless ${gap.toFixed(3)} s`);
    }
    if (want.length === 0)
        problems.push('the session played no tune');
    problems.length ? fail(`${label}: tones: ${problems.join('; ')}`)
                    : pass(`${label}: the ${want.length} tones are the headless program's (Hz, length, spacing)`);
}

// Every key typed while the program ran was kept from the browser; once it ended, F1 is the
// browser's again.
async function checkKeysKept(page, label, ended) {
    const during = await page.evaluate(() => window.tastmodTestKeys);
    const notKept = during.filter(([, kept]) => !kept).map(([key]) => key);
    notKept.length ? fail(`${label}: keys that reached the browser as well: ${notKept.join(' ')}`)
                   : pass(`${label}: all ${during.length} keys typed went to the program only`);
    if (!ended)
        return;
    await page.keyboard.press('F1');
    const [key, kept] = (await page.evaluate(() => window.tastmodTestKeys)).at(-1);
    key === 'F1' && !kept ? pass(`${label}: after the end F1 is the browser's again`)
                          : fail(`${label}: after the end ${key} was still kept from the browser`);
}

const html = fs.readFileSync(pagePath);
const server = createServer((request, response) => {
    response.writeHead(request.url === '/' ? 200 : 404, { 'content-type': 'text/html; charset=utf-8' });
    response.end(request.url === '/' ? html : '');
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));

const browser = await chromium.launch({
    executablePath: chromiumPath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
});
try {
    await runSession(browser, `http://127.0.0.1:${server.address().port}/`, served, 'served');
    await runSession(browser, pathToFileURL(path.resolve(pagePath)).href, fromFile, 'file', { scaling: true });
} catch (e) {
    fail(`the session broke off: ${e.stack || e}`);
} finally {
    await browser.close();
    server.close();
}
if (failed === 0)
    fs.rmSync(work, { recursive: true, force: true });
console.log(`web test: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
