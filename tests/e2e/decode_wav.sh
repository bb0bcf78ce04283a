#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Prints what multimon-ng hears in a WAV file (mono mix, two seconds of tail so that
# the last character is flushed).
set -euo pipefail
sox "$1" -t raw -r 22050 -e signed -b 16 -c 1 - pad 0 2 2>/dev/null |
    multimon-ng -q -t raw -a MORSE_CW - 2>/dev/null | tr -d '\n' | sed 's/ *$//'
