// SPDX-License-Identifier: GPL-3.0-or-later
// The screen as a PNG file, as `tastmod figure --scale 4` writes it: colour type 3 at 4 bits, the
// 16-entry palette as shown, rows unfiltered, the resolution in a pHYs chunk; chunks IHDR, PLTE,
// pHYs, IDAT (at most 8192 bytes each), IEND. The program hands over the colour numbers and the
// palette (tastmod.savePicture); zlib's stream comes from the browser (CompressionStream).

// The CRC-32 of each byte value, made when the first picture is saved rather than while the page
// loads.
let crcTable = null;
function crcTableOf() {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k)
            c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        table[n] = c >>> 0;
    }
    return table;
}

export function crc32(bytes) {
    const table = crcTable ??= crcTableOf();
    let c = 0xffffffff;
    for (const b of bytes)
        c = table[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

// One chunk: length, type, data, CRC of type and data.
export function pngChunk(type, data) {
    const out = new Uint8Array(12 + data.length);
    const view = new DataView(out.buffer);
    view.setUint32(0, data.length);
    for (let i = 0; i < 4; ++i)
        out[4 + i] = type.charCodeAt(i);
    out.set(data, 8);
    view.setUint32(8 + data.length, crc32(out.subarray(4, 8 + data.length)));
    return out;
}

// The image's rows for IDAT before compression: each a filter byte (0, none) and the pixels
// enlarged to scale x scale blocks, two to a byte, the left one in the high half.
export function pngRows({ pixels, width, height, scale }) {
    const w = width * scale, rowBytes = 1 + Math.ceil(w / 2);
    const out = new Uint8Array(rowBytes * height * scale);
    const row = new Uint8Array(rowBytes);
    for (let y = 0; y < height; ++y) {
        row.fill(0);
        for (let x = 0; x < w; ++x) {
            const v = pixels[y * width + Math.floor(x / scale)] & 15;
            row[1 + (x >> 1)] |= x & 1 ? v : v << 4;
        }
        for (let r = 0; r < scale; ++r)
            out.set(row, (y * scale + r) * rowBytes);
    }
    return out;
}

// zlib's stream of `bytes`, by the browser (or node).
export async function zlibStream(bytes) {
    const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate'));
    return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The whole file's bytes.
export async function pngFile(picture, deflate = zlibStream) {
    const { width, height, scale, palette, pixelsPerMetre } = picture;
    const header = new Uint8Array(13);
    const h = new DataView(header.buffer);
    h.setUint32(0, width * scale);
    h.setUint32(4, height * scale);
    header.set([4, 3, 0, 0, 0], 8);   // 4 bits, indexed, deflate, adaptive filtering, no interlace
    const parts = [Uint8Array.of(137, 80, 78, 71, 13, 10, 26, 10), pngChunk('IHDR', header),
                   pngChunk('PLTE', palette.subarray(0, 48))];
    if (pixelsPerMetre > 0) {
        const phys = new Uint8Array(9);
        const p = new DataView(phys.buffer);
        p.setUint32(0, pixelsPerMetre);
        p.setUint32(4, pixelsPerMetre);
        phys[8] = 1;   // the unit is the metre
        parts.push(pngChunk('pHYs', phys));
    }
    const data = await deflate(pngRows(picture));
    for (let at = 0; at < data.length; at += 8192)
        parts.push(pngChunk('IDAT', data.subarray(at, at + 8192)));
    parts.push(pngChunk('IEND', new Uint8Array(0)));
    const out = new Uint8Array(parts.reduce((n, part) => n + part.length, 0));
    let at = 0;
    for (const part of parts) {
        out.set(part, at);
        at += part.length;
    }
    return out;
}

// The file's name: tastmod-YYYYMMDD-HHMMSS.png, the local time of `date`.
export function pictureFileName(date) {
    const two = (n) => String(n).padStart(2, '0');
    return `tastmod-${date.getFullYear()}${two(date.getMonth() + 1)}${two(date.getDate())}-` +
           `${two(date.getHours())}${two(date.getMinutes())}${two(date.getSeconds())}.png`;
}

// The Bild speichern button and Alt+S: the program hands over the screen shown, the page
// downloads it as a file.
export function installSaving({ document, window, tastmod, button }) {
    tastmod.pictureToSave = async (picture) => {
        const bytes = await pngFile(picture);
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
        link.download = pictureFileName(new Date());
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    };
    const save = () => {
        if (tastmod.savePicture)
            tastmod.savePicture();
    };
    button.addEventListener('click', save);
    window.addEventListener('keydown', (e) => {
        if (e.altKey && !e.ctrlKey && !e.metaKey && (e.key === 's' || e.key === 'S' || e.code === 'KeyS')) {
            e.preventDefault();
            e.stopImmediatePropagation();
            save();
        }
    }, true);
}
