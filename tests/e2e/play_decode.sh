#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Plays text on a (null) sound card with kalventor-cli, records it and decodes it; the
# recorded keying must last as long as the rendered file's: no gap added between characters.
set -uo pipefail
cli=$1
here=$(dirname "$0")
source "$here/pulse_session.sh"
for tool in sox multimon-ng; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
start_pulse || { echo "SKIP: no PulseAudio server could be started"; exit 77; }
work=$(mktemp -d)

"$cli" play --list-devices | grep -q . || { echo "FAIL: no output device listed"; exit 1; }
"$cli" render --wpm 20 --text "PARIS PARIS" -o "$work/ref.wav"
sox "$work/ref.wav" -t raw -r 22050 -e signed -b 16 -c 1 "$work/ref.raw"
# span from first to last sample above a quarter of the peak, in samples
span() {
    od -An -v -td2 -w2 "$1" | awk '{v=$1<0?-$1:$1; if (v>1500){if(!f)f=NR; l=NR}} END{print l-f}'
}
rendered=$(span "$work/ref.raw")

# A stall of the sound server on a loaded machine can insert one dropout into a take; a gap
# the program adds is there in every take, so a second take decides.
for take in 1 2; do
    start_recording "$work/rec.raw"
    "$cli" play --wpm 20 --text "PARIS PARIS" || { echo "FAIL: play exited $?"; exit 1; }
    stop_recording
    heard=$(decode_raw "$work/rec.raw")
    [ "$heard" = "PARIS PARIS" ] || { echo "FAIL: decoded '$heard'"; exit 1; }
    recorded=$(span "$work/rec.raw")
    diff=$(( recorded > rendered ? recorded - rendered : rendered - recorded ))
    echo "take $take keyed span: recorded $recorded samples, rendered $rendered samples"
    # 5 ms of slack for the resampling of the sound server
    [ "$diff" -le 110 ] && break
    [ "$take" = 2 ] && { echo "FAIL: timing differs by $diff samples"; exit 1; }
done
rm -rf "$work"
echo "ok"
