// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version end to end in Debian's Chromium, driven by playwright-core. A session types
// key scripts into the page with the script's waits in real time; after each step the program's
// 640 x 480 canvas must equal, pixel for pixel, one of the headless program's screenshots of the
// same keys (taken every 0.1 s over a second, so any phase of a blinking mark matches). The page is
// served from 127.0.0.1 once and opened from file:// once. Also checked: the keys the program uses
// are kept from the browser while it runs and no longer after it ended; the tones are those of the
// headless tone log; "j" at the exit question leaves the closing screen; no console errors and no
// request but the page itself (the favicon is the built icon, inside the page).
// What is shown: at 1366 x 768, 600 x 400 and on a phone (390 x 844, touch, 3 device pixels to a
// CSS pixel) the visible canvas is the largest 4:3 fit of the room beside the key bar, in device
// pixels, and read back at the centre of every screen pixel it shows the headless screen (sharp
// scaling may blend a pixel's edge, never its middle); the first picture is the whole screen put
// into the visible canvas as it is, shown where the sharp picture then follows. On the phone a
// whole run is tapped on the on-screen keys and gives the headless screens of the same keys; a key
// held down repeats; a tap on the picture does nothing. The mute button survives a reload and
// silences the tunes.
// New pages get their checks by adding their key scripts to the sessions below.
//
// Each case is its own browser and can run beside the others (ctest runs them as web.chromium.CASE):
//   file, phone, touch, mute, slow-start, and the served sessions notes, ask, fsk, qpsk.
// Usage: node tests/web/web_test.mjs PAGE.html PATH_TO_TASTMOD [CASE]   (no CASE: every case)
// Exit status: 0 passed, 1 failed, 2 unknown case, 77 skipped (no page or no playwright-core:
// run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { browserSetup, launchChromium, servePage } from './browser_setup.mjs';

const typed = '01101001 wait:3 10010110 wait:3';
const bits = `1 wait:1 ${typed}`;
// The page served from 127.0.0.1, in sessions that run side by side: each starts at the menu.
const menu = { name: 'menu', keys: '' };
const blackOnWhite = [
    { name: 'colour menu', keys: 'f wait:1' },
    { name: 'menu in black on white', keys: 's wait:1' },
];
const servedSessions = {
    notes: [
        menu,
        { name: 'general notes (F1)', keys: 'F1 wait:2' },
        { name: 'menu after the notes', keys: 'x wait:2' },
        { name: 'printing notes (F2)', keys: 'F2 wait:2' },
        { name: 'menu after the printing notes', keys: 'x wait:2' },
        ...blackOnWhite,
    ],
    ask: [
        menu,
        ...blackOnWhite,
        { name: 'ASK page with sixteen bits typed', keys: bits },
        { name: 'ASK page prepared for printing (F12)', keys: 'F12 wait:1' },
        // The new signals come from the clock: the headless run is given the browser's clock tick.
        { name: 'ASK page with new signals (cursor up)', keys: 'Up wait:3', clock: true },
        { name: 'menu after the page', keys: 'Enter wait:1' },
    ],
    fsk: [
        menu,
        ...blackOnWhite,
        { name: 'FSK page with sixteen bits typed', keys: `2 wait:1 ${typed}` },
        { name: 'FSK page with new signals (cursor up)', keys: 'Up wait:3', clock: true },
        { name: 'menu after the FSK page', keys: 'Enter wait:1' },
    ],
    qpsk: [
        menu,
        { name: 'QPSK page with sixteen bits typed', keys: `3 wait:1 ${typed}` },
        { name: 'QPSK page with new signals (cursor up)', keys: 'Up wait:3', clock: true },
        { name: 'menu after the QPSK page', keys: 'Enter wait:1' },
        { name: 'exit question', keys: 'Enter wait:1' },
        { name: 'menu after "n"', keys: 'n wait:1' },
        { name: 'exit question again', keys: 'Enter wait:1' },
        { name: 'closing screen after "j"', keys: 'j wait:2', closing: true },
    ],
};
const fromFile = [
    { name: 'menu', keys: '' },
    { name: 'ASK page with sixteen bits typed', keys: bits },
];
// Tapped on the key bar: menu, 2, sixteen bits, cursor up, F12, Enter, f, s, Enter, j.
const tapped = [
    { name: 'menu', keys: '' },
    { name: 'FSK page with sixteen bits tapped', keys: `2 wait:1 ${typed}` },
    { name: 'FSK page with new signals (tapped cursor up)', keys: 'Up wait:3', clock: true },
    { name: 'FSK page prepared for printing (tapped F12)', keys: 'F12 wait:1' },
    { name: 'menu after the page (tapped Enter)', keys: 'Enter wait:1' },
    { name: 'colour menu (tapped f)', keys: 'f wait:1' },
    { name: 'menu in black on white (tapped s)', keys: 's wait:1' },
    { name: 'exit question (tapped Enter)', keys: 'Enter wait:1' },
    { name: 'closing screen (tapped j)', keys: 'j wait:2', closing: true },
];
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };

