// SPDX-License-Identifier: GPL-3.0-or-later
// The page in English, in Debian's Chromium driven by playwright-core: ?lang=en gives English
// controls and the program's English screens (as `tastmod --headless --lang en` draws them), the
// language control switches and is remembered after a reload, the address comes before what was
// remembered, and an unknown ?lang= is ignored with one console warning.
// Usage: node tests/web/web_language_test.mjs PAGE.html PATH_TO_TASTMOD
// Exit status: 0 passed, 1 failed, 77 skipped (no page or no playwright-core: run ./web.sh test).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserSetup, differing, launchChromium, sameScreen, servePage } from './browser_setup.mjs';

const { pagePath, tastmod, chromium, chromiumPath } = await browserSetup('web_language_test.mjs');

let passed = 0, failed = 0;
const pass = (what) => { passed++; console.log(`PASS: ${what}`); };
const fail = (what) => { failed++; console.log(`FAIL: ${what}`); };
const check = (ok, what, otherwise) => (ok ? pass(what) : fail(`${what}: ${otherwise}`));

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'tastmod-web-language-'));
// The headless program's menu in `lang`, as base64 PNG.
function headlessMenu(lang) {
    const file = path.join(work, `menu-${lang}.png`);
    execFileSync(tastmod, ['--headless', '--lang', lang, '--keys', 'wait:1', '--screenshot', file]);
    return fs.readFileSync(file).toString('base64');
}
const menuIn = { de: headlessMenu('de'), en: headlessMenu('en') };


const { server, origin } = await servePage(pagePath);

const browser = await launchChromium(chromium, chromiumPath);

const ready = async (page) => {
    await page.waitForSelector('#pace:enabled');
    await page.waitForTimeout(1000);
};
// A page opened at `query` once the program runs, and the warnings of its console.
async function open(context, query) {
    const page = await context.newPage();
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    page.on('pageerror', (e) => fail(`${query}: error in the page: ${e.message}`));
    await page.goto(`${origin}/${query}`);
    await ready(page);
    return { page, warnings };
}
// What the page says: its language, title, controls and the screen's label.
const shown = (page) => page.evaluate(() => ({
    lang: document.documentElement.lang,
    title: document.title,
    controls: [...document.querySelectorAll('#tools button:not([hidden]), #tools label')]
        .map((e) => (e.tagName === 'LABEL' ? e.firstChild.textContent : e.textContent)).join('|'),
    paces: [...document.getElementById('pace').options].map((o) => o.textContent).join(' '),
    language: document.getElementById('lang').value,
    hint: document.getElementById('keys').textContent,
    label: document.getElementById('screen').getAttribute('aria-label'),
}));
const storedLang = (page) => page.evaluate(() => JSON.parse(localStorage.getItem('tastmod.settings') || '{}').lang);
const desktop = { viewport: { width: 1366, height: 768 } };

// The program's pages, from its page registry (the build's page_list.json): their keys and labels.
const pages = JSON.parse(fs.readFileSync(path.join(path.dirname(tastmod), 'page_list.json'), 'utf-8'));
const labels = (last) => pages.map((p) => p.label).join(', ').replace(/, ([^,]*)$/, `${last}$1`);
const keys = pages.map((p) => p.key).join(', ');
const english = {
    lang: 'en', title: `Tastmod – the keying modulations ${labels(' and ')}`,
    controls: 'Keys|Save picture|Sound off|Pace|Language|Listen', paces: 'instant fast class slow', language: 'en',
};
const german = {
    lang: 'de', title: `Tastmod – die Tastmodulationen ${labels(' und ')}`,
    controls: 'Tasten|Bild speichern|Ton aus|Tempo|Sprache|Hören', paces: 'sofort schnell Unterricht langsam', language: 'de',
};
// Whether `got` is the page in `want`'s language, and the problems if not.
function inLanguage(got, want, menuLabel, hintStart) {
    const problems = Object.keys(want).filter((k) => got[k] !== want[k]).map((k) => `${k} ${JSON.stringify(got[k])}`);
    if (!got.label.startsWith(menuLabel))
        problems.push(`label ${JSON.stringify(got.label)}`);
    if (!got.hint.startsWith(hintStart))
        problems.push(`hint ${JSON.stringify(got.hint)}`);
    return problems;
}
const english_ = (got) => inLanguage(got, english, 'Tastmod menu:', `Menu: ${keys} the pages`);
const german_ = (got) => inLanguage(got, german, 'Menü von Tastmod:', `Menü: ${keys} die Seiten`);

