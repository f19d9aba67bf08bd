#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a bounded time, starting from the committed seed corpus; new inputs go to
# WORK_DIR/corpus (the seeds are only read), a finding to WORK_DIR/crash-* and the exit status.
# Usage: bash fuzz/run.sh FUZZ_BINARY SEED_DIR WORK_DIR [SECONDS]   (default 30)
# A longer run, e.g. an hour:  bash fuzz/run.sh build-asan/fuzz/tastmod_fuzz_program \
#                                  fuzz/corpus/program build-asan/fuzz/work-program 3600
set -euo pipefail

binary=${1:?usage: run.sh FUZZ_BINARY SEED_DIR WORK_DIR [SECONDS]}
seeds=${2:?seed directory}
work=${3:?work directory}
seconds=${4:-30}

mkdir -p "$work/corpus"
# -timeout: one input running longer than this is a finding (a hang); -rss_limit_mb likewise.
exec "$binary" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -max_len=4096 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" "$seeds"
