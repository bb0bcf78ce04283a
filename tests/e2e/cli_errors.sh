#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli refuses bad input with one line on stderr, exit code 2, and no file left.
set -uo pipefail
cli=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

expect_usage_error() {
    local err rc
    err=$("$cli" "$@" 2>&1 >/dev/null)
    rc=$?
    if [ $rc -ne 2 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [ -z "$err" ]; then
        echo "FAIL: '$*' gave exit $rc and stderr '$err'"
        fail=1
    fi
    if [ -n "$(ls -A "$work")" ]; then
        echo "FAIL: '$*' left files: $(ls -A "$work")"
        fail=1
        rm -f "$work"/*
    fi
}

expect_usage_error
expect_usage_error frobnicate
expect_usage_error render --text hi
expect_usage_error render -o "$work/a.wav"
expect_usage_error render --wpm 4 --text hi -o "$work/a.wav"
expect_usage_error render --wpm 71 --text hi -o "$work/a.wav"
expect_usage_error render --wpm twelve --text hi -o "$work/a.wav"
expect_usage_error render --weight 6 --text hi -o "$work/a.wav"
expect_usage_error render --level 3 --text hi -o "$work/a.wav"
expect_usage_error render --pitch 99 --text hi -o "$work/a.wav"
expect_usage_error render --text hi --file x -o "$work/a.wav"
expect_usage_error render --file "$work/missing.txt" -o "$work/a.wav"
expect_usage_error render --text hi -o "$work/no/such/folder/a.wav"
expect_usage_error render --bogus --text hi -o "$work/a.wav"
expect_usage_error timing
expect_usage_error timing --wpm 12 --pitch 700
expect_usage_error render --wpm

out=$("$cli" timing --wpm 16)
expected=$'dash_frames 4688\ndash_ms 213\ndot_frames 1562\ndot_ms 71\ngap_frames 1562\ngap_ms 71'
if [ "$out" != "$expected" ]; then
    echo "FAIL: timing printed: $out"
    fail=1
fi
out=$("$cli" timing --wpm 12 --weight 5)
case "$out" in
    *"dot_frames 1250"*"gap_frames 2083"*) ;;
    *) echo "FAIL: weight 5 timing: $out"; fail=1 ;;
esac
[ $fail -eq 0 ] && echo "all refusals correct"
exit $fail
