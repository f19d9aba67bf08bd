// The browser version's figures, in headless Chromium (Debian's, driven by playwright-core):
//   size         the page, raw and gzipped (gzip -9);
//   first frame  milliseconds from opening the page (navigation start) to the first picture on the
//                canvas shown, the whole menu; median and range over several openings, in a desktop
//                window (1400 x 1100) and on a phone (390 x 844, touch, 3 device pixels a CSS pixel);
//   idle         CPU while the program waits for a key: the menu (its prompt blinks every 0.2 s)
//                and the general notes (F1; a key poll that sleeps). Two figures each: the tab's
//                main thread (Chromium's TaskDuration) and all of Chromium's processes together
//                (utime + stime from /proc), as a share of one core.
// Targets: at most 110 KiB gzipped, first frame within 300 ms (also on the phone), idle within a
// few percent of a core.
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
const openings = 9;

const html = fs.readFileSync(pagePath);
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
console.log(`size: ${kib(html.length)} raw, ${kib(zlib.gzipSync(html, { level: 9 }).length)} gzipped`);

const server = createServer((_, response) => {
    response.writeHead(200, { 'content-type': 'text/html; charset=utf-8' });
    response.end(html);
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
// The program's rows go to a canvas of its own; the page shows them in #screen. The first frame is
// the first drawing onto #screen after the program put a whole screen into its canvas.
async function firstFrames(contextOptions) {
    const times = [];
    for (let i = 0; i < openings; ++i) {
        const context = await browser.newContext(contextOptions);
        const page = await context.newPage();
        await page.addInitScript(() => {
            const put = CanvasRenderingContext2D.prototype.putImageData;
            CanvasRenderingContext2D.prototype.putImageData = function (image) {
                window.firstRows ??= image.height;
                return put.apply(this, arguments);
            };
            const draw = CanvasRenderingContext2D.prototype.drawImage;
            CanvasRenderingContext2D.prototype.drawImage = function () {
                const result = draw.apply(this, arguments);
                if (this.canvas.id === 'screen' && window.firstRows)
                    window.firstFrame ??= { ms: performance.now(), rows: window.firstRows };
                return result;
            };
        });
        await page.goto(url);
        const first = await (await page.waitForFunction(() => window.firstFrame, null, { timeout: 10000 })).jsonValue();
        if (first.rows !== 480)
            console.log(`  opening ${i}: the first picture had ${first.rows} rows, not the whole screen`);
        times.push(first.ms);
        await context.close();
    }
    times.sort((a, b) => a - b);
    return `median ${times[openings >> 1].toFixed(0)} ms (${times[0].toFixed(0)} to ${times.at(-1).toFixed(0)} ms, ${openings} openings)`;
}
console.log(`first frame, desktop window: ${await firstFrames({ viewport: { width: 1400, height: 1100 } })}`);
console.log(`first frame, phone: ${await firstFrames({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true,
                                                       deviceScaleFactor: 3 })}`);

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
