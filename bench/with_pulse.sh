#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Runs a benchmark of what is heard on a private PulseAudio server: its null sink is the
# default output and the sink's monitor the default input, which the benchmark records.
# Without a server it runs the benchmark as it is (it then says what it cannot measure).
#   bench/with_pulse.sh build/release/bench/bench_audiooutput [arguments]
set -uo pipefail
source "$(dirname "$0")/../tests/e2e/pulse_session.sh"
if start_pulse; then
    pactl set-default-sink kalventor_test
    pactl set-default-source kalventor_test.monitor
fi
"$@"
