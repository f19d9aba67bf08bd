#!/usr/bin/env bash
# Builds Tastmod and its tests (installing missing Debian packages first) and runs the whole suite,
# the browser version's test in Chromium included.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh test
./web.sh test >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure -j"$jobs"