const ticksPerSecond = 18.2065;
const keyNames = {
    Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight', PgUp: 'PageUp',
    PgDn: 'PageDown', Ins: 'Insert', Del: 'Delete', Esc: 'Escape', Space: 'Space', Tab: 'Tab',
    Backspace: 'Backspace', Enter: 'Enter', Home: 'Home', End: 'End',
};
for (let n = 1; n <= 12; ++n)
    keyNames[`F${n}`] = `F${n}`;

const { pagePath, tastmod, chromium, chromiumPath } = await browserSetup('web_test.mjs');
// The menu keys of the program's pages, from its page registry (the build's page_list.json).
const pageKeys = JSON.parse(fs.readFileSync(path.join(path.dirname(tastmod), 'page_list.json'), 'utf-8')).map((p) => p.key);
const keyBarKeys = [...pageKeys, '0', 'Enter', 'F1', 'F12', 'F2', 'Up', 'c', 'f', 'j', 'listen', 'n', 's', 'w'].sort().join(' ');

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

// Types the keys, or taps them on the page's key bar (each character of a token a tap).
async function type(page, keys, tap) {
    const button = (name) => page.locator(`#keybar button[data-key="${name}"]`);
    for (const token of keys) {
        if (token.startsWith('wait:'))
            await page.waitForTimeout(Number(token.slice(5)) * 1000);
        else if (tap)
            for (const name of keyNames[token] ? [token] : [...token])
                await button(name).tap();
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

// Every session's page must load without an error, a failed request or a request but the page.
function watch(page, label, url) {
    page.on('pageerror', (e) => fail(`${label}: error in the page: ${e.message}`));
    page.on('console', (m) => m.type() === 'error' && fail(`${label}: console error: ${m.text()}`));
    page.on('requestfailed', (r) => fail(`${label}: request failed: ${r.url()}`));
    page.on('request', (r) => r.url() !== url && fail(`${label}: the page asked for ${r.url()}`));
}

async function runSession(browser, url, steps, label, { layouts = [], context = {}, tap = false } = {}) {
    const browserContext = await browser.newContext({ viewport: { width: 1400, height: 1100 }, ...context });
    const page = await browserContext.newPage();
    watch(page, label, url);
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
        // The first drawing onto the visible canvas, and where the frame that showed it had it.
        const first = (canvas, what) => {
            if (canvas.id !== 'screen' || window.tastmodTestFirst)
                return;
            const seen = window.tastmodTestFirst = { what, store: [canvas.width, canvas.height] };
            requestAnimationFrame(() => setTimeout(() => {
                const box = canvas.getBoundingClientRect();
                seen.box = [box.x, box.y, box.width, box.height];
                seen.shown = [canvas.width, canvas.height];
            }, 0));
        };
        const { putImageData, drawImage } = CanvasRenderingContext2D.prototype;
        CanvasRenderingContext2D.prototype.putImageData = function (image) {
            first(this.canvas, `${image.width} x ${image.height} pixels put`);
            return putImageData.apply(this, arguments);
        };
        CanvasRenderingContext2D.prototype.drawImage = function () {
            first(this.canvas, 'a drawing');
            return drawImage.apply(this, arguments);
        };
    });
    await page.goto(url);
    await checkPageBasics(page, label);
    await checkFirstPicture(page, label);
    // The headless clock starts a little before the page's, so the headless run can always wait
    // until the tick at which the browser took its random seed.
    const startOfDay = (Math.floor(await secondsSinceMidnight(page)) - 2 + 86400) % 86400;
    let script = [];
    let tones = '';
    for (const [n, step] of steps.entries()) {
        const what = `${label}: ${step.name}`;
        const keys = tokens(step.keys);
        const tick = step.clock ? Math.floor((await secondsSinceMidnight(page)) * ticksPerSecond) : 0;
        await type(page, keys, tap);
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
        if (n === 0)
            for (const size of layouts)
                await checkLayout(page, `${label}, ${size ? `${size.width} x ${size.height}` : 'as opened'}`, pictures, size);
        else if (tap)
            await checkShown(page, `${what}, as shown`, pictures);
    }
    if (tones)
        await checkTones(page, tones, label);
    await checkKeysKept(page, label, steps.some((s) => s.closing));
    await browserContext.close();
}

