#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file names its licence in an SPDX line near its top, as LICENSE and the package's
# copyright file do: GPL-3.0-or-later.
#   spdx_test.sh SOURCE_DIR
set -euo pipefail
cd "${1:?usage: spdx_test.sh SOURCE_DIR}"
# Outside a git checkout (an unpacked source archive) there is no list of tracked files: skip.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "SKIP: not a git checkout"; exit 77; }
missing=$(git ls-files -- '*.cpp' '*.h' '*.sh' '*.py' '*.mjs' '*.js' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' \
              '*.html' '*.1' '*.desktop' '*.xml.in' |
          while read -r f; do
              head -n 5 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
          done)
if [ -n "$missing" ]; then
    echo "FAIL: no SPDX line (SPDX-License-Identifier: GPL-3.0-or-later) in the first five lines of:"
    echo "$missing" | sed 's/^/  /'
    exit 1
fi
echo "PASS: every source file names GPL-3.0-or-later"
