// SPDX-License-Identifier: GPL-3.0-or-later
// The page's layout: across the side column beside the picture, upright the bar under it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { arrangement, deviceRows, placement } from '../../../platform/web/page/layout.mjs';

test('across, the side column takes what the 4:3 picture leaves', () => {
    const cases = [
        // window, key bar, side column, stage, too narrow for the help
        [{ width: 1366, height: 768 }, false, 342, 1024, false],
        [{ width: 1366, height: 768 }, true, 342, 1024, false],
        // No room beside the picture: the bar still gets its 200 px, the column alone 96.
        [{ width: 1024, height: 768 }, true, 200, 824, true],
        [{ width: 1024, height: 768 }, false, 96, 928, true],
        // Much room: the bar's column is at most 40 % of the window.
        [{ width: 2000, height: 600 }, true, 800, 1200, false],
        [{ width: 844, height: 390 }, true, 324, 520, false],
    ];
    for (const [size, bar, side, stage, narrow] of cases) {
        const got = arrangement(size, bar);
        assert.deepEqual(got, { across: true, sideWidth: side, stageWidth: stage, narrow },
                         `${size.width} x ${size.height}${bar ? ' with the bar' : ''}`);
    }
});

test('upright and square windows put everything below the picture', () => {
    for (const size of [{ width: 390, height: 844 }, { width: 600, height: 600 }])
        assert.deepEqual(arrangement(size, true), { across: false, sideWidth: 0, stageWidth: 0, narrow: false });
});

test('the picture is centred across; upright it sits at the top, right above the keys', () => {
    const stage = { width: 780, height: 1400 }, shown = { width: 780, height: 585 };
    assert.deepEqual(placement(stage, shown, false, 2), { left: 0, top: 0, width: 390, height: 292.5 });
    assert.deepEqual(placement({ width: 1200, height: 768 }, { width: 1024, height: 768 }, true, 1),
                     { left: 88, top: 0, width: 1024, height: 768 });
    assert.deepEqual(placement({ width: 1000, height: 900 }, { width: 1000, height: 750 }, true, 1),
                     { left: 0, top: 75, width: 1000, height: 750 });
});

test('the device rows of changed screen rows take one row beyond each edge', () => {
    assert.deepEqual(deviceRows(0, 480, 768), { top: 0, bottom: 768 });
    assert.deepEqual(deviceRows(100, 116, 768), { top: 159, bottom: 187 });
    assert.deepEqual(deviceRows(100, 116, 960), { top: 199, bottom: 233 });
});
