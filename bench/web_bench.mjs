// SPDX-License-Identifier: GPL-3.0-or-later
// The browser version's figures, in headless Chromium (Debian's, driven by playwright-core):
//   size         the page, raw and gzipped (gzip -9);
//   first frame  milliseconds from opening the page (navigation start) to the first picture on the
//                canvas shown, the whole menu, in a desktop window (1400 x 1100) and on a phone
//                (390 x 844, touch, 3 device pixels a CSS pixel); in the window against a blank
//                canvas page served the same way, which puts one 640 x 480 picture into a canvas
//                of its own and draws it onto the canvas shown as soon as its script runs: the two
//                opened in turn, median of each and median of the ratio pair by pair; beside it
//                the browser's first contentful paint of the same openings, when the frame was
//                shown (a drawing's cost may come after the call that asked for it);
//   idle         CPU while the program waits for a key: the menu (its prompt blinks every 0.2 s)
//                and the general notes (F1; a key poll that sleeps). Two figures each: the tab's
//                main thread (Chromium's TaskDuration) and all of Chromium's processes together
//                (utime + stime from /proc), as a share of one core.
// Targets: at most 110 KiB gzipped, a first frame within twice the blank page's (within 300 ms on
// the phone), idle within a few percent of a core.
// Usage: node bench/web_bench.mjs [PAGE.html] [SECONDS]   (default build-web/tastmod.html, 10 s)
// Needs: ./web.sh test (chromium, playwright-core in tests/web/node_modules).
import fs from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const root = path.join(path.dirname(fileURLToPath(import.meta.url)), '..');
const { chromium } = createRequire(path.join(root, 'tests/web/package.json'))('playwright-core');
const pagePath = process.argv[2] || path.join(root, 'build-web/tastmod.html');
const seconds = Number(process.argv[3] || 10);
const openings = 15;

const html = fs.readFileSync(pagePath);
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
console.log(`size: ${kib(html.length)} raw, ${kib(zlib.gzipSync(html, { level: 9 }).length)} gzipped`);

// The yardstick: a canvas page with nothing to load that draws one picture at once, the way the
// page shows the program's screen: into a canvas of its own, then onto the canvas shown.
const blank = Buffer.from(`<!doctype html><html><head><meta charset="utf-8"><title>blank</title></head><body>
<canvas id="screen" width="640" height="480"></canvas>
<script>
  const source = document.createElement('canvas');
  source.width = 640;
  source.height = 480;
  source.getContext('2d').putImageData(new ImageData(640, 480), 0, 0);
  document.getElementById('screen').getContext('2d').drawImage(source, 0, 0);
</script></body></html>`);
const server = createServer((request, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    response.end(request.url === '/blank' ? blank : html);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const chromiumPath = (process.env.PATH || '').split(path.delimiter).map((d) => path.join(d, 'chromium'))
    .find((f) => fs.existsSync(f));
const browser = await chromium.launch({
    executablePath: process.env.TASTMOD_CHROMIUM || chromiumPath,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
});

// --- First frame ---------------------------------------------------------------------------------
// The program's rows go to a canvas; the page shows them in #screen. The first frame is the first
// drawing onto #screen (drawn from a canvas or put as pixels) that shows a whole screen: a whole
// screen put there, or any drawing after the program put a whole screen into a canvas of its own.
async function firstFrame(address, contextOptions) {
    const context = await browser.newContext(contextOptions);
    const page = await context.newPage();
    await page.addInitScript(() => {
        const shown = (canvas) => {
            if (canvas.id === 'screen' && window.firstRows)
                window.firstFrame ??= { ms: performance.now(), rows: window.firstRows };
        };
        const put = CanvasRenderingContext2D.prototype.putImageData;
        CanvasRenderingContext2D.prototype.putImageData = function (image) {
            const result = put.apply(this, arguments);
            if (this.canvas.id !== 'screen')
                window.firstRows ??= image.height;
            else if (image.width === 640 && image.height === 480)
                window.firstFrame ??= { ms: performance.now(), rows: 480 };
            else
                shown(this.canvas);
            return result;
        };
        const draw = CanvasRenderingContext2D.prototype.drawImage;
        CanvasRenderingContext2D.prototype.drawImage = function () {
            const result = draw.apply(this, arguments);
            shown(this.canvas);
            return result;
        };
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                if (entry.name === 'first-contentful-paint')
                    window.firstPaint = entry.startTime;
        }).observe({ type: 'paint', buffered: true });
    });
    await page.goto(address);
    const first = await (await page.waitForFunction(() => window.firstFrame, null, { timeout: 10000 })).jsonValue();
    if (first.rows !== 480)
        console.log(`  ${address}: the first picture had ${first.rows} rows, not the whole screen`);
    const paint = await (await page.waitForFunction(() => window.firstPaint, null, { timeout: 10000 })).jsonValue();
    await context.close();
    return [first.ms, paint];
}
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const range = (values) => `${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)} ms`;
const desktop = { viewport: { width: 1400, height: 1100 } };
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, deviceScaleFactor: 3 };
const ours = [], blanks = [], ratios = [], phones = [], paints = [], blankPaints = [], paintRatios = [];
for (let i = 0; i < openings; ++i) {
    const [a, pa] = await firstFrame(url, desktop), [b, pb] = await firstFrame(url + 'blank', desktop);
    ours.push(a), blanks.push(b), ratios.push(a / b);
    paints.push(pa), blankPaints.push(pb), paintRatios.push(pa / pb);
    phones.push((await firstFrame(url, phone))[0]);
}
console.log(`first frame, desktop window: median ${median(ours).toFixed(0)} ms (${range(ours)}); blank canvas ` +
            `page ${median(blanks).toFixed(0)} ms (${range(blanks)}); ratio, pair by pair: median ` +
            `${median(ratios).toFixed(2)} (${openings} pairs, opened in turn)`);
