#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole-process figures: CPU time of start-up, headless runs and figures, each goal measured
paired against its yardstick, and the worksheet against its numpy + matplotlib peer
(bench/sheet_peer.py: the same worksheet of 10 exercises and their 10 keys into a PDF: CPU, peak
memory and the PDF's size), and the largest sheet, 600 pages, for its peak memory.

    bench/whole_process.py [BUILD_DIR] [--rounds N] [--renewals N]

Each process is started with posix_spawn and waited for with wait4, so its own user + system
time is measured, not that of this script. A paired measurement runs the two commands in turn,
A B A B ..., so both see the same machine, and takes the ratio (or the difference) pair by pair;
the median of those is reported:

  start-up      `tastmod --help` and a headless run to the menu against `/bin/true`
                (goal: at most 1.8 times);
  renewal       a headless run of each page with N renewals (cursor up) against the same run
                with none, the difference divided by N (goal: at most 0.08 ms a renewal);
  figure        `tastmod figure` against the numpy + matplotlib peer bench/oscillograms_peer.py
                drawing the same three oscillograms (goal for QPSK: at most 1/120);
  figure all    the 30 pictures of `tastmod figure all` in one run (goal: at most 60 ms).
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SIGNALS = "01101001,10010110"
OPENING = {"ask": "1", "fsk": "2", "qpsk": "3"}


def run(cmd, memory=False):
    """Runs cmd with output discarded; returns (wall ms, cpu ms), and with memory=True also its
    peak resident memory in MB."""
    devnull = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(cmd[0], cmd, os.environ, file_actions=devnull)
    _, status, usage = os.wait4(pid, 0)
    wall = (time.perf_counter() - start) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(cmd))
    times = wall, (usage.ru_utime + usage.ru_stime) * 1000
    return times + (usage.ru_maxrss / 1024,) if memory else times


def paired(a, b, rounds):
    """CPU ms of a and b run in turn: (median of a, median of b, list of (a, b) pairs)."""
    run(a), run(b)   # warm the caches
    pairs = [(run(a)[1], run(b)[1]) for _ in range(rounds)]
    return statistics.median(p[0] for p in pairs), statistics.median(p[1] for p in pairs), pairs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--renewals", type=int, default=1000)
    args = parser.parse_args()
    tastmod = os.path.join(args.build, "tastmod")
    window = os.path.join(args.build, "tastmod-window")
    out = tempfile.mkdtemp(prefix="tastmod-bench-")
    png = os.path.join(out, "f.png")
    true = "/bin/true"

    print("| paired with `/bin/true`, %d rounds, CPU | tastmod | `/bin/true` | ratio (goal 1.8) |" % args.rounds)
    print("|---|---|---|---|")
    for name, cmd in (("`tastmod --help`", [tastmod, "--help"]),
                      ("`tastmod --headless`, to the menu", [tastmod, "--headless", "--keys", "wait:1"])):
        a, b, pairs = paired(cmd, [true], args.rounds)
        ratio = statistics.median(x / y for x, y in pairs if y > 0)
        print("| %s | %.2f ms | %.2f ms | %.2f |" % (name, a, b, ratio))

    print()
    print("| paired, %d renewals against none, %d rounds, CPU | a renewal (goal 0.08 ms) |"
          % (args.renewals, args.rounds))
    print("|---|---|")
    for page, key in OPENING.items():
        opened = "%s wait:1 01101001 wait:3 10010110 wait:5" % key
        files = {}
        for what, step in (("renewed", " Up wait:1"), ("waited", " wait:1")):
            files[what] = os.path.join(out, "%s-%s.txt" % (page, what))
            with open(files[what], "w") as f:
                f.write(opened + step * args.renewals)
        _, _, pairs = paired([tastmod, "--headless", "--keys-file", files["renewed"]],
                             [tastmod, "--headless", "--keys-file", files["waited"]], args.rounds)
        each = statistics.median((x - y) / args.renewals for x, y in pairs)
        print("| %s page | %.3f ms |" % (page.upper(), each))

    peer = os.path.join(HERE, "oscillograms_peer.py")
    print()
    print("| paired, %d rounds, CPU | `tastmod figure` | numpy + matplotlib | ratio |" % args.rounds)
    print("|---|---|---|---|")
    for page in ("ask", "qpsk"):
        a, b, pairs = paired([tastmod, "figure", page, "--signals", SIGNALS, "-o", png],
                             [sys.executable, peer, page, png] + SIGNALS.split(","), args.rounds)
        ratio = statistics.median(y / x for x, y in pairs if x > 0)
        print("| %s page: three oscillograms, keys to PNG | %.1f ms | %.0f ms | 1/%.0f |"
              % (page.upper(), a, b, ratio))

    cpu_cases = [
        ("`tastmod figure ask --scale 4` (2560 x 1920)",
         [tastmod, "figure", "ask", "--signals", SIGNALS, "--scale", "4", "-o", png]),
        ("`tastmod figure all`: 30 pictures in one run (goal 60 ms)",
         [tastmod, "figure", "all", "--signals", SIGNALS, "-o", out + "/"]),
    ]
    if os.path.exists(window):
        cpu_cases.append(("`tastmod-window --help` (loads SDL and its libraries)", [window, "--help"]))
    print()
    print("| whole process | CPU (median of %d) |" % args.rounds)
    print("|---|---|")
    for name, cmd in cpu_cases:
        cpu = [run(cmd)[1] for _ in range(args.rounds)]
        print("| %s | %.2f ms |" % (name, statistics.median(cpu)))

    # A worksheet: 10 ASK exercises and their 10 keys, 20 A4 pages, against the peer's, paired
    # round by round (goals: at most 1/20 of the peer's CPU and under 0.5 s; a quarter of the
    # 1.6 MB that each figure enlarged to 2560 x 1920 took).
    pdf = os.path.join(out, "sheet.pdf")
    peer_pdf = os.path.join(out, "peer.pdf")
    sheet_peer = os.path.join(HERE, "sheet_peer.py")
    rounds = max(3, args.rounds // 6)
    ours, theirs = [], []
    for _ in range(rounds):
        ours.append(run([tastmod, "sheet", "ask", "--count", "10", "--start-time", "10:00:00", "-o", pdf], True))
        theirs.append(run([sys.executable, sheet_peer, peer_pdf, "10"], True))
    print()
    print("| paired, %d rounds, median | tastmod sheet | numpy + matplotlib (PdfPages) | ratio |" % rounds)
    print("|---|---|---|---|")
    for name, index, unit in (("wall time", 0, "ms"), ("CPU", 1, "ms"), ("peak memory", 2, "MB")):
        a = statistics.median(r[index] for r in ours)
        b = statistics.median(r[index] for r in theirs)
        print("| 10 exercises + 10 keys, %s | %.0f %s | %.0f %s | 1/%.1f |" % (name, a, unit, b, unit, b / a))
    a, b = os.path.getsize(pdf) / 1024, os.path.getsize(peer_pdf) / 1024
    print("| 10 exercises + 10 keys, PDF size | %.0f KB | %.0f KB | 1/%.1f |" % (a, b, b / a))

    # The largest sheet: 300 exercises and their keys, 600 pages (goal: peak memory under 100 MB).
    wall, cpu, peak = run([tastmod, "sheet", "ask,fsk,qpsk", "--count", "100", "--start-time", "10:00:00",
                           "-o", pdf], True)
    print("| 300 exercises + 300 keys, 600 pages | %.1f s CPU, %.0f MB peak, %.1f MB PDF | | |"
          % (cpu / 1000, peak, os.path.getsize(pdf) / 1e6))

if __name__ == "__main__":
    main()
