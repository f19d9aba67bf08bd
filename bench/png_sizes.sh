#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The size of the program's pictures against optipng's best of the same pixels: `figure all` at
# the given scale (default 1) with fixed signals, every file then optimised by `optipng -o7`.
# Goals: at most 1.1 times optipng's bytes at scale 1, 1.2 times at --scale 4.
# Usage: bench/png_sizes.sh PATH_TO_TASTMOD [SCALE]
# Needs: optipng (Debian: optipng; tools/setup.sh bench installs it).
set -euo pipefail

tastmod=${1:?usage: png_sizes.sh PATH_TO_TASTMOD [SCALE]}
scale=${2:-1}
command -v optipng >/dev/null || { echo "png_sizes: optipng not found"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/ours" "$work/best"
"$tastmod" figure all --scale "$scale" --signals 01101001,10010110 -o "$work/ours/"
cp "$work"/ours/*.png "$work/best/"
find "$work/best" -name '*.png' -print0 | xargs -0 -P "$(nproc)" -n 1 optipng -quiet -o7
ours=$(cat "$work"/ours/*.png | wc -c)
best=$(cat "$work"/best/*.png | wc -c)
awk -v o="$ours" -v b="$best" -v s="$scale" -v n="$(ls "$work/ours" | wc -l)" \
    'BEGIN { printf "png_sizes: figure all --scale %d (%d pictures): %d bytes, optipng -o7 %d bytes, %.3f times\n", s, n, o, b, o / b }'
