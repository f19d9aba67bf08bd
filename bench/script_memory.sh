#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak memory (maximum resident set) of headless runs of big key scripts, against the program alone:
#   zeros   one token of 10,000,000 "0" characters (ten million keys typed ahead)
#   ups     3,333,334 "Up" tokens (10 MB)
#   waits   "0 wait:0.001 " a million times (13 MB; a key and a wait each)
# Target: the script costs at most four times its size above the program alone.
# Usage: bench/script_memory.sh PATH_TO_TASTMOD      Needs: python3.
set -eu

tastmod=${1:?usage: script_memory.sh PATH_TO_TASTMOD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
open(f"{work}/empty", "w").write("wait:1")
open(f"{work}/zeros", "w").write("0" * 10_000_000)
open(f"{work}/ups", "w").write("Up " * 3_333_334)
open(f"{work}/waits", "w").write("0 wait:0.001 " * 1_000_000)
PY

python3 - "$tastmod" "$work" <<'PY'
import os, resource, subprocess, sys
tastmod, work = sys.argv[1], sys.argv[2]

def peak_kib(name):
    pid = os.fork()
    if pid == 0:
        os.execv(tastmod, [tastmod, "--headless", "--keys-file", f"{work}/{name}"])
    _, status, usage = os.wait4(pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"script_memory: {name}: exit status {os.waitstatus_to_exitcode(status)}")
    return usage.ru_maxrss

alone = peak_kib("empty")
print(f"script_memory: the program alone  {alone / 1024:6.1f} MB")
for name in ("zeros", "ups", "waits"):
    size = os.path.getsize(f"{work}/{name}")
    peak = peak_kib(name)
    factor = (peak - alone) * 1024 / size
    verdict = "ok" if factor <= 4 else "OVER"
    print(f"script_memory: {name:6} {size / 1e6:5.1f} MB script  peak {peak / 1024:6.1f} MB  "
          f"{factor:4.2f} x the script above the program (target <= 4)  {verdict}")
PY
