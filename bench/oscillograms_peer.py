#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The peer of `tastmod figure`: numpy + matplotlib draw the same three oscillograms of a page
(8 bit cells of 54 pixels, 541 points a cell, as the program sets them) into a 640 x 480 PNG.

    oscillograms_peer.py ask|qpsk OUT.png [A B]

A and B are the two PCM signals as eight 0/1 each (default 01101001 10010110). Debian's
python3-matplotlib and python3-numpy; the Agg backend, no window.
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

PI = np.float32(3.1415927)


def cells(bits, curve):
    """Concatenates one curve segment per bit: (x, y) of 541 points a cell from x 15."""
    t = np.cumsum(np.full(541, np.float32(0.1), dtype=np.float32)) - np.float32(0.1)
    xs, ys = [], []
    for k, bit in enumerate(bits):
        xs.append(15 + 54 * k + t)
        ys.append(curve(t, bit))
    return np.concatenate(xs), np.concatenate(ys)


def ask_curves(a, b):
    c = [a[k] if k % 2 == 0 else b[k] for k in range(8)]
    ook = cells(a, lambda t, bit: 277 - 12 * bit * np.sin(2 * PI * t / 6.75))
    bask = cells(b, lambda t, bit: 352 - 12 * np.sin(2 * PI * t / 6.75 + PI * bit))

    def dcf(t, bit):
        reduction = 27.0 if bit else 13.5
        return 427 - np.where(t < reduction, 3, 12) * np.sin(2 * PI * t / 6.75)

    return [(ook, "tab:blue"), (bask, "tab:red"), (cells(c, dcf), "tab:green")]


def qpsk_curves(a, b):
    phases = {(0, 0): PI / 4, (0, 1): 7 * PI / 4, (1, 0): 3 * PI / 4, (1, 1): 5 * PI / 4}
    i = cells(a, lambda t, bit: 277 - np.sin(PI * 2 * t / 18 + PI * bit) * 12)
    q = cells(b, lambda t, bit: 352 - np.sin(PI * 2 * t / 18 + PI * bit + PI / 2) * 12)
    pairs = list(zip(a, b))
    x, _ = cells(a, lambda t, bit: t)
    y = np.concatenate(
        [392 - np.sin(PI * 2 * ((x[k * 541:(k + 1) * 541] - 15 - 54 * k)) / 18 + phases[p]) * 17
         for k, p in enumerate(pairs)])
    return [(i, "tab:blue"), (q, "tab:red"), ((x, y), "tab:purple")]


def main():
    page, out = sys.argv[1], sys.argv[2]
    a = [int(ch) for ch in (sys.argv[3] if len(sys.argv) > 3 else "01101001")]
    b = [int(ch) for ch in (sys.argv[4] if len(sys.argv) > 4 else "10010110")]
    curves = ask_curves(a, b) if page == "ask" else qpsk_curves(a, b)
    fig = plt.figure(figsize=(6.4, 4.8), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ax.set_xlim(0, 640)
    ax.set_ylim(480, 0)
    ax.axis("off")
    for y0 in (277, 352, 427 if page == "ask" else 392):
        ax.axhline(y0, color="0.6", linewidth=0.5)
    for (x, y), colour in curves:
        ax.plot(np.rint(x), np.rint(y), ",", color=colour)  # one pixel a point
    fig.savefig(out)


if __name__ == "__main__":
    main()
