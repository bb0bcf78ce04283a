#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# render --noise writes what a sound card plays: the background noise after a character is
# cut when the next one starts, so every element and every gap is as long as without noise,
# and only the noise after the last character is added at the end.
set -uo pipefail
cli=$1
here=$(dirname "$0")
source "$here/tone_runs.sh"
command -v sox >/dev/null || { echo "SKIP: sox is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
text="PARIS PARIS"
for noise in none 3; do
    options=()
    # a fixed seed: the same noise each run, so a run is not judged on a lucky or unlucky draw
    [ "$noise" = none ] || options=(--noise "$noise" --seed 1)
    "$cli" render --wpm 20 "${options[@]}" --text "$text" -o "$work/$noise.wav" ||
        { echo "FAIL: render ${options[*]} exited $?"; exit 1; }
    sox "$work/$noise.wav" -t raw -r 22050 -e signed -b 16 -c 1 "$work/$noise.raw"
    tone_runs "$work/$noise.raw" >"$work/$noise.runs"
done
# each element and gap within 1 ms (the noise moves the level threshold a little)
if ! paste "$work/none.runs" "$work/3.runs" | awk '
        $1 != $3 || ($2 - $4 > 22 || $4 - $2 > 22) { print "FAIL: line " NR ": " $0; bad = 1 }
        END { exit bad }'; then
    fail=1
fi
[ "$(wc -l <"$work/none.runs")" = "$(wc -l <"$work/3.runs")" ] ||
    { echo "FAIL: $(wc -l <"$work/3.runs") tones and gaps with noise, $(wc -l <"$work/none.runs") without"; fail=1; }
plain=$(soxi -s "$work/none.wav")
noisy=$(soxi -s "$work/3.wav")
# the noise after the last character: well under a second
((noisy - plain < 22050)) || { echo "FAIL: $noisy samples with noise, $plain without"; fail=1; }
heard=$("$cli" decode "$work/3.wav")
[ "${heard%% }" = "$text" ] || { echo "FAIL: the noisy file decodes as '$heard'"; fail=1; }
[ "$fail" -eq 0 ] && echo ok
exit $fail
