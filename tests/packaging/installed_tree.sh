#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Installs the build tree into a temporary prefix and runs both programs from there: every
# file lands where the freedesktop conventions put it, and the window finds the install's
# data folder (the settings an administrator leaves there are a new user's first settings).
set -uo pipefail
build=$1
here=$(dirname "$0")
source "$here/installed_checks.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || {
    cat "$work/install.log"
    exit 1
}

id=org.kalventor.Kalventor
for file in bin/kalventor bin/kalventor-cli share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/kalventor.1.gz share/man/man1/kalventor-cli.1.gz \
    share/doc/kalventor/copyright; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$png" | grep -q "PNG image data, $size x $size" || fail "no ${size}x${size} icon"
done
[ -d "$prefix/share/kalventor" ] || fail "the data folder share/kalventor is missing"
for lang in en fr de it pt es hu; do
    [ -s "$prefix/share/kalventor/kalventor_$lang.qch" ] || fail "the help kalventor_$lang.qch is missing"
done
exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[ -x "$prefix/bin/${exec_line#Exec=}" ] || fail "the menu entry runs '${exec_line#Exec=}'"

printf '[KALVENTOR V5.0.9 DX]\r\nSPEED=37\r\n' >"$prefix/share/kalventor/kalventor.ini"
check_programs "$prefix" "$work"
grep -q '^SPEED=37' "$work/home/.config/kalventor/kalventor.ini" ||
    fail "the install's settings were not the first settings"

[ "$failures" -eq 0 ] || exit 1
echo ok
