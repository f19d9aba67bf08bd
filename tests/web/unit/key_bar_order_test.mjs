// SPDX-License-Identifier: GPL-3.0-or-later
// The key bar follows the screen: the keys that matter now come first, and 1 is a bit while
// bits are asked.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { barFor, keyButtons } from '../../../platform/web/page/keys.mjs';
import { menuPages } from '../../../platform/web/page/page_list.mjs';

const faces = (kind, n) => barFor(kind).slice(0, n).map((r) => `${r.face} ${r.caption}`);

test('each state puts its keys first', () => {
    assert.deepEqual(faces('bit', 3), ['0 Bit 0', '1 Bit 1', '\u23ce Enter']);
    assert.deepEqual(faces('finished', 2), ['\u2191 Neue Signale', 'F12 Drucken']);
    // The pages' keys in the menu's order (1 ASK, 2 FSK, 3 QPSK), then the colours and Enter.
    assert.deepEqual(menuPages.slice(0, 3).map((p) => `${p.key} ${p.label}`), ['1 ASK', '2 FSK', '3 QPSK']);
    assert.deepEqual(faces('menu', menuPages.length + 2),
                     [...menuPages.map((p) => `${p.key} ${p.label}`), 'f Farben', '\u23ce Enter']);
    assert.deepEqual(faces('colours', 5), ['c Hell', '\u23ce Enter', 'f Farben', 's Druck', 'w invers']);
    assert.deepEqual(faces('exit', 2), ['j Ja', 'n Nein']);
});

test('every state keeps every button, each sending its own key', () => {
    for (const kind of ['starting', 'menu', 'colours', 'exit', 'notes', 'bit', 'finished', 'ended']) {
        const rows = barFor(kind);
        assert.deepEqual(rows.map((r) => r.name).sort(), keyButtons.map((r) => r.name).sort(), kind);
        for (const row of rows)
            assert.equal(row.key, keyButtons.find((r) => r.name === row.name).key, `${kind}: ${row.name}`);
    }
    // Only while bits are asked is 1 a bit.
    assert.equal(barFor('bit').find((r) => r.name === '1').label, '1: ein 1-Bit');
    assert.equal(barFor('finished').find((r) => r.name === '1').caption, 'ASK');
});
