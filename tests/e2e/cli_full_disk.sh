#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli rendering onto a full disk (a 1 MiB tmpfs): one line naming the file and
# the reason, exit code 1, nothing left behind and an older file kept. Mounting needs
# root; elsewhere the test is skipped.
set -uo pipefail
cli=$1
disk=$(mktemp -d)
if ! mount -t tmpfs -o size=1M tmpfs "$disk" 2>/dev/null; then
    rmdir "$disk"
    echo "SKIP: cannot mount a tmpfs here"
    exit 77
fi
text=$(mktemp)
trap 'umount "$disk"; rmdir "$disk"; rm -f "$text"' EXIT
head -c 100000 /dev/zero | tr '\0' 'e' >"$text"
fail=0

render() {
    local err rc
    err=$("$cli" render --wpm 70 --file "$text" -o "$disk/out.wav" 2>&1 >/dev/null)
    rc=$?
    if [ $rc -ne 1 ] || [ "$err" != "kalventor-cli: cannot write $disk/out.wav: No space left on device" ]; then
        echo "FAIL: exit $rc, stderr (first lines):"
        printf '%s\n' "$err" | head -3
        fail=1
    fi
}

render
if [ -n "$(ls -A "$disk")" ]; then
    echo "FAIL: left $(ls -A "$disk")"
    fail=1
fi
echo old >"$disk/out.wav"
render
if [ "$(ls -A "$disk")" != out.wav ] || [ "$(cat "$disk/out.wav")" != old ]; then
    echo "FAIL: the older file was not kept: $(ls -A "$disk")"
    fail=1
fi
[ $fail -eq 0 ] && echo "ok"
exit $fail
