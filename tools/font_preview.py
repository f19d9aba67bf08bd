#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measure and preview text in one of the program's glyph sheets.

usage: tools/font_preview.py SHEET.cpp SPACING "text" ["text" ...]
Prints, for each text (UTF-8, converted to code page 437), its width in pixels with the given
spacing (the x advance after the last character included, as kitText moves), and an ASCII
rendering. Codes past the font's last code are skipped without moving, as kitText does.
"""
import re
import sys

LOW = "\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def to_cp437(text):
    out = []
    for ch in text:
        if ord(ch) < 32:
            out.append(ord(ch))
        elif ch in LOW[1:]:
            out.append(LOW.index(ch))
        elif ch == "⌂":
            out.append(127)
        else:
            out.append(ch.encode("cp437")[0])
    return out


def parse(path):
    src = open(path, encoding="utf-8").read()
    m = re.search(r'R"sheet\((.*)\)sheet"', src, re.S)
    sheet = m.group(1) if m else src
    glyphs, default, cur, last, height = {}, None, None, 255, 0
    for raw in sheet.splitlines():
        line = raw.rstrip()
        body = line.lstrip()
        if not body or body.startswith(";"):
            continue
        if body.startswith(":"):
            rest = body[1:].split()
            cur = []
            if rest[0] == "default":
                default = cur
            else:
                glyphs[int(rest[0])] = cur
            continue
        if cur is not None and (body == "-" or set(body) <= set("#.")):
            cur.append("" if body == "-" else body)
            continue
        cur = None
        if body.startswith("last "):
            last = int(body[5:])
        elif body.startswith("height "):
            height = int(body[7:])
    if default is not None:
        for c in range(last + 1):
            glyphs.setdefault(c, default)
    return glyphs, last, height


def render(glyphs, last, height, codes, spacing):
    x, placed = 0, []
    for c in codes:
        if c > last or c not in glyphs:
            continue
        g = glyphs[c]
        placed.append((x, g))
        x += (len(g[0]) if g else 0) + spacing
    rows = max([height] + [len(g) for _, g in placed])
    canvas = [[" "] * max(x, 1) for _ in range(rows)]
    for gx, g in placed:
        for r, row in enumerate(g):
            for col, ch in enumerate(row):
                if ch == "#":
                    canvas[r][gx + col] = "#"
    return x, ["".join(r) for r in canvas]


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    glyphs, last, height = parse(sys.argv[1])
    spacing = int(sys.argv[2])
    for text in sys.argv[3:]:
        width, lines = render(glyphs, last, height, to_cp437(text), spacing)
        print(f"{width:4d} px  {text!r}")
        for ln in lines:
            print("      |" + ln)
    return 0


if __name__ == "__main__":
    sys.exit(main())
