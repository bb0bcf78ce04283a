#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Sourced by end-to-end tests that measure elements.
#   tone_runs RAW   the tones and silences of a raw 22050 Hz mono s16le file, one per line:
#                   "tone N" or "gap N", N in samples. A tone is where some sample of the last
#                   40 (more than a period of the 800 Hz tone) is above a quarter of the
#                   file's peak, so a dropout of 2 ms or more splits it; the silences before
#                   the first tone and after the last are left out.
tone_runs() {
    od -An -v -td2 -w2 "$1" | awk '
        { v[NR] = $1 < 0 ? -$1 : $1; if (v[NR] > peak) peak = v[NR] }
        END {
            for (i = 1; i <= NR; i++) {
                if (v[i] > peak / 4) last = i
                on = last && i - last < 40
                if (on && !was) { if (end) print "gap", i - end; start = i }
                if (!on && was) { print "tone", i - start; end = i }
                was = on
            }
            if (was) print "tone", NR + 1 - start
        }'
}
