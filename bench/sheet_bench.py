#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The worksheet's CPU against its numpy + matplotlib peer, paired round by round:

    bench/sheet_bench.py [BUILD_DIR] [--rounds N] [--count N]

`tastmod sheet ask --count N` (default 10: N exercises and their N keys, 2N A4 pages) and
bench/sheet_peer.py making the same number of pages run in turn, A B A B ..., so that both see
the same machine (pin it to one core: `taskset -c 3 bench/sheet_bench.py`). Each round's ratio
is taken pair by pair; the table gives the median with the first and third quartile, so that
the noise of a shared machine shows. Goal: at most 1/20 of the peer's CPU, and under 0.5 s.
Needs Debian's python3-matplotlib and python3-numpy (tools/setup.sh bench).
"""
import argparse
import os
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from whole_process import run  # noqa: E402


def spread(values):
    """The median of values, its first and its third quartile."""
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return median, q1, q3


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--count", type=int, default=10)
    args = parser.parse_args()
    tastmod = os.path.join(os.path.abspath(args.build), "tastmod")
    with tempfile.TemporaryDirectory() as out:
        pdf, peer_pdf = os.path.join(out, "sheet.pdf"), os.path.join(out, "peer.pdf")
        ours_cmd = [tastmod, "sheet", "ask", "--count", str(args.count), "--start-time", "10:00:00", "-o", pdf]
        peer_cmd = [sys.executable, os.path.join(HERE, "sheet_peer.py"), peer_pdf, str(args.count)]
        run(ours_cmd), run(peer_cmd)   # warm the caches
        ours, theirs = [], []
        for _ in range(args.rounds):
            ours.append(run(ours_cmd, True))
            theirs.append(run(peer_cmd, True))
        cpu_ours = [r[1] for r in ours]
        cpu_theirs = [r[1] for r in theirs]
        ratios = [b / a for a, b in zip(cpu_ours, cpu_theirs)]
        print("| paired, %d rounds: median (quartiles) | tastmod sheet | numpy + matplotlib (PdfPages) | ratio |"
              % args.rounds)
        print("|---|---|---|---|")
        a, b, r = spread(cpu_ours), spread(cpu_theirs), spread(ratios)
        print("| %d exercises + %d keys, CPU | %.0f ms (%.0f to %.0f) | %.0f ms (%.0f to %.0f) | "
              "1/%.1f (1/%.1f to 1/%.1f) |" % ((args.count, args.count) + a + b + r))
        print("| peak memory | %.1f MB | %.1f MB | |"
              % (statistics.median(o[2] for o in ours), statistics.median(t[2] for t in theirs)))
        print("| the PDF | %.0f KB | %.0f KB | |" % (os.path.getsize(pdf) / 1024, os.path.getsize(peer_pdf) / 1024))


if __name__ == "__main__":
    main()