// The browser's own figure for the frame that first showed something: for the blank page its
// picture, for ours the picture or, where a frame came before it, the text beside it.
console.log(`first contentful paint, the same openings: median ${median(paints).toFixed(0)} ms; blank canvas ` +
            `page ${median(blankPaints).toFixed(0)} ms; ratio, pair by pair: median ${median(paintRatios).toFixed(2)}`);
console.log(`first frame, phone: median ${median(phones).toFixed(0)} ms (${range(phones)}, ${openings} openings)`);

// --- Idle CPU --------------------------------------------------------------------------------------
// utime + stime, in clock ticks (100 a second), of every process under this one: Chromium's.
function chromiumTicks() {
    const parents = new Map(), ticks = new Map();
    for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
        try {
            const fields = fs.readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
            parents.set(pid, fields[1]);
            ticks.set(pid, Number(fields[11]) + Number(fields[12]));
        } catch {}
    }
    const mine = new Set([String(process.pid)]);
    for (let grew = true; grew;) {
        grew = false;
        for (const [pid, parent] of parents)
            if (mine.has(parent) && !mine.has(pid))
                mine.add(pid), grew = true;
    }
    mine.delete(String(process.pid));
    return [...mine].reduce((sum, pid) => sum + (ticks.get(pid) || 0), 0);
}

const page = await browser.newPage({ viewport: { width: 1400, height: 1100 } });
const cdp = await page.context().newCDPSession(page);
await cdp.send('Performance.enable');
const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
await page.goto(url);
async function idle(what) {
    await page.waitForTimeout(2000);
    const t0 = performance.now(), task0 = await taskSeconds(), all0 = chromiumTicks();
    await page.waitForTimeout(seconds * 1000);
    const wall = (performance.now() - t0) / 1000;
    const tab = (await taskSeconds() - task0) / wall, all = (chromiumTicks() - all0) / 100 / wall;
    console.log(`idle, ${what}: tab ${(tab * 100).toFixed(1)} %, all of Chromium ${(all * 100).toFixed(1)} % of one core (${wall.toFixed(0)} s)`);
}
await idle('menu');
await page.keyboard.press('F1');
await idle('general notes');

await browser.close();
server.close();
