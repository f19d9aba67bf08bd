#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The peer of `tastmod sheet`: numpy + matplotlib draw a worksheet of the ASK page's oscillograms,
N exercises (bit rows only) and their N keys (with the curves), one A4 landscape page each, into
a multi-page PDF (PdfPages), with a caption under each picture.

    sheet_peer.py OUT.pdf [N]

The curves are those of oscillograms_peer.py, 541 points a cell; the signals are random from a
fixed seed. Debian's python3-matplotlib and python3-numpy; the Agg backend, no window.
"""
import os
import sys

import matplotlib

matplotlib.use("Agg")
from matplotlib.backends.backend_pdf import PdfPages  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from oscillograms_peer import ask_curves  # noqa: E402


def bit_rows(ax, a, b):
    c = [a[k] if k % 2 == 0 else b[k] for k in range(8)]
    for bits, high, low, colour in ((a, 227, 247, "tab:blue"), (b, 301, 321, "tab:red"),
                                    (c, 379, 399, "tab:green")):
        for k, bit in enumerate(bits):
            x = 15 + 54 * k
            if bit:
                ax.fill_between([x, x + 54], high, low, color=colour, linewidth=0)
            else:
                ax.plot([x, x + 54], [low, low], color=colour, linewidth=1)


def page(pdf, number, a, b, with_curves):
    fig = plt.figure(figsize=(11.69, 8.27))   # A4 landscape
    ax = fig.add_axes([0.1, 0.15, 0.8, 0.75])
    ax.set_xlim(0, 640)
    ax.set_ylim(480, 0)
    ax.axis("off")
    for y0 in (247, 277, 321, 352, 399, 427):
        ax.axhline(y0, color="0.6", linewidth=0.5)
    bit_rows(ax, a, b)
    if with_curves:
        for (x, y), colour in ask_curves(a, b):
            ax.plot(np.rint(x), np.rint(y), ",", color=colour)
    kind = "Lösung" if with_curves else "Aufgabe"
    fig.text(0.5, 0.08, "%s %d — ASK: PCM-Signal A = %s, PCM-Signal B = %s"
             % (kind, number, "".join(map(str, a)), "".join(map(str, b))), ha="center")
    pdf.savefig(fig, dpi=300)
    plt.close(fig)


def main():
    out = sys.argv[1]
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    rng = np.random.default_rng(1000)
    signals = [(list(rng.integers(0, 2, 8)), list(rng.integers(0, 2, 8))) for _ in range(n)]
    with PdfPages(out) as pdf:
        for with_curves in (False, True):
            for number, (a, b) in enumerate(signals, 1):
                page(pdf, number, a, b, with_curves)


if __name__ == "__main__":
    main()
