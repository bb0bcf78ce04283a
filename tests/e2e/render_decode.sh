#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Renders text with kalventor-cli and decodes it back with an independent decoder.
set -euo pipefail
cli=$1
here=$(dirname "$0")
for tool in sox multimon-ng; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {
    local expected=$1 wav=$2
    local heard
    heard=$(bash "$here/decode_wav.sh" "$wav")
    if [ "$heard" != "$expected" ]; then
        echo "FAIL: expected '$expected', decoded '$heard' from $wav"
        exit 1
    fi
    echo "ok: $expected"
}

"$cli" render --wpm 20 --text "PARIS PARIS" -o "$work/paris.wav"
check "PARIS PARIS" "$work/paris.wav"

# UTF-8 lower case from standard input, other pitch, weight and level
printf 'cq de f5abc\n' | "$cli" render --wpm 18 --pitch 700 --level -6 - -o "$work/cq.wav"
check "CQ DE F5ABC" "$work/cq.wav"

# 22050 Hz, 16-bit, stereo
format="$(sox --i -r "$work/paris.wav") $(sox --i -b "$work/paris.wav") $(sox --i -c "$work/paris.wav")"
[ "$format" = "22050 16 2" ] || { echo "FAIL: rate, bits, channels: $format"; exit 1; }

# to standard output: a pipe gets sizes that say "unknown", a file the real ones
"$cli" render --wpm 20 --text "PARIS PARIS" -o - | cat >"$work/piped.wav"
check "PARIS PARIS" "$work/piped.wav"
"$cli" render --wpm 20 --text "PARIS PARIS" -o - >"$work/redirected.wav"
cmp -s "$work/redirected.wav" "$work/paris.wav" || { echo "FAIL: -o - to a file differs"; exit 1; }

