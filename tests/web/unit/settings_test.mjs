// SPDX-License-Identifier: GPL-3.0-or-later
// What the page remembers: one key of the local storage, each field of its kind, damage ignored.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openSettings, parseSettings, settingsKey } from '../../../platform/web/page/settings.mjs';

// A local storage that keeps its items in a map, or throws as a locked-down browser's does.
function storage(items = {}, { failing = false } = {}) {
    const map = new Map(Object.entries(items));
    return {
        map,
        getItem(k) {
            if (failing)
                throw new Error('SecurityError');
            return map.has(k) ? map.get(k) : null;
        },
        setItem(k, v) {
            if (failing)
                throw new Error('QuotaExceededError');
            map.set(k, String(v));
        },
    };
}

test('damaged or foreign values give no settings', () => {
    for (const text of [null, '', '{', 'null', '[]', '"class"', '42', '{"pace": 7, "scheme": null, "muted": "1"}'])
        assert.deepEqual(parseSettings(text), {}, String(text));
});

test('fields of their kind are kept, unknown ones dropped', () => {
    assert.deepEqual(parseSettings('{"pace":"class","scheme":"print","lang":"en","keybar":false,"muted":true,"x":1}'),
                     { pace: 'class', scheme: 'print', lang: 'en', keybar: false, muted: true });
    // A field's text is kept as it is: the program checks it.
    assert.deepEqual(parseSettings('{"pace":"<script>"}'), { pace: '<script>' });
});

test('a change is written whole under the one key and read back by the next visit', () => {
    const kept = storage();
    const first = openSettings(kept);
    first.set('pace', 'slow');
    first.set('muted', true);
    first.set('scheme', 'print');
    assert.deepEqual([...kept.map.keys()], [settingsKey]);
    const next = openSettings(kept);
    assert.equal(next.get('pace'), 'slow');
    assert.equal(next.get('muted'), true);
    assert.equal(next.get('scheme'), 'print');
    assert.equal(next.get('lang'), undefined);
    next.forget('pace');
    assert.equal(openSettings(kept).get('pace'), undefined);
    assert.equal(openSettings(kept).get('muted'), true);
});

test('a value of the wrong kind is refused before it is written', () => {
    const kept = storage();
    const settings = openSettings(kept);
    assert.throws(() => settings.set('muted', '1'), TypeError);
    assert.throws(() => settings.set('colour', 'red'), TypeError);
    assert.equal(kept.map.size, 0);
});

test('without storage, or with storage that refuses, choices hold for the visit', () => {
    for (const kept of [null, storage({}, { failing: true })]) {
        const settings = openSettings(kept);
        settings.set('pace', 'fast');
        assert.equal(settings.get('pace'), 'fast');
    }
});
