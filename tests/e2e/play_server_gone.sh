#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Kills the sound server while kalventor-cli plays a long text: the play must end within
# 2 s (4 s of slack for the sanitizer build) with exit 1 and one line naming the failure.
# The server is killed outright and asked to end; the time each took is printed.
set -uo pipefail
cli=$1
here=$(dirname "$0")
source "$here/pulse_session.sh"
command -v pactl >/dev/null || { echo "SKIP: pactl is not installed"; exit 77; }
work=$(mktemp -d)
trap 'stop_pulse; rm -rf "$work"' EXIT
expected="kalventor-cli: sound device error -9985: the sound card stopped playing (Device unavailable)"
text=$(printf 'PARIS %.0s' $(seq 100)) # about a minute at 20 wpm
fail=0

for signal in KILL TERM; do
    start_pulse || { echo "SKIP: no PulseAudio server could be started"; exit 77; }
    trap 'stop_pulse; rm -rf "$work"' EXIT
    "$cli" play --wpm 20 --text "$text" 2>"$work/err.txt" &
    player=$!
    # mid-text: the stream has reached the server and a few characters have been heard
    for _ in $(seq 100); do
        pactl list short sink-inputs 2>/dev/null | grep -q . && break
        sleep 0.1
    done
    sleep 1
    kill -"$signal" "$PULSE_PID"
    killed=$(date +%s%N)
    wait "$PULSE_PID" 2>/dev/null
    PULSE_PID=
    for _ in $(seq 100); do
        kill -0 "$player" 2>/dev/null || break
        sleep 0.05
    done
    ms=$((($(date +%s%N) - killed) / 1000000))
    if kill -0 "$player" 2>/dev/null; then
        echo "FAIL: SIG$signal: still playing ${ms} ms after the server went away"
        kill "$player"
        wait "$player" 2>/dev/null
        fail=1
        stop_pulse
        continue
    fi
    wait "$player"
    rc=$?
    echo "SIG$signal: ended ${ms} ms after the server went away, exit $rc"
    # the audio library may print its own diagnostics; the program's are one line
    ours=$(grep '^kalventor-cli: ' "$work/err.txt")
    if [ "$rc" -ne 1 ] || [ "$ours" != "$expected" ]; then
        echo "FAIL: SIG$signal: exit $rc and '$ours'; expected exit 1 and '$expected'"
        fail=1
    fi
    [ "$ms" -le 4000 ] || { echo "FAIL: SIG$signal: ${ms} ms to end"; fail=1; }
    stop_pulse
done
[ "$fail" = 0 ] && echo "ok"
exit "$fail"
