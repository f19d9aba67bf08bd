#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""`tastmod sound` against its numpy peer (bench/sound_peer.py), both as whole processes:

    bench/sound_bench.py [BUILD_DIR] [--rounds N]

First both write the line of the same signals, and the two files must be the same to the byte.
Then, paired (A B A B ..., CPU of each process by wait4, the median of the pair-by-pair ratios):
`tastmod sound fsk --part line --repeat 100 --slow --framing none` (100 times 0.8 s of sound with
0.5 s of silence between) against the peer writing the same samples.
Goals: at most 1/10 of the peer's CPU; at least 2000 times faster than real time (the sound's
length over the command's wall time). Each round writes new files.
"""
import argparse
import filecmp
import os
import statistics
import sys
import tempfile

from whole_process import run

HERE = os.path.dirname(os.path.abspath(__file__))
SIGNALS = "10110010,01101100"
REPEAT = 100
SOUND_SECONDS = (2 * 480 + REPEAT * 38400 + (REPEAT - 1) * 24000) / 48000


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "build"))
    parser.add_argument("--rounds", type=int, default=30)
    args = parser.parse_args()
    tastmod = os.path.join(args.build, "tastmod")
    out = tempfile.mkdtemp(prefix="tastmod-sound-bench-")
    ours_wav, peer_wav = os.path.join(out, "ours.wav"), os.path.join(out, "peer.wav")
    line = ["sound", "fsk", "--part", "line", "--repeat", str(REPEAT), "--slow", "--framing", "none"]
    ours = [tastmod] + line + ["-o", ours_wav]
    peer = [sys.executable, os.path.join(HERE, "sound_peer.py"), SIGNALS, str(REPEAT), peer_wav]

    run(ours[:-2] + ["--signals", SIGNALS, "-o", ours_wav])
    run(peer)
    if not filecmp.cmp(ours_wav, peer_wav, shallow=False):
        sys.exit("the peer's samples differ from ours")

    def fresh(cmd, path):
        """Runs cmd writing a new file: the freeing of the last round's file is neither's work."""
        os.remove(path)
        return run(cmd)

    fresh(ours, ours_wav), fresh(peer, peer_wav)   # warm the caches
    pairs = []
    walls = []
    for _ in range(args.rounds):
        wall, cpu = fresh(ours, ours_wav)
        walls.append(wall)
        pairs.append((cpu, fresh(peer, peer_wav)[1]))
    a = statistics.median(p[0] for p in pairs)
    b = statistics.median(p[1] for p in pairs)
    ratio = statistics.median(x / y for x, y in pairs if y > 0)
    wall = statistics.median(walls)
    print("| paired with the numpy peer, %d rounds, CPU | tastmod | peer | ratio (goal 0.1) |"
          " wall | faster than real time (goal 2000) |" % args.rounds)
    print("|---|---|---|---|---|---|")
    print("| `tastmod sound fsk --part line --repeat %d --slow --framing none` (%.1f s of sound) |"
          " %.2f ms | %.2f ms | %.3f | %.2f ms | %.0f |"
          % (REPEAT, SOUND_SECONDS, a, b, ratio, wall, SOUND_SECONDS * 1000 / wall))
    for f in (ours_wav, peer_wav):
        os.remove(f)
    os.rmdir(out)


if __name__ == "__main__":
    main()
