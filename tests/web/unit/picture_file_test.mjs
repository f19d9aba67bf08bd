// SPDX-License-Identifier: GPL-3.0-or-later
// The saved picture's file: its chunks, their CRCs, the rows packed and enlarged, its name.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { crc32, pictureFileName, pngChunk, pngFile, pngRows } from '../../../platform/web/page/picture_file.mjs';

// The chunks of a PNG file: type, data, whether the CRC is right.
function chunks(bytes) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength), out = [];
    assert.deepEqual([...bytes.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
    for (let at = 8; at < bytes.length;) {
        const length = view.getUint32(at), type = String.fromCharCode(...bytes.subarray(at + 4, at + 8));
        const data = bytes.subarray(at + 8, at + 8 + length);
        out.push({ type, data, crcRight: view.getUint32(at + 8 + length) === crc32(bytes.subarray(at + 4, at + 8 + length)) });
        at += 12 + length;
    }
    return out;
}

test('the CRC is the one PNG files carry', () => {
    // Every PNG file ends in this IEND chunk.
    assert.deepEqual([...pngChunk('IEND', new Uint8Array(0))], [0, 0, 0, 0, 73, 69, 78, 68, 0xae, 0x42, 0x60, 0x82]);
    assert.equal(crc32(new TextEncoder().encode('123456789')), 0xcbf43926);
});

test('rows: a filter byte, then two pixels a byte, each pixel a block of scale x scale', () => {
    const rows = pngRows({ pixels: Uint8Array.of(1, 2, 3, 15, 4, 5), width: 3, height: 2, scale: 2 });
    assert.deepEqual([...rows], [0, 0x11, 0x22, 0x33, 0, 0x11, 0x22, 0x33, 0, 0xff, 0x44, 0x55, 0, 0xff, 0x44, 0x55]);
    // An odd width leaves the last byte's low half empty.
    assert.deepEqual([...pngRows({ pixels: Uint8Array.of(7, 8, 9), width: 3, height: 1, scale: 1 })], [0, 0x78, 0x90]);
});

test('the file: IHDR, PLTE, pHYs, IDATs of at most 8192 bytes, IEND, every CRC right', async () => {
    const pixels = new Uint8Array(640 * 480).map((_, i) => (i * 7 + (i >> 9)) % 16);
    const palette = new Uint8Array(48).map((_, i) => i * 5);
    const file = await pngFile({ pixels, palette, width: 640, height: 480, scale: 4, pixelsPerMetre: 16000 });
    const list = chunks(file);
    assert.ok(list.every((c) => c.crcRight));
    const types = list.map((c) => c.type).filter((t, i, all) => t !== 'IDAT' || all[i - 1] !== 'IDAT');
    assert.deepEqual(types, ['IHDR', 'PLTE', 'pHYs', 'IDAT', 'IEND']);
    assert.deepEqual([...list[0].data], [0, 0, 10, 0, 0, 0, 7, 128, 4, 3, 0, 0, 0]);
    assert.deepEqual([...list[1].data], [...palette]);
    assert.deepEqual([...list[2].data], [0, 0, 0x3e, 0x80, 0, 0, 0x3e, 0x80, 1]);
    const idat = list.filter((c) => c.type === 'IDAT');
    assert.ok(idat.length > 1 && idat.every((c, i) => c.data.length === 8192 || i === idat.length - 1));
    const joined = new Uint8Array(idat.reduce((n, c) => n + c.data.length, 0));
    idat.reduce((at, c) => (joined.set(c.data, at), at + c.data.length), 0);
    const rows = new Uint8Array(await new Response(new Blob([joined]).stream()
        .pipeThrough(new DecompressionStream('deflate'))).arrayBuffer());
    assert.deepEqual(rows, pngRows({ pixels, width: 640, height: 480, scale: 4 }));
});

test('the name is the local time to the second', () => {
    assert.equal(pictureFileName(new Date(2026, 0, 5, 7, 8, 9)), 'tastmod-20260105-070809.png');
    assert.equal(pictureFileName(new Date(2026, 11, 31, 23, 59, 58)), 'tastmod-20261231-235958.png');
});
