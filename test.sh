#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Tastmod and its tests (installing missing Debian packages first) and runs them all:
#   1. the suite (ctest in build/);
#   2. the same suite built with clang, AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/),
#      the window test under Xvfb included, and the two libFuzzer targets for TASTMOD_FUZZ_SECONDS
#      each (default 30; a finding fails the run).
#   3. the browser version built by ./web.sh and checked in Chromium (a test of the first suite).
# ./test.sh --quick runs only the first part, for daily work; CI runs it all.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc 2>/dev/null || echo 2)
# The long tests mostly wait in real time (a browser, a window under Xvfb): ctest runs three tests
# a core, so that the short ones keep the cores busy meanwhile; on a large machine at most eight
# more than its cores, so that the tests that watch a window in real time are not starved.
tests=$((jobs * 3))
[ "$tests" -le $((jobs + 8)) ] || tests=$((jobs + 8))

tools/setup.sh test
./web.sh test >/dev/null
if [ "${1:-}" != --quick ]; then
    # The sanitizer build goes on beside the first suite, at the lowest priority: it takes only the
    # time the tests leave the cores, and never their own. Its messages are shown once it is done.
    tools/setup.sh sanitize --no-build
    # (A process group of its own, to be ended as a whole, but no session of its own: a session is
    # a scheduling group of its own, beside which the lowest priority would count for nothing.)
    asan_log=$(mktemp)
    set -m
    nice -n 19 tools/setup.sh sanitize >"$asan_log" 2>&1 &
    asan_build=$!
    set +m
    trap 'kill -- -"$asan_build" 2>/dev/null || true; rm -f "$asan_log"' EXIT
fi
ctest --test-dir build --output-on-failure -j"$tests"
[ "${1:-}" = --quick ] && exit 0

status=0
wait "$asan_build" || status=$?
trap 'rm -f "$asan_log"' EXIT
cat "$asan_log"
[ "$status" = 0 ] || exit "$status"
cmake build-asan -DTASTMOD_FUZZ_SECONDS="${TASTMOD_FUZZ_SECONDS:-30}" >/dev/null
# Any report ends the process with status 86, which no test expects.
export ASAN_OPTIONS=halt_on_error=1:exitcode=86:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export UBSAN_OPTIONS=halt_on_error=1:exitcode=86:print_stacktrace=1
export LSAN_OPTIONS=exitcode=86:print_suppressions=0:suppressions=$PWD/tests/lsan_suppressions.txt
[ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] && export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
echo "tastmod test: the sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer) and the fuzz targets"
# The fuzz targets first, a core each and nothing beside them, then the rest side by side.
ctest --test-dir build-asan --output-on-failure -j"$jobs" -L '^fuzz$'
ctest --test-dir build-asan --output-on-failure -j"$tests" -LE '^fuzz$' -E '^(web|install)\.'
