#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package end to end: cpack builds it twice (the two must be byte-identical), lintian
# and the desktop's own validators check it, dpkg-deb unpacks it into a temporary folder, and the
# unpacked programs run from there.
#   deb_test.sh CPACK CPACK_CONFIG VERSION
set -euo pipefail
cpack=${1:?usage: deb_test.sh CPACK CPACK_CONFIG VERSION}
config=${2:?}
version=${3:?}

work=$(mktemp -d "${TMPDIR:-/tmp}/tastmod-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
pass() { echo "PASS: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

# The two builds run side by side, each in its own folder; the second starts a second later, so
# a time taken from the clock instead of from the commit would show as a difference.
"$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 &
first=$!
sleep 1.1
"$cpack" -G DEB --config "$config" -B "$work/again" >"$work/cpack-again.log" 2>&1 ||
    { cat "$work/cpack-again.log"; exit 1; }
wait "$first" || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/out/*.deb)
check "two builds of the package are byte-identical" cmp "$deb" "$work/again/$(basename "$deb")"

# Errors and warnings fail; of the notes, those on hardening do too. The notes are shown.
status=0
lintian -I --fail-on error,warning "$deb" >"$work/lintian.log" 2>"$work/lintian.err" || status=$?
[ "$status" = 0 ] || cat "$work/lintian.err"
check "lintian (status $status) finds no error, no warning and no hardening note"$'\n'"$(sed 's/^/    /' "$work/lintian.log")" \
    bash -c "[ $status = 0 ] && ! grep -E '^[EW]: |hardening' '$work/lintian.log'"

listing=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in usr/share/doc/tastmod/copyright usr/share/doc/tastmod/changelog.gz \
         usr/share/metainfo/tastmod.metainfo.xml usr/share/icons/hicolor/48x48/apps/tastmod.png \
         usr/share/icons/hicolor/256x256/apps/tastmod.png usr/share/man/man1/tastmod.1.gz; do
    check "dpkg-deb -c lists $f" grep -qx "\./$f" <<<"$listing"
done

depends=$(dpkg-deb -f "$deb" Depends)
check "depends on SDL2's runtime package ($depends)" grep -q 'libsdl2-2\.0-0' <<<"$depends"
check "depends on libdeflate's runtime package" grep -q 'libdeflate0' <<<"$depends"
check "depends on cairo's runtime package" grep -q 'libcairo2' <<<"$depends"

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
for f in bin/tastmod libexec/tastmod/tastmod-window libexec/tastmod/tastmod-sheet share/applications/tastmod.desktop \
         share/icons/hicolor/48x48/apps/tastmod.png share/icons/hicolor/256x256/apps/tastmod.png \
         share/man/man1/tastmod.1.gz share/doc/tastmod/copyright share/doc/tastmod/changelog.gz \
         share/metainfo/tastmod.metainfo.xml; do
    check "the package holds $f" test -s "$root/$f"
done
for f in bin/tastmod libexec/tastmod/tastmod-window libexec/tastmod/tastmod-sheet; do
    check "$f is a position-independent program with its relocations read-only and bound at start" \
        bash -c "readelf -h '$root/$f' | grep -q 'Type: *DYN (Position-Independent Executable' &&
                 readelf -lW '$root/$f' | grep -q GNU_RELRO &&
                 readelf -d '$root/$f' | grep -q '(FLAGS) *BIND_NOW'"
done
check "the copyright file is machine-readable and names the GPL 3 or later" \
    bash -c "head -1 '$root/share/doc/tastmod/copyright' | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' &&
             grep -q '^License: GPL-3.0-or-later$' '$root/share/doc/tastmod/copyright'"
check "the changelog names this version ($version)" \
    bash -c "gzip -dc '$root/share/doc/tastmod/changelog.gz' | head -1 | grep -q '^tastmod ($version) '"
msg=$(appstreamcli validate --no-net "$root/share/metainfo/tastmod.metainfo.xml" 2>&1) &&
    pass "appstreamcli validates the metainfo" || fail "appstreamcli validates the metainfo: $msg"
msg=$(desktop-file-validate "$root/share/applications/tastmod.desktop" 2>&1)
check "desktop-file-validate has nothing to say about the desktop entry${msg:+: $msg}" test -z "$msg"
check "the icons are 48 and 256 pixels square" \
    bash -c "file '$root/share/icons/hicolor/48x48/apps/tastmod.png' | grep -q '48 x 48' &&
             file '$root/share/icons/hicolor/256x256/apps/tastmod.png' | grep -q '256 x 256'"
check "the .desktop entry has German and English names and the categories" \
    bash -c "grep -q '^Name=' '$root/share/applications/tastmod.desktop' &&
             grep -q '^Name\[de\]=' '$root/share/applications/tastmod.desktop' &&
             grep -q '^Comment\[de\]=' '$root/share/applications/tastmod.desktop' &&
             grep -q '^Categories=Education;Engineering;' '$root/share/applications/tastmod.desktop'"

out=$("$root/bin/tastmod" --version)
check "the unpacked tastmod --version says '$out'" test "$out" = "tastmod $version"

"$root/bin/tastmod" figure qpsk --scheme print --prepared --scale 4 -o "$work/qpsk.png"
check "the unpacked tastmod makes a figure at 4x ($(file -b "$work/qpsk.png"))" \
    bash -c "file -b '$work/qpsk.png' | grep -q '2560 x 1920, 4-bit colormap'"

"$root/bin/tastmod" sheet fsk --count 2 -o "$work/fsk.pdf"
check "the unpacked tastmod hands a sheet to tastmod-sheet ($(file -b "$work/fsk.pdf"))" \
    bash -c "file -b '$work/fsk.pdf' | grep -q 'PDF document'"

# Without a display the window run reaches the unpacked tastmod-window, which reports it.
status=0
msg=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$root/bin/tastmod" --mute 2>&1) || status=$?
check "the unpacked tastmod hands the window to tastmod-window (status $status: $msg)" \
    bash -c "[ $status = 1 ] && ! grep -q 'missing' <<<'$msg' && grep -q -- '--headless' <<<'$msg'"

if [ "$failures" -gt 0 ]; then
    echo "deb test: $failures failed"
    exit 1
fi
echo "deb test: all passed"
