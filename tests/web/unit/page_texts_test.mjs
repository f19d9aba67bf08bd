// SPDX-License-Identifier: GPL-3.0-or-later
// The page's texts: one table per language with the same names, the German one what the page's
// document says, and the English words where the page shows or says them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';
import { barFor } from '../../../platform/web/page/keys.mjs';
import { documentTexts, showTexts } from '../../../platform/web/page/language.mjs';
import { chooseLanguage, defaultLanguage, fillIn, pageTexts } from '../../../platform/web/page/page_texts.mjs';
import { paceOptions } from '../../../platform/web/page/pace.mjs';
import { describe, startingState } from '../../../platform/web/page/screen_words.mjs';
import { muteFace } from '../../../platform/web/page/sound.mjs';

// Every name in `table`, nested names as a.b, with what is found there.
const names = (table, prefix = '') => Object.entries(table).flatMap(([name, value]) =>
    (value !== null && typeof value === 'object' && !Array.isArray(value) ? names(value, `${prefix}${name}.`)
                                                                        : [[`${prefix}${name}`, value]]));

test('every table has every name of the German one, and only those, each a text', () => {
    const german = names(pageTexts.de);
    for (const [lang, table] of Object.entries(pageTexts)) {
        const own = names(table);
        assert.deepEqual(own.map(([n]) => n).sort(), german.map(([n]) => n).sort(), lang);
        for (const [name, value] of own) {
            const texts = Array.isArray(value) ? value : [value];
            assert.equal(texts.length, Array.isArray(german.find(([n]) => n === name)[1]) ? 2 : 1, `${lang} ${name}`);
            for (const text of texts)
                assert.ok(typeof text === 'string' && text.trim() !== '', `${lang} ${name}: ${JSON.stringify(text)}`);
        }
        // The placeholders of a text are its German text's.
        for (const [name, value] of own.filter(([, v]) => typeof v === 'string')) {
            const holes = (t) => (t.match(/\{\w+\}/g) || []).sort().join();
            assert.equal(holes(value), holes(german.find(([n]) => n === name)[1]), `${lang} ${name}`);
        }
    }
    assert.equal(pageTexts[defaultLanguage], pageTexts.de);
});

test('the page\'s document holds each of its texts as a name of the tables, and no text of its own', () => {
    const page = fs.readFileSync(new URL('../../../platform/web/page.html', import.meta.url), 'utf8');
    const held = [...page.matchAll(/\{\{ text\.(\w+) \}\}/g)].map((m) => m[1]);
    assert.deepEqual(held.sort(), ['documentLang', 'title', ...documentTexts.map(([, , name]) => name)].sort());
    for (const [id] of documentTexts)
        assert.ok(page.includes(`id="${id}"`), id);
    // What a reader would see or hear beside those: nothing (the message for a browser without
    // scripts excepted, which no other language could show).
    const rest = page.replace(/<(style|script|noscript)\b[\s\S]*?<\/\1>/g, '').replace(/<!--[\s\S]*?-->/g, '')
        .replace(/\{\{ text\.\w+ \}\}|\{\{\{ [A-Z]+ \}\}\}/g, '');
    const attributes = [...rest.matchAll(/\b(aria-label|title|alt)="([^"]*)"/g)].map((m) => m[2]).filter((v) => v !== '');
    assert.deepEqual(attributes, []);
    assert.equal(rest.replace(/<[^>]*>/g, '').trim(), '');
});

test('a page started in English puts the English texts where the document holds them', () => {
    const elements = new Map(), at = (id) => {
        if (!elements.has(id))
            elements.set(id, { textContent: '', attributes: {}, setAttribute(n, v) { this.attributes[n] = v; } });
        return elements.get(id);
    };
    const document = { documentElement: { lang: 'de' }, title: '', getElementById: at };
    showTexts(document, pageTexts.en);
    const en = pageTexts.en;
    assert.deepEqual([document.documentElement.lang, document.title], ['en', en.title]);
    assert.equal(at('keys').textContent, en.keysHint);
    assert.equal(at('screen').attributes['aria-label'], en.screenLabel);
    assert.deepEqual([at('bar-toggle').textContent, at('bar-toggle').attributes['aria-label']], [en.barToggle, en.barToggleLabel]);
    // German is what the document holds already.
    const untouched = { documentElement: { lang: 'de' }, getElementById: () => assert.fail('German needs no change') };
    showTexts(untouched, pageTexts.de);
});

