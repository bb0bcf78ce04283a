#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Runs the sound-device contract test with a (null) sound card present, so that its sound
# card row runs instead of being skipped.
set -uo pipefail
contract=$1
here=$(dirname "$0")
source "$here/pulse_session.sh"
start_pulse || { echo "SKIP: no PulseAudio server could be started"; exit 77; }
KALVENTOR_REQUIRE_SOUND_DEVICE=1 QT_QPA_PLATFORM=offscreen "$contract" "${@:2}"
