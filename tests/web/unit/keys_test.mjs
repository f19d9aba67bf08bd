// SPDX-License-Identifier: GPL-3.0-or-later
// The key bar: each button, by its caption, sends exactly its key.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keyButtons, keyOfButton } from '../../../platform/web/page/keys.mjs';
import { menuPages } from '../../../platform/web/page/page_list.mjs';

// Written out from what the buttons promise, not from the table they are made of; a page of the
// program's registry after the first three brings its own button, its label sending its key.
const expected = [
    ['ASK', '1'], ['FSK', '2'], ['QPSK', '3'], ['Farben', 'f'], ['Enter', 'Enter'], ['Bit 0', '0'],
    ['Neue Signale', 'ArrowUp'], ['Drucken', 'F12'], ['Hinweise', 'F1'], ['Ausdrucken', 'F2'],
    ['Druck', 's'], ['invers', 'w'], ['Hell', 'c'], ['Ja', 'j'], ['Nein', 'n'],
    ...menuPages.slice(3).map((p) => [p.label, p.key]),
];

const button = (row) => ({ dataset: { key: row.name } });

for (const [caption, key] of expected)
    test(`the button "${caption}" sends ${key}`, () => {
        const row = keyButtons.find((r) => r.caption === caption);
        assert.ok(row, `no button "${caption}"`);
        assert.equal(keyOfButton(button(row)), key);
        // What a screen reader says names the same key.
        const spoken = { ArrowUp: 'Pfeil nach oben', Enter: 'Eingabetaste' }[key] ?? `${key}:`;
        assert.ok(row.label.startsWith(spoken), `"${row.label}" for ${key}`);
    });

test('the bar has those buttons and no others', () => {
    assert.equal(keyButtons.length, expected.length);
    assert.equal(new Set(keyButtons.map((r) => r.name)).size, keyButtons.length);
});

test('a button the table does not know sends nothing', () => {
    assert.equal(keyOfButton({ dataset: { key: 'x' } }), undefined);
});