test('the screen in words, in English', () => {
    const en = pageTexts.en;
    assert.equal(describe({ kind: 'finished', page: 'fsk', bitsA: '01101101', bitsB: '00001111' }, en),
                 'FSK page: PCM signal A 01101101, PCM signal B 00001111, oscillograms done');
    assert.equal(describe({ kind: 'bit', page: 'qpsk', signal: 'B', bit: 8 }, en), 'QPSK page: bit 8 of PCM signal B is asked for');
    const starts = [['menu', 'Tastmod menu'], ['colours', 'Colour menu'], ['exit', 'Exit Tastmod?'], ['notes', 'Notes'],
                    ['ended', 'Tastmod has ended']];
    for (const [kind, start] of starts)
        assert.ok(describe({ kind }, en).startsWith(start), kind);
    assert.equal(describe(startingState, en), 'Tastmod is starting');
    // German unless told.
    assert.equal(describe({ kind: 'bit', page: 'ask', signal: 'A', bit: 2 }), 'ASK-Seite: Bit 2 von PCM-Signal A wird abgefragt');
});

test('the key bar and the controls in English', () => {
    const en = pageTexts.en;
    const faces = (kind, n) => barFor(kind, en).slice(0, n).map((r) => `${r.face} ${r.caption}`);
    assert.deepEqual(faces('bit', 2), ['0 Bit 0', '1 Bit 1']);
    assert.equal(barFor('bit', en).find((r) => r.name === '1').label, '1: a 1 bit');
    assert.equal(barFor('menu', en).find((r) => r.name === '1').label, '1: ASK page');
    assert.deepEqual(faces('finished', 2), ['\u2191 New signals', 'F12 Print']);
    assert.deepEqual(faces('exit', 2), ['j Yes', 'n No']);
    assert.equal(muteFace(true, en).label, 'Sound off');
    const table = [{ name: 'instant', label: 'sofort' }, { name: 'class', label: 'Unterricht' }];
    assert.deepEqual(paceOptions(table, { name: '250', label: '250 Schritte/s' }, en).map((o) => o.text),
                     ['instant', 'class', '250 steps/s']);
    // The German table gives the program's own labels.
    assert.deepEqual(paceOptions(table, { name: '250', label: '250 Schritte/s' }, pageTexts.de).map((o) => o.text),
                     ['sofort', 'Unterricht', '250 Schritte/s']);
});

test('the address comes before the remembered language, which comes before German', () => {
    const cases = [
        ['?lang=en', 'de', 'en', true, false], ['?lang=de', 'en', 'de', true, false], ['', 'en', 'en', false, false],
        ['', undefined, 'de', false, false], ['?scheme=print', undefined, 'de', false, false],
        ['?lang=fr', 'en', 'de', true, true], ['?lang=EN', undefined, 'de', true, true], ['?lang=', 'en', 'de', true, false],
        ['', 'klingon', 'de', false, true], ['?lang=en%00', undefined, 'de', true, true],
    ];
    for (const [search, remembered, lang, fromAddress, warned] of cases) {
        const got = chooseLanguage(search, remembered);
        assert.deepEqual([got.lang, got.fromAddress, got.warning !== null], [lang, fromAddress, warned], `${search} ${remembered}`);
    }
    assert.match(chooseLanguage('?lang=fr', undefined).warning, /"fr" is unknown/);
});

test('placeholders are filled in, unknown ones kept', () => {
    assert.equal(fillIn('{page}: bit {bit} {x}', { page: 'ASK page', bit: 3 }), 'ASK page: bit 3 {x}');
});