try {
    // ?lang=en: English controls and the program's English menu; for this visit only.
    {
        const context = await browser.newContext(desktop);
        const { page, warnings } = await open(context, '?lang=en');
        const problems = english_(await shown(page));
        check(problems.length === 0 && warnings.length === 0, '?lang=en: the page\'s texts are English',
              `${problems.join('; ')}; warnings ${JSON.stringify(warnings)}`);
        const offEn = await differing(page, menuIn.en), offDe = await differing(page, menuIn.de);
        check(sameScreen(offEn) && !sameScreen(offDe), '?lang=en: the first screen is the English menu of tastmod --headless --lang en',
              `${offEn} pixels differ from the English menu, ${offDe} from the German one`);
        check(await storedLang(page) === undefined, '?lang=en applies to that visit only', String(await storedLang(page)));
        // The end in English: the hint, the label, the closing screen's button.
        await page.keyboard.press('Enter');
        await page.waitForTimeout(1000);
        await page.keyboard.press('j');
        await page.waitForSelector('#restart:visible', { timeout: 10000 }).catch(() => null);
        const ended = await page.evaluate(() => ({
            hint: document.getElementById('keys').textContent, restart: document.getElementById('restart').textContent,
            label: document.getElementById('screen').getAttribute('aria-label'),
        }));
        check(ended.hint === 'Tastmod has ended.' && ended.restart === 'Restart' && ended.label === 'Tastmod has ended',
              '?lang=en: after the end the page says so in English', JSON.stringify(ended));
        await context.close();
    }
    // The control switches the language; the choice is the next visit's, and the address comes
    // before it.
    {
        const context = await browser.newContext(desktop);
        const { page } = await open(context, '');
        const before = german_(await shown(page));
        check(before.length === 0 && sameScreen(await differing(page, menuIn.de)), 'no ?lang: the page is German',
              before.join('; '));
        await Promise.all([page.waitForNavigation(), page.selectOption('#lang', 'en')]);
        await ready(page);
        const switched = english_(await shown(page));
        check(switched.length === 0 && sameScreen(await differing(page, menuIn.en)) && await storedLang(page) === 'en',
              'the language control switches page and program to English and remembers it', switched.join('; '));
        await page.reload();
        await ready(page);
        const again = english_(await shown(page));
        check(again.length === 0 && sameScreen(await differing(page, menuIn.en)), 'English is remembered after a reload',
              again.join('; '));
        const { page: second } = await open(context, '?lang=de');
        const first = german_(await shown(second));
        check(first.length === 0 && sameScreen(await differing(second, menuIn.de)) && await storedLang(second) === 'en',
              '?lang=de comes before the remembered English, and does not replace it', first.join('; '));
        await context.close();
    }
    // An unknown language: one warning, German.
    for (const query of ['?lang=fr', '?lang=EN', '?lang=en%00']) {
        const context = await browser.newContext(desktop);
        const { page, warnings } = await open(context, query);
        const problems = german_(await shown(page));
        check(problems.length === 0 && warnings.length === 1 && warnings[0].includes('language'),
              `${query}: ignored with one warning, the page is German`,
              `${problems.join('; ')}; warnings ${JSON.stringify(warnings)}`);
        await context.close();
    }
    // A remembered language no table has: one warning, German, and it is forgotten.
    {
        const context = await browser.newContext(desktop);
        await context.addInitScript(() => {
            if (!sessionStorage.getItem('seeded')) {
                localStorage.setItem('tastmod.settings', '{"lang":"fr","pace":"slow"}');
                sessionStorage.setItem('seeded', '1');
            }
        });
        const { page, warnings } = await open(context, '');
        const got = await shown(page);
        const kept = await page.evaluate(() => JSON.parse(localStorage.getItem('tastmod.settings') || '{}'));
        const problems = german_(got);
        check(problems.length === 0 && warnings.length === 1 && kept.lang === undefined && kept.pace === 'slow',
              'a remembered unknown language: one warning, German, forgotten (the pace stays)',
              `${problems.join('; ')}; warnings ${JSON.stringify(warnings)}; stored ${JSON.stringify(kept)}`);
        await context.close();
    }
    // On a phone in English: the key bar's captions and what it says while bits are asked.
    {
        const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
        const { page } = await open(context, '?lang=en');
        await page.locator('#keybar button[data-key="2"]').tap();
        await page.waitForTimeout(1000);
        const asked = await page.evaluate(() => ({
            first: [...document.querySelectorAll('#keybar button')].slice(0, 2).map((b) => b.getAttribute('aria-label')),
            label: document.getElementById('screen').getAttribute('aria-label'),
        }));
        check(asked.first.join() === '0: a 0 bit,1: a 1 bit' && asked.label === 'FSK page: bit 1 of PCM signal A is asked for',
              'phone, ?lang=en: the key bar and the screen in words are English', JSON.stringify(asked));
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
console.log(`web language test: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
