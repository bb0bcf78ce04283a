#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Sourced by end-to-end tests: a private PulseAudio server with a null sink, reached by
# PortAudio through ALSA's pulse plugin, and a recorder on the sink's monitor.
#   start_pulse        starts the server (returns 1 when it cannot)
#   start_recording F  records the sink to raw 22050 Hz mono s16le file F
#   stop_recording     ends the recording
#   stop_pulse         ends the server (also on exit)

start_pulse() {
    command -v pulseaudio >/dev/null && command -v parec >/dev/null || return 1
    PULSE_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR=$PULSE_DIR
    export PULSE_SERVER=unix:$PULSE_DIR/native
    mkdir -p "$PULSE_DIR/pulse"
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --load="module-native-protocol-unix socket=$PULSE_DIR/native auth-anonymous=1" \
        --load="module-null-sink sink_name=kalventor_test norewinds=1" \
        >"$PULSE_DIR/server.log" 2>&1 &
    PULSE_PID=$!
    trap stop_pulse EXIT
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_recording() {
    parec -d kalventor_test.monitor --format=s16le --rate=22050 --channels=1 \
        --latency-msec=20 >"$1" 2>/dev/null &
    RECORDER_PID=$!
    sleep 0.3
}

stop_recording() {
    sleep 0.5
    [ -n "${RECORDER_PID:-}" ] && kill "$RECORDER_PID" 2>/dev/null && wait "$RECORDER_PID" 2>/dev/null
    RECORDER_PID=
}

stop_pulse() {
    stop_recording
    [ -n "${PULSE_PID:-}" ] && kill "$PULSE_PID" 2>/dev/null && wait "$PULSE_PID" 2>/dev/null
    [ -n "${PULSE_DIR:-}" ] && rm -rf "$PULSE_DIR"
    PULSE_PID=
    PULSE_DIR=
}

# Decodes a raw recording with multimon-ng.
decode_raw() {
    sox -t raw -r 22050 -e signed -b 16 -c 1 "$1" -t raw - pad 0 2 2>/dev/null |
        multimon-ng -q -t raw -a MORSE_CW - 2>/dev/null | tr -d '\n' | sed 's/ *$//'
}
