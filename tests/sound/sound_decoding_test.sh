#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The FSK sound read by a real receiver: Debian's minimodem decodes the typed bits from every
# channel, from the line split by band as a modem's receive filter splits it (sox), and with the
# ITU-T assignment of the tones; soxi reads the header.
#   sound_decoding_test.sh TASTMOD     (exit 77 when minimodem or sox is missing)
set -euo pipefail
tastmod=${1:?usage: sound_decoding_test.sh TASTMOD}
for tool in minimodem sox soxi; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (tools/setup.sh test)"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
check() {   # what, expected, got
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: expected '$2', got '$3'"
        failures=$((failures + 1))
    fi
}
decode() {   # mark space rate file
    minimodem --rx -q --binary-output -M "$1" -S "$2" "$3" -f "$4" 2>/dev/null | tr -d '\n'
}

for pair in 00000000,11111111 11111111,00000000 01010101,10000001 10000001,01010101 10110010,01101100; do
    a=${pair%,*} b=${pair#*,}
    "$tastmod" sound fsk --part forward --signals "$pair" -o forward.wav
    "$tastmod" sound fsk --part back --signals "$pair" -o back.wav
    "$tastmod" sound fsk --part forward600 --signals "$pair" -o forward600.wav
    "$tastmod" sound fsk --signals "$pair" -o line.wav
    "$tastmod" sound fsk --part forward --mapping itu --signals "$pair" -o forward-itu.wav
    "$tastmod" sound fsk --part back --mapping itu --signals "$pair" -o back-itu.wav
    check "$pair forward" "$a" "$(decode 2100 1300 1200 forward.wav)"
    check "$pair back" "$b" "$(decode 450 390 75 back.wav)"
    check "$pair forward600" "$a" "$(decode 1700 1300 600 forward600.wav)"
    sox line.wav line-forward.wav sinc 900-2600
    sox line.wav line-back.wav sinc -600
    check "$pair line, forward band" "$a" "$(decode 2100 1300 1200 line-forward.wav)"
    check "$pair line, back band" "$b" "$(decode 450 390 75 line-back.wav)"
    check "$pair forward, itu" "$a" "$(decode 1300 2100 1200 forward-itu.wav)"
    check "$pair back, itu" "$b" "$(decode 390 450 75 back-itu.wav)"
done

# The two assignments differ: a standard receiver does not read the page's tones as typed.
"$tastmod" sound fsk --part forward --signals 10110010,01101100 -o forward.wav
got=$(decode 1300 2100 1200 forward.wav)
[ "$got" != 10110010 ] || { echo "FAIL: the page's tones decode as typed with the ITU-T assignment"; failures=$((failures + 1)); }

# The header: 44100 a second, 16 bits, one channel; the slow bare line is 0.8 s and 10 ms at each end.
"$tastmod" sound fsk --slow --framing none --sample-rate 44100 --signals 10110010,01101100 -o slow.wav
check "soxi rate" 44100 "$(soxi -r slow.wav)"
check "soxi bits" 16 "$(soxi -b slow.wav)"
check "soxi channels" 1 "$(soxi -c slow.wav)"
check "soxi samples" $((441 + 35280 + 441)) "$(soxi -s slow.wav)"
check "soxi encoding" "Signed Integer PCM" "$(soxi -e slow.wav)"

[ "$failures" = 0 ] || exit 1
echo "PASS: minimodem decodes every channel of 5 signal pairs; soxi reads the header"
