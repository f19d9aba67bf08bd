#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the window's picture against the headless program's screen of the same keys.

usage: picture_check.py sharp|whole CAPTURE.ppm HEADLESS.ppm [HEADLESS.ppm ...]

CAPTURE is the whole output (the window, or the display in full screen); it passes when it passes
with one of the HEADLESS screens (a blinking mark may be caught in either phase). Checked:
  - the picture's place: for sharp, the largest 4:3 rectangle that fits, its long side the
    output's and the other rounded to a pixel; for whole, the largest whole factor; centred;
  - the bars around it are black, and the picture reaches the rectangle's edges;
  - whole, and sharp at a whole factor: every output pixel is its screen pixel, exactly;
  - sharp: at the centre of every screen pixel the output shows that pixel. Sharp bilinear may
    blend a screen pixel's edge over at most one output pixel, so where the output pixel's centre
    lies past the crisp part of its block, the neighbours may show by as much as the filter
    weights there allow (plus two levels of rounding); anything more is a fault.
Prints one line; exit status 0 when it passes, 1 when not.
"""
import math
import sys

SCREEN_W, SCREEN_H = 640, 480


def read_ppm(path):
    with open(path, 'rb') as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b'#':
            pos = data.index(b'\n', pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b'P6' or fields[3] != b'255':
        sys.exit(f'{path}: not an 8-bit binary PPM')
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def fit(width, height, scaling):
    if scaling == 'whole':
        k = max(1, min(width // SCREEN_W, height // SCREEN_H))
        w, h = SCREEN_W * k, SCREEN_H * k
    elif width * SCREEN_H <= height * SCREEN_W:
        w, h = width, (width * 2 * SCREEN_H + SCREEN_W) // (2 * SCREEN_W)
    else:
        w, h = (height * 2 * SCREEN_W + SCREEN_H) // (2 * SCREEN_H), height
    return (width - w) // 2, (height - h) // 2, w, h


def check(scaling, capture, screen):
    width, height, out = capture
    sw, sh, src = screen
    if (sw, sh) != (SCREEN_W, SCREEN_H):
        return f'the headless screen is {sw} x {sh}'
    x0, y0, w, h = fit(width, height, scaling)
    where = f'{w} x {h} at ({x0}, {y0}) of {width} x {height}'

    def at(x, y):
        p = (y * width + x) * 3
        return out[p:p + 3]

    # Black bars, and a picture that reaches its rectangle's edges where the screen does.
    for y in range(height):
        row = out[y * width * 3:(y + 1) * width * 3]
        inside = y0 <= y < y0 + h
        spans = [(0, x0), (x0 + w, width)] if inside else [(0, width)]
        for a, b in spans:
            if any(row[a * 3:b * 3]):
                return f'{where}: the bar in row {y} is not black'

    def lit(data, x, y, stride):
        p = (y * stride + x) * 3
        return any(data[p:p + 3])
    edges = {'top': (range(SCREEN_W), [0]), 'bottom': (range(SCREEN_W), [SCREEN_H - 1]),
             'left': ([0], range(SCREEN_H)), 'right': ([SCREEN_W - 1], range(SCREEN_H))}
    out_edges = {'top': (range(x0, x0 + w), [y0]), 'bottom': (range(x0, x0 + w), [y0 + h - 1]),
                 'left': ([x0], range(y0, y0 + h)), 'right': ([x0 + w - 1], range(y0, y0 + h))}
    for name, (xs, ys) in edges.items():
        if any(lit(src, x, y, SCREEN_W) for x in xs for y in ys):
            oxs, oys = out_edges[name]
            if not any(lit(out, x, y, width) for x in oxs for y in oys):
                return f'{where}: the picture does not reach its {name} edge'

    k = max(1, -(-w // SCREEN_W), -(-h // SCREEN_H))
    exact = scaling == 'whole' or (w == SCREEN_W * k and h == SCREEN_H * k)
    if exact:
        k = w // SCREEN_W
        for oy in range(h):
            sy = oy // k
            srow = src[sy * SCREEN_W * 3:(sy + 1) * SCREEN_W * 3]
            want = b''.join(srow[sx * 3:sx * 3 + 3] * k for sx in range(SCREEN_W))
            p = ((y0 + oy) * width + x0) * 3
            if out[p:p + w * 3] != want:
                ox = next(i for i in range(w) if out[p + i * 3:p + i * 3 + 3] != want[i * 3:i * 3 + 3])
                return f'{where}: output pixel ({x0 + ox}, {y0 + oy}) is not screen pixel ({ox // k}, {sy})'
        return None

    crisp = (k - 1) / (2 * k)   # half the unblended part of a block, in screen pixels

    def weight(o, s, size, screen_size):
        centre = (o + 0.5) * screen_size / size
        return min(1.0, max(0.0, (abs(centre - (s + 0.5)) - crisp) * k) + 0.02)

    worst = None
    for sy in range(SCREEN_H):
        oy = y0 + (2 * sy + 1) * h // (2 * SCREEN_H)
        wy = weight(oy - y0, sy, h, SCREEN_H)
        for sx in range(SCREEN_W):
            ox = x0 + (2 * sx + 1) * w // (2 * SCREEN_W)
            wx = weight(ox - x0, sx, w, SCREEN_W)
            have = at(ox, oy)
            p = (sy * SCREEN_W + sx) * 3
            want = src[p:p + 3]
            if have == want:
                continue
            blend = 1 - (1 - wx) * (1 - wy)
            for c in range(3):
                spread = 0
                for ny in (sy - 1, sy, sy + 1):
                    for nx in (sx - 1, sx, sx + 1):
                        if 0 <= nx < SCREEN_W and 0 <= ny < SCREEN_H:
                            spread = max(spread, abs(src[(ny * SCREEN_W + nx) * 3 + c] - want[c]))
                if abs(have[c] - want[c]) > blend * spread + 2:
                    return (f'{where}: at the centre of screen pixel ({sx}, {sy}), output ({ox}, {oy}), '
                            f'{tuple(have)} is not the screen\'s {tuple(want)}')
    return None


def main():
    if len(sys.argv) < 4 or sys.argv[1] not in ('sharp', 'whole'):
        sys.exit(__doc__)
    capture = read_ppm(sys.argv[2])
    problems = []
    for path in sys.argv[3:]:
        problem = check(sys.argv[1], capture, read_ppm(path))
        if problem is None:
            x0, y0, w, h = fit(capture[0], capture[1], sys.argv[1])
            print(f'the picture is {w} x {h} at ({x0}, {y0}) of {capture[0]} x {capture[1]}, on black, '
                  f'and shows the headless screen')
            return 0
        problems.append(problem)
    print(min(problems, key=len))
    return 1


if __name__ == '__main__':
    sys.exit(main())
