#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The man page and --help name the same options, pages and colour schemes.
#   man_page_test.sh TASTMOD MAN_PAGE
set -euo pipefail
tastmod=${1:?usage: man_page_test.sh TASTMOD MAN_PAGE}
page=${2:?}

# The pages and schemes are the ones figure --help lists (made from the page registry).
figure_help=$("$tastmod" figure --help)
pages=$(sed -n 's/^  PAGE  *\(.*\), or all$/\1/p' <<<"$figure_help")
schemes=$(sed -n 's/^  --scheme NAME  *\(.*\), or all$/\1/p' <<<"$figure_help" | sed 's/ (default)//')
[ -n "$pages" ] && [ -n "$schemes" ] || { echo "FAIL: figure --help lists no pages or no schemes"; exit 1; }
names=$(sed 's/, /|/g' <<<"$pages, $schemes")
words() { grep -oP -- "(?<![A-Za-z0-9-])--?[a-z][a-z-]*|(?<![A-Za-z0-9-])($names)(?![A-Za-z0-9-])" | sort -u; }
help_words=$("$tastmod" --help | words)
# roff writes a minus as \- and fonts as \fB...\fP.
man_words=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page" | grep -v '^\.TH' | words)

missing=$(comm -23 <(echo "$help_words") <(echo "$man_words"))
extra=$(comm -13 <(echo "$help_words") <(echo "$man_words"))
status=0
[ -z "$missing" ] || { echo "FAIL: in --help, not in the man page: $missing"; status=1; }
[ -z "$extra" ] || { echo "FAIL: in the man page, not in --help: $extra"; status=1; }
[ "$status" = 0 ] && echo "PASS: man page and --help agree on $(echo "$help_words" | wc -l) words"
exit "$status"
