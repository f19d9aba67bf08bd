#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing, then configures and builds into build/.
#   tools/setup.sh run    what building and starting the program needs
#   tools/setup.sh test   that, plus what the test suite needs (Xvfb and friends for the window test)
#   tools/setup.sh bench  that, plus the numpy + matplotlib peer of bench/whole_process.py
#   tools/setup.sh packages P...   only install those of the Debian packages P that are missing (web.sh)
#   tools/setup.sh sanitize   the test build again in build-asan/ with clang, AddressSanitizer,
#                             UndefinedBehaviorSanitizer and the libFuzzer targets (after `test`)
#   tools/setup.sh MODE --no-build   only install what MODE needs (test.sh, before a build that
#                                    runs in the background, where sudo could not ask)
set -euo pipefail
cd "$(dirname "$0")/.."

build_packages=(g++ cmake make pkg-config libsdl2-dev libpng-dev libdeflate-dev libcairo2-dev zlib1g-dev)
# lintian, appstream and desktop-file-utils check the package the way a distribution would;
# poppler-utils reads the worksheets' PDFs back; fonts-droid-fallback has the CJK letters that a
# worksheet's title in another script is drawn with; minimodem and sox decode and read the sounds;
# openbox is the window manager of the window test's fast Alt+Enter chords.
test_packages=(libgtest-dev libbenchmark-dev xvfb xdotool x11-apps imagemagick python3 dpkg-dev file
               lintian appstream desktop-file-utils poppler-utils fonts-droid-fallback minimodem sox
               openbox)
bench_packages=(python3-matplotlib python3-numpy optipng)
# clang's sanitizer and libFuzzer runtimes are only recommended by clang-14; llvm-14 brings the
# symbolizer that puts file and line into sanitizer reports.
sanitize_packages=(clang-14 libclang-rt-14-dev llvm-14)

mode=${1:-run}
wanted=("${build_packages[@]}")
case "$mode" in
    test) wanted+=("${test_packages[@]}") ;;
    bench) wanted+=("${test_packages[@]}" "${bench_packages[@]}") ;;
    packages) shift; wanted=("$@") ;;
    sanitize) wanted+=("${test_packages[@]}" "${sanitize_packages[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    install=(apt-get install -y --no-install-recommends "${missing[@]}")
    if [ "$(id -u)" = 0 ]; then
        echo "tastmod setup: installing ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq
        DEBIAN_FRONTEND=noninteractive "${install[@]}"
    elif command -v sudo >/dev/null 2>&1; then
        echo "tastmod setup: installing ${missing[*]} (through sudo)"
        sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq
        sudo DEBIAN_FRONTEND=noninteractive "${install[@]}"
    else
        echo "tastmod setup: these Debian packages are missing; install them as root and run this again:" >&2
        echo "  apt-get update && ${install[*]}" >&2
        exit 1
    fi
fi

[ "$mode" = packages ] || [ "${2:-}" = --no-build ] && exit 0

jobs=$(nproc 2>/dev/null || echo 2)
if [ "$mode" = sanitize ]; then
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
        -DTASTMOD_TESTS=ON -DTASTMOD_BENCH=OFF -DTASTMOD_SANITIZE=ON -DTASTMOD_FUZZ=ON >/dev/null
    cmake --build build-asan -j"$jobs"
elif [ "$mode" != run ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASTMOD_TESTS=ON -DTASTMOD_BENCH=ON >/dev/null
    cmake --build build -j"$jobs"
else
    # The program and what installing it takes (icons, man page, changelog): GoogleTest and Google
    # Benchmark are not needed to run it.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTASTMOD_TESTS=OFF -DTASTMOD_BENCH=OFF >/dev/null
    cmake --build build -j"$jobs"
fi
