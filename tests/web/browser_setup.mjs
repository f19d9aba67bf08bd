// SPDX-License-Identifier: GPL-3.0-or-later
// What every browser test starts with: its two arguments (the page and the headless program),
// playwright-core and Debian's Chromium. Ends the test with status 2 on a usage error, 77 (skipped)
// without playwright-core or the page (./web.sh test brings both), 1 without a chromium.
import fs from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';

export async function browserSetup(script) {
    const [pagePath, tastmod] = process.argv.slice(2);
    if (!pagePath || !tastmod) {
        console.error(`usage: node ${script} PAGE.html PATH_TO_TASTMOD`);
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
    return { pagePath, tastmod, chromium, chromiumPath };
}

// Serves the page at / (with any address query) from 127.0.0.1 on a free port; everything else is
// not found. Returns the server and its origin.
export async function servePage(pagePath) {
    const html = fs.readFileSync(pagePath);
    const server = createServer((request, response) => {
        const known = request.url === '/' || request.url.startsWith('/?');
        response.writeHead(known ? 200 : 404, { 'content-type': 'text/html; charset=utf-8' });
        response.end(known ? html : '');
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    return { server, origin: `http://127.0.0.1:${server.address().port}` };
}

// Chromium without its calls home (the machine may have no network), with `extra` arguments.
export function launchChromium(chromium, chromiumPath, extra = []) {
    return chromium.launch({
        executablePath: chromiumPath,
        args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', ...extra],
    });
}

// How many of the page's screen pixels differ from a headless PNG's.
export const differing = (page, png) => page.evaluate(async (png) => {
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
export const sameScreen = (count) => count < 640 * 480 / 100;
