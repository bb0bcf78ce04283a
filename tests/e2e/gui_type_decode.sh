#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Starts the real program on a virtual X display with a null sound server, types "paris"
# into the text box, records what it plays and decodes it with multimon-ng.
set -uo pipefail
program=$1
here=$(dirname "$0")
source "$here/pulse_session.sh"
for tool in sox multimon-ng Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
start_pulse || { echo "SKIP: no PulseAudio server could be started"; exit 77; }

work=$(mktemp -d)
# a copy of its own, so the settings file lands in the test's folder (portable use)
cp "$program" "$work/kalventor"
display=:$((50 + RANDOM % 400))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
    stop_pulse
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# 20 wpm: the speed the decoder settles on fastest
QT_QPA_PLATFORM=xcb "$work/kalventor" x=20 >"$work/app.log" 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^KALVENTOR 5[.]0[.]9' | head -1)
[ -n "$window" ] || { echo "FAIL: the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 1
xdotool windowfocus --sync "$window" 2>/dev/null || true

start_recording "$work/rec.raw"
xdotool type --delay 120 --window "$window" paris
sleep 7
stop_recording
heard=$(decode_raw "$work/rec.raw")
echo "decoded: '$heard'"
[ "$heard" = "PARIS" ] || { echo "FAIL: expected PARIS"; cat "$work/app.log"; exit 1; }
grep -q "Can't open the sound card" "$work/app.log" && { echo "FAIL: no sound card"; exit 1; }
echo ok
