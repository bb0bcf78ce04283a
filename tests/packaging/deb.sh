#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Builds the .deb from the build tree, installs it on this machine with apt-get (its
# dependencies as dpkg-shlibdeps computed them), runs both programs from /usr and removes
# the package again, leaving none of its files. Needs root and apt; a Kalventor package the
# machine already has is left alone.
set -uo pipefail
build=$1
here=$(dirname "$0")
source "$here/installed_checks.sh"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ "$(id -u)" -eq 0 ] || { echo "SKIP: installing a package needs root"; exit 77; }
for tool in apt-get dpkg dpkg-deb dpkg-shlibdeps cpack; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
if dpkg-query -W -f='${Status}' kalventor 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: a kalventor package is installed on this machine already"
    exit 77
fi

work=$(mktemp -d)
installed=0
cleanup() {
    [ "$installed" -eq 1 ] && apt-get remove --purge -y -qq kalventor >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log"
    exit 1
}
deb=$(ls "$work"/package/kalventor_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: cpack made no kalventor_*.deb"; cat "$work/cpack.log"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libc6 libqt6widgets6 libportaudio2 libsndfile1 qt6-translations-l10n; do
    grep -q "\b$library\b" <<<"$depends" || fail "the computed dependencies lack $library"
done

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; exit 1; }
installed=1
[ "$(command -v kalventor-cli)" = /usr/bin/kalventor-cli ] || fail "kalventor-cli is not on the path"
check_programs /usr "$work"
if command -v man >/dev/null; then
    for page in kalventor kalventor-cli; do
        man -w "$page" >/dev/null 2>&1 || fail "man does not find $page"
    done
fi
desktop-file-validate /usr/share/applications/org.kalventor.Kalventor.desktop 2>/dev/null ||
    { command -v desktop-file-validate >/dev/null && fail "the installed menu entry is not valid"; }

files=$(dpkg-query -L kalventor | while read -r path; do [ -d "$path" ] || echo "$path"; done)
DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq kalventor >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get remove failed"; }
installed=0
dpkg-query -W -f='${Status}' kalventor 2>/dev/null | grep -q 'install ok installed' &&
    fail "kalventor is still installed"
for path in $files; do
    [ ! -e "$path" ] || fail "$path is left after the removal"
done
[ ! -e /usr/share/kalventor ] || fail "/usr/share/kalventor is left after the removal"

[ "$failures" -eq 0 ] || exit 1
echo "ok: $deb"
