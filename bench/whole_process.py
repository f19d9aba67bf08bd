#!/usr/bin/python3
"""Whole-process figures: CPU time of start-up, headless runs and figures, and paired runs
against the numpy + matplotlib peers: bench/oscillograms_peer.py draws the same oscillograms as a
figure, bench/sheet_peer.py the same worksheet of 10 exercises and their 10 keys into a PDF.

    bench/whole_process.py [BUILD_DIR] [--rounds N]

Each process is started with posix_spawn and waited for with wait4, so its own user + system
time is measured, not that of this script. The paired comparison alternates the two commands
round by round, so both see the same machine; it reports medians of wall time.
"""
import argparse
import os
import statistics
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SIGNALS = "01101001,10010110"


def run(cmd):
    """Runs cmd with output discarded; returns (wall ms, cpu ms)."""
    devnull = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    start = time.perf_counter()
    pid = os.posix_spawn(cmd[0], cmd, os.environ, file_actions=devnull)
    _, status, usage = os.wait4(pid, 0)
    wall = (time.perf_counter() - start) * 1000
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(cmd))
    return wall, (usage.ru_utime + usage.ru_stime) * 1000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=30)
    args = parser.parse_args()
    tastmod = os.path.join(args.build, "tastmod")
    window = os.path.join(args.build, "tastmod-window")
    out = tempfile.mkdtemp(prefix="tastmod-bench-")
    png = os.path.join(out, "f.png")

    cpu_cases = [
        ("`tastmod --help`", [tastmod, "--help"]),
        ("`tastmod --headless`, to the menu", [tastmod, "--headless", "--keys", "wait:1"]),
        ("`tastmod figure ask` (keys to PNG)", [tastmod, "figure", "ask", "--signals", SIGNALS, "-o", png]),
        ("`tastmod figure qpsk` (keys to PNG)", [tastmod, "figure", "qpsk", "--signals", SIGNALS, "-o", png]),
        ("`tastmod figure ask --scale 4` (2560 x 1920)",
         [tastmod, "figure", "ask", "--signals", SIGNALS, "--scale", "4", "-o", png]),
        ("`tastmod figure all` (30 pictures)", [tastmod, "figure", "all", "--signals", SIGNALS, "-o", out + "/"]),
    ]
    if os.path.exists(window):
        cpu_cases.append(("`tastmod-window --help` (loads SDL and its libraries)", [window, "--help"]))
    print("| whole process | CPU (median of %d) |" % (args.rounds * 3))
    print("|---|---|")
    for name, cmd in cpu_cases:
        cpu = [run(cmd)[1] for _ in range(args.rounds * 3)]
        print("| %s | %.2f ms |" % (name, statistics.median(cpu)))

    peer = os.path.join(HERE, "oscillograms_peer.py")
    print()
    print("| paired, %d rounds, wall time | tastmod figure | numpy + matplotlib | ratio |" % args.rounds)
    print("|---|---|---|---|")
    for page in ("ask", "qpsk"):
        ours, theirs = [], []
        for _ in range(args.rounds):
            ours.append(run([tastmod, "figure", page, "--signals", SIGNALS, "-o", png])[0])
            theirs.append(run([sys.executable, peer, page, png] + SIGNALS.split(","))[0])
        a, b = statistics.median(ours), statistics.median(theirs)
        print("| %s page, three oscillograms, keys to PNG | %.1f ms | %.0f ms | 1/%.0f |" % (page, a, b, b / a))

    # A worksheet: 10 ASK exercises and their 10 keys, 20 A4 pages, ours at 300 dpi.
    pdf = os.path.join(out, "sheet.pdf")
    sheet_peer = os.path.join(HERE, "sheet_peer.py")
    rounds = max(3, args.rounds // 6)
    ours, theirs = [], []
    for _ in range(rounds):
        ours.append(run([tastmod, "sheet", "ask", "--count", "10", "--start-time", "10:00:00", "-o", pdf]))
        theirs.append(run([sys.executable, sheet_peer, pdf, "10"]))
    print()
    print("| paired, %d rounds | tastmod sheet | numpy + matplotlib (PdfPages) | ratio |" % rounds)
    print("|---|---|---|---|")
    for name, index in (("wall time", 0), ("CPU", 1)):
        a = statistics.median(r[index] for r in ours)
        b = statistics.median(r[index] for r in theirs)
        print("| 10 exercises + 10 keys, %s | %.0f ms | %.0f ms | 1/%.1f |" % (name, a, b, b / a))


if __name__ == "__main__":
    main()
