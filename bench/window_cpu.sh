#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window program's CPU use, for the window benchmarks. Source this file, then:
#   cpu_ticks            utime + stime of the process app_pid, all threads, in clock ticks
#   cpu_percent SECONDS  its CPU use over the next SECONDS, in percent of one core
# The figures come from /proc/PID/stat (fields 14 and 15; the name may hold blanks).

cpu_ticks() {
    local stat
    stat=$(<"/proc/$app_pid/stat")
    stat=${stat##*) }
    set -- $stat
    echo $(( ${12} + ${13} ))
}

cpu_percent() {
    local hz start_ticks end_ticks start_ns end_ns
    hz=$(getconf CLK_TCK)
    start_ticks=$(cpu_ticks)
    start_ns=$(date +%s%N)
    sleep "$1"
    end_ticks=$(cpu_ticks)
    end_ns=$(date +%s%N)
    awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
        'BEGIN { printf "%.2f", 100 * t / hz / (ns / 1e9) }'
}
