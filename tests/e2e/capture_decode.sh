#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# The sound-card input on a private PulseAudio server: a rendering played into a null sink
# is captured from the sink's monitor (the server's default input) and decoded.
set -uo pipefail
cli=$1
capture=$2
here=$(dirname "$0")
source "$here/pulse_session.sh"
command -v paplay >/dev/null || { echo "SKIP: paplay is not installed"; exit 77; }
start_pulse || { echo "SKIP: no PulseAudio server could be started"; exit 77; }
pactl set-default-source kalventor_test.monitor
work=$(mktemp -d)
trap 'rm -rf "$work"; stop_pulse' EXIT
text="CQ DE F5ABC"
"$cli" render --wpm 20 --text "$text" -o "$work/cq.wav" || exit 1
KALVENTOR_CAPTURE_WAV="$work/cq.wav" KALVENTOR_CAPTURE_SINK=kalventor_test \
    KALVENTOR_CAPTURE_TEXT="$text" QT_QPA_PLATFORM=offscreen "$capture" decodesWhatTheSinkPlays