// The visible canvas (#screen) read back in device pixels: at the centre of every screen pixel it
// shows one of the pictures. Sharp scaling enlarges by k, the whole factor at or just above the
// fit, with nearest neighbour and draws that smoothed to the exact size, so a screen pixel is a crisp
// block whose edge blends over at most one device pixel; where the sampled device pixel's centre
// lies past the crisp part of its block, the neighbours may show by as much as the filter weights
// there allow, give or take 0.1 (Skia's filter weights are coarse) and two levels of rounding. At
// a whole factor every pixel is exact.
function shownDifference(page, pictures) {
    return page.evaluate(async (pictures) => {
        const view = document.getElementById('screen');
        const w = view.width, h = view.height;
        const out = view.getContext('2d').getImageData(0, 0, w, h).data;
        const k = Math.max(1, Math.ceil(w / 640), Math.ceil(h / 480));
        const exact = w === 640 * k && h === 480 * k;
        const crisp = (k - 1) / (2 * k);
        const weight = (o, s, size, screenSize) =>
            Math.min(1, Math.max(0, (Math.abs((o + 0.5) * screenSize / size - (s + 0.5)) - crisp) * k) + 0.1);
        let closest = null;
        for (const png of pictures) {
            const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
            const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                                  { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            const canvas = new OffscreenCanvas(640, 480);
            canvas.getContext('2d').drawImage(image, 0, 0);
            const src = canvas.getContext('2d').getImageData(0, 0, 640, 480).data;
            let problem = null;
            for (let sy = 0; sy < 480 && !problem; ++sy) {
                const oy = Math.floor((2 * sy + 1) * h / 960), wy = exact ? 0 : weight(oy, sy, h, 480);
                for (let sx = 0; sx < 640 && !problem; ++sx) {
                    const ox = Math.floor((2 * sx + 1) * w / 1280), wx = exact ? 0 : weight(ox, sx, w, 640);
                    const blend = 1 - (1 - wx) * (1 - wy);
                    const p = (sy * 640 + sx) * 4, q = (oy * w + ox) * 4;
                    for (let c = 0; c < 3; ++c) {
                        let spread = 0;
                        for (let ny = Math.max(0, sy - 1); ny <= Math.min(479, sy + 1); ++ny)
                            for (let nx = Math.max(0, sx - 1); nx <= Math.min(639, sx + 1); ++nx)
                                spread = Math.max(spread, Math.abs(src[(ny * 640 + nx) * 4 + c] - src[p + c]));
                        if (Math.abs(out[q + c] - src[p + c]) > (exact ? 0 : blend * spread + 2)) {
                            problem = `at the centre of screen pixel (${sx}, ${sy}), device pixel (${ox}, ${oy}) of ${w} x ${h}: ` +
                                `${[out[q], out[q + 1], out[q + 2]]}, the screen has ${[src[p], src[p + 1], src[p + 2]]}`;
                            break;
                        }
                    }
                }
            }
            if (!problem)
                return null;
            closest ??= problem;
        }
        return closest;
    }, pictures);
}

async function checkShown(page, what, pictures) {
    let problem;
    for (let attempt = 0; attempt < 3; ++attempt) {
        problem = await shownDifference(page, pictures);
        if (!problem)
            return pass(`${what}: read back in device pixels, each screen pixel's centre is the headless one`);
        await page.waitForTimeout(200);
    }
    fail(`${what}: ${problem}`);
}

// The visible canvas is the largest 4:3 rectangle of device pixels that fits the room the key bar
// leaves (#stage), centred across, nothing cut off or scrolled; on a touch screen the key bar is
// shown, elsewhere it waits for its toggle; upright on a phone one line suggests turning it.
async function checkLayout(page, what, pictures, size) {
    if (size) {
        await page.setViewportSize(size);
        await page.waitForTimeout(200);
    }
    const got = await page.evaluate(() => {
        const view = document.getElementById('screen'), stage = document.getElementById('stage');
        const box = view.getBoundingClientRect(), room = stage.getBoundingClientRect();
        const bar = document.getElementById('keybar');
        return {
            ratio: devicePixelRatio, store: [view.width, view.height], box: [box.x, box.y, box.width, box.height],
            room: [room.x, room.y, room.width, room.height], viewport: [innerWidth, innerHeight],
            scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
            coarse: matchMedia('(pointer: coarse)').matches, bar: !bar.hidden,
            keys: [...bar.querySelectorAll('button')].map((b) => {
                const r = b.getBoundingClientRect();
                return { key: b.dataset.key || b.className, label: b.getAttribute('aria-label'), w: r.width, h: r.height };
            }),
            turn: !document.getElementById('turn').hidden,
        };
    });
    const problems = [];
    const [rw, rh] = [Math.floor(got.room[2] * got.ratio), Math.floor(got.room[3] * got.ratio)];
    const want = rw * 480 <= rh * 640 ? [rw, Math.floor((rw * 960 + 640) / 1280)] : [Math.floor((rh * 1280 + 480) / 960), rh];
    if (got.store.join() !== want.join())
        problems.push(`canvas ${got.store.join(' x ')} device pixels, the fit of ${rw} x ${rh} is ${want.join(' x ')}`);
    const [x, y, w, h] = got.box;
    if (Math.abs(w * got.ratio - want[0]) > 0.5 || Math.abs(h * got.ratio - want[1]) > 0.5)
        problems.push(`shown at ${w} x ${h} CSS pixels, not ${want[0] / got.ratio} x ${want[1] / got.ratio}`);
    if (Math.abs(x - got.room[0] - (got.room[2] - w) / 2) > 1)
        problems.push(`not centred across: at x ${x} in ${got.room[0]}..${got.room[0] + got.room[2]}`);
    if (x < 0 || y < 0 || x + w > got.viewport[0] + 0.5 || y + h > got.viewport[1] + 0.5)
        problems.push(`cut off: ${got.box.join(', ')} in ${got.viewport.join(' x ')}`);
    if (got.scroll[0] > got.viewport[0] || got.scroll[1] > got.viewport[1])
        problems.push(`the page scrolls (${got.scroll.join(' x ')})`);
    if (got.bar !== got.coarse)
        problems.push(got.bar ? 'the key bar shows without a touch screen' : 'no key bar on a touch screen');
    if (got.bar) {
        const small = got.keys.filter((k) => k.w < 44 || k.h < 44 || !k.label);
        if (small.length)
            problems.push(`keys under 44 px or without a label: ${small.map((k) => k.key).join(' ')}`);
        const names = got.keys.map((k) => k.key).sort().join(' ');
        if (names !== keyBarKeys)
            problems.push(`the key bar has ${names}`);
        const across = got.viewport[0] > got.viewport[1];
        if (!across && !got.turn)
            problems.push('held upright, nothing suggests turning the phone');
    }
    problems.length ? fail(`${what}: ${problems.join('; ')}`)
                    : pass(`${what}: the canvas is the 4:3 fit, ${want.join(' x ')} device pixels, nothing cut off`);
    await checkShown(page, what, pictures);
}

// The first picture: the program's whole screen, put into the visible canvas as it is, 640 x 480,
// and shown where the sharp picture follows it (the browser enlarges it meanwhile), so the
// picture does not move; then the canvas takes its size in device pixels.
async function checkFirstPicture(page, label) {
    await page.waitForFunction(() => window.Module?.canvas && Module.canvas !== document.getElementById('screen'),
                               null, { timeout: 10000 });
    const got = await page.evaluate(() => {
        const box = document.getElementById('screen').getBoundingClientRect();
        return { first: window.tastmodTestFirst, box: [box.x, box.y, box.width, box.height] };
    });
    const problems = [];
    if (!got.first)
        problems.push('nothing was drawn onto the canvas');
    else {
        if (got.first.what !== '640 x 480 pixels put' || got.first.store.join() !== '640,480')
            problems.push(`the first drawing was ${got.first.what} onto ${got.first.store.join(' x ')}`);
        if (got.first.shown?.join() !== '640,480')
            problems.push(`the first frame showed a canvas of ${got.first.shown?.join(' x ')}`);
        if (!got.first.box || got.first.box.some((v, i) => Math.abs(v - got.box[i]) > 0.5))
            problems.push(`first shown at ${got.first.box?.join(', ')}, then at ${got.box.join(', ')}`);
    }
    problems.length ? fail(`${label}: first picture: ${problems.join('; ')}`)
                    : pass(`${label}: the first picture is the whole screen as it is, where the sharp one follows`);
}

// What the page is before any key: German, titled, its icon inside it, the sound hint showing.
async function checkPageBasics(page, label) {
    // The favicon is a copy of the icon the build draws (build/icons/48/tastmod.png); after a change
    // of the icon it is made anew with: base64 -w0 build/icons/48/tastmod.png
    const icon = fs.readFileSync(path.join(path.dirname(tastmod), 'icons', '48', 'tastmod.png')).toString('base64');
    const got = await page.evaluate(async (icon) => {
        const link = document.querySelector('link[rel="icon"]')?.href ?? '';
        const pixels = async (url) => {
            const image = await createImageBitmap(await (await fetch(url)).blob());
            const canvas = new OffscreenCanvas(image.width, image.height);
            canvas.getContext('2d').drawImage(image, 0, 0);
            return [image.width, image.height, ...canvas.getContext('2d').getImageData(0, 0, image.width, image.height).data].join();
        };
        return {
            lang: document.documentElement.lang, title: document.title, dataUri: link.startsWith('data:image/png;base64,'),
            sameIcon: link.startsWith('data:') && await pixels(link) === await pixels(`data:image/png;base64,${icon}`),
            sound: !document.getElementById('sound').hidden,
        };
    }, icon);
    const problems = [];
    if (got.lang !== 'de' || !got.title.startsWith('Tastmod'))
        problems.push(`lang "${got.lang}", title "${got.title}"`);
    if (!got.dataUri || !got.sameIcon)
        problems.push('the favicon is not the built icon as a data: URI');
    if (!got.sound)
        problems.push('no hint that sound starts with the first key');
    problems.length ? fail(`${label}: page: ${problems.join('; ')}`)
                    : pass(`${label}: German, titled, the favicon is the built icon, the sound hint shows`);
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
    const hint = await page.evaluate(() => !document.getElementById('sound').hidden);
    hint ? fail(`${label}: the sound hint is still there after the keys`) : pass(`${label}: the sound hint went with the first key`);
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

// A tap on the picture delivers nothing; a key of the bar held down repeats as the keyboard does,
// every repeat kept from the browser.
async function checkTouchAndHold(browser, url) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    watch(page, 'touch', url);
    await page.addInitScript(() => {
        window.tastmodTestKeys = [];
        window.addEventListener('keydown', (e) => window.tastmodTestKeys.push([e.key, e.defaultPrevented]));
    });
    await page.goto(url);
    await page.waitForTimeout(1000);
    await page.locator('#screen').tap();
    await page.locator('#screen').tap({ position: { x: 10, y: 10 } });
    await page.waitForTimeout(500);
    const afterTaps = await page.evaluate(() => window.tastmodTestKeys.length);
    afterTaps === 0 ? pass('touch: taps on the picture deliver no key')
                    : fail(`touch: taps on the picture delivered ${afterTaps} keys`);
    // Held for 1.5 s with the pointer (touch has no hold in playwright): the first press, then
    // repeats after half a second at the keyboard's pace.
    const box = await page.locator('#keybar button[data-key="Up"]').boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.waitForTimeout(1500);
    await page.mouse.up();
    await page.waitForTimeout(300);
    const keys = await page.evaluate(() => window.tastmodTestKeys);
    const ups = keys.filter(([key]) => key === 'ArrowUp');
    ups.length >= 10 && ups.length === keys.length && ups.every(([, kept]) => kept)
        ? pass(`touch: cursor up held on the key bar repeats (${ups.length} presses, all kept from the browser)`)
        : fail(`touch: cursor up held gave ${JSON.stringify(keys)}`);
    await context.close();
}

// The mute button's state survives a reload, and muted the farewell tune plays no tone.
async function checkMute(browser, url) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    watch(page, 'mute', url);
    await page.addInitScript(() => {
        window.tastmodTestTones = 0;
        const { start } = OscillatorNode.prototype;
        OscillatorNode.prototype.start = function () {
            window.tastmodTestTones++;
            return start.apply(this, arguments);
        };
    });
    await page.goto(url);
    await page.locator('#mute').click();
    await page.reload();
    const pressed = await page.locator('#mute').getAttribute('aria-pressed');
    await page.waitForTimeout(1000);
    await type(page, tokens('Enter wait:1 j wait:2'));
    const tones = await page.evaluate(() => window.tastmodTestTones);
    pressed === 'true' && tones === 0 ? pass('mute: the button is still pressed after a reload, and the tune is silent')
                                      : fail(`mute: after a reload aria-pressed is ${pressed}, ${tones} tones played`);
    await context.close();
}

