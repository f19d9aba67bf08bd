#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser version, one self-contained page, into build-web/tastmod.html (installing the
# missing Debian packages first) and prints where the page is.
#   ./web.sh        the page (Debian's emscripten; no download at build time)
#   ./web.sh test   also what the browser test needs: Debian's chromium, playwright-core from npm
set -euo pipefail
cd "$(dirname "$0")"

packages=(emscripten binaryen cmake make node-terser zopfli)
command -v node >/dev/null 2>&1 || packages+=(nodejs)
if [ "${1:-}" = test ]; then
    packages+=(chromium)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
fi
tools/setup.sh packages "${packages[@]}" >&2

# emcc's JavaScript tools find Debian's node modules (acorn and friends) there.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-web -j"$(nproc 2>/dev/null || echo 2)" >&2

if [ "${1:-}" = test ]; then
    # The version the lock file names, installed once; never a browser download.
    want=$(node -p "require('./tests/web/package-lock.json').packages['node_modules/playwright-core'].version")
    have=$(node -p "require('./tests/web/node_modules/playwright-core/package.json').version" 2>/dev/null || true)
    if [ "$want" != "$have" ]; then
        PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund >&2
    fi
fi
echo "page: $PWD/build-web/tastmod.html"
