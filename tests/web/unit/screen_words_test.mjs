// SPDX-License-Identifier: GPL-3.0-or-later
// The screen in words: the screen's name first, then what it shows.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { describe, startingState } from '../../../platform/web/page/screen_words.mjs';

test('a page says its name, its signals and whether the oscillograms are done', () => {
    assert.equal(describe({ kind: 'finished', page: 'fsk', bitsA: '01101101', bitsB: '00001111' }),
                 'FSK-Seite: PCM-Signal A 01101101, PCM-Signal B 00001111, Oszillogramme fertig');
    assert.equal(describe({ kind: 'bit', page: 'fsk', signal: 'A', bit: 3 }), 'FSK-Seite: Bit 3 von PCM-Signal A wird abgefragt');
    assert.equal(describe({ kind: 'bit', page: 'qpsk', signal: 'B', bit: 8 }), 'QPSK-Seite: Bit 8 von PCM-Signal B wird abgefragt');
});

test('the other screens start with their names', () => {
    const cases = [['menu', 'Menü'], ['colours', 'Farbauswahl'], ['exit', 'Tastmod beenden?'], ['notes', 'Hinweise'],
                   ['ended', 'Tastmod ist beendet']];
    for (const [kind, start] of cases)
        assert.ok(describe({ kind }).startsWith(start), kind);
    assert.equal(describe(startingState), 'Tastmod startet');
});