// A slow start: the page's first layouts come before the program's first picture (its module is
// held back), and the picture still moves on to the canvas of its own and turns sharp.
async function checkSlowStart(browser, url) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 } });
    const page = await context.newPage();
    watch(page, 'slow start', url);
    await page.addInitScript(() => {
        for (const name of ['compileStreaming', 'compile', 'instantiate']) {
            const made = WebAssembly[name];
            WebAssembly[name] = function () {
                const result = made.apply(this, arguments);
                return new Promise((resolve) => setTimeout(resolve, 500)).then(() => result);
            };
        }
    });
    await page.goto(url);
    const got = await page.waitForFunction(() => {
        const view = document.getElementById('screen');
        return window.Module?.canvas && Module.canvas !== view && view.width > 640 && [view.width, view.height];
    }, null, { timeout: 10000 }).then((handle) => handle.jsonValue(), () => null);
    got ? pass(`slow start: the module came after the first layouts, and the picture turned sharp, ${got.join(' x ')} device pixels`)
        : fail('slow start: the module came after the first layouts, and the picture stayed the 640 x 480 one enlarged by the browser');
    await context.close();
}

const cases = {
    'file': (browser) => runSession(browser, pathToFileURL(path.resolve(pagePath)).href, fromFile, 'file',
                                    { layouts: [{ width: 1366, height: 768 }, { width: 600, height: 400 }] }),
    'phone': (browser, served) => runSession(browser, served, tapped, 'phone', { context: phone, tap: true, layouts: [null] }),
    'touch': checkTouchAndHold,
    'mute': checkMute,
    'slow-start': checkSlowStart,
};
for (const [name, steps] of Object.entries(servedSessions))
    cases[name] = (browser, served) => runSession(browser, served, steps, `served-${name}`);
const wanted = process.argv[4];
if (wanted !== undefined && !(wanted in cases)) {
    console.error(`web_test.mjs: no case '${wanted}' (cases: ${Object.keys(cases).join(', ')})`);
    process.exit(2);
}

const { server, origin } = await servePage(pagePath);
const browser = await launchChromium(chromium, chromiumPath);
try {
    const served = `${origin}/`;
    for (const name of wanted === undefined ? Object.keys(cases) : [wanted])
        await cases[name](browser, served);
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
