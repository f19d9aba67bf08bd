// SPDX-License-Identifier: GPL-3.0-or-later
// The pace asked for at the start, and the control's choices from the program's table.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { paceOptions } from '../../../platform/web/page/pace.mjs';
import { askedFor } from '../../../platform/web/page/settings.mjs';

const paceAskedFor = (search, remembered) => askedFor(search, 'pace', remembered);

test('the address comes before the remembered pace, which comes before none', () => {
    assert.deepEqual(paceAskedFor('?pace=class', 'slow'), { text: 'class', fromAddress: true });
    assert.deepEqual(paceAskedFor('?x=1&pace=250', 'slow'), { text: '250', fromAddress: true });
    assert.deepEqual(paceAskedFor('', 'slow'), { text: 'slow', fromAddress: false });
    assert.deepEqual(paceAskedFor('?scheme=print', undefined), { text: '', fromAddress: false });
    // Decoded as the address gives it; the program's reader judges it.
    assert.deepEqual(paceAskedFor('?pace=class%00x', null), { text: 'class\u0000x', fromAddress: true });
});

const table = [{ name: 'instant', label: 'sofort' }, { name: 'fast', label: 'schnell' },
               { name: 'class', label: 'Unterricht' }, { name: 'slow', label: 'langsam' }];

test('the choices are the program\'s table, and a number of steps only while it runs at one', () => {
    const named = table.map((p) => ({ value: p.name, text: p.label }));
    assert.deepEqual(paceOptions(table, null), named);
    assert.deepEqual(paceOptions(table, { name: 'class', label: 'Unterricht' }), named);
    assert.deepEqual(paceOptions(table, { name: '250', label: '250 Schritte/s' }),
                     [...named, { value: '250', text: '250 Schritte/s' }]);
});
