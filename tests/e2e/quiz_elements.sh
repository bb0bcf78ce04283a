#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# A quiz on a (null) sound card, recorded from its monitor: each character starts after a
# silence of its own. Every element heard must be whole (a dash one tone of a dash's
# length), as long as in the rendered file, never cut by a dropout when the sound starts
# again after the wait.
set -uo pipefail
cli=$(realpath "$1")
here=$(dirname "$0")
source "$here/pulse_session.sh"
source "$here/tone_runs.sh"
command -v sox >/dev/null || { echo "SKIP: sox is not installed"; exit 77; }
start_pulse || { echo "SKIP: no PulseAudio server could be started"; exit 77; }
work=$(mktemp -d)
cleanup() {
    stop_pulse
    rm -rf "$work"
}
trap cleanup EXIT
count=6

"$cli" render --wpm 20 --text O -o "$work/ref.wav" || { echo "FAIL: render exited $?"; exit 1; }
sox "$work/ref.wav" -t raw -r 22050 -e signed -b 16 -c 1 "$work/ref.raw"
mapfile -t reference < <(tone_runs "$work/ref.raw" | awk '$1 == "tone" { print $2 }')
[ "${#reference[@]}" -eq 3 ] || { echo "FAIL: the rendered O has ${#reference[@]} tones"; exit 1; }
dash=${reference[0]}

# take: plays a quiz and prints the tones heard, in ms
take() {
    local pid
    start_recording "$work/rec.raw"
    # no answers: each character waits its whole delay, then the next starts from silence;
    # the input stays open (the end of the input would stop the quiz) until the quiz ends
    rm -f "$work/answers"
    mkfifo "$work/answers"
    sleep 60 >"$work/answers" &
    local open=$!
    "$cli" quiz --wpm 20 --set chosen:o --count "$count" --delay 1 --seed 1 \
        <"$work/answers" >"$work/quiz.log" 2>&1 &
    pid=$!
    for _ in $(seq 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$open" 2>/dev/null
    kill -0 "$pid" 2>/dev/null && { echo "FAIL: the quiz did not end" >&2; exit 1; }
    stop_recording
    tone_runs "$work/rec.raw" | awk '$1 == "tone" { printf "%.1f\n", $2 / 22.05 }'
}

dash_ms=$(awk -v d="$dash" 'BEGIN { printf "%.1f", d / 22.05 }')
# A stall of the sound server can insert one dropout into a take; a dropout the program
# makes comes back in the second take.
for attempt in 1 2; do
    mapfile -t heard < <(take)
    echo "take $attempt: rendered dash $dash_ms ms; heard tones (ms): ${heard[*]}"
    problems=()
    [ "${#heard[@]}" -eq $((3 * count)) ] ||
        problems+=("heard ${#heard[@]} tones, expected $((3 * count)) (a dropout splits a dash)")
    # 3 ms of slack for the sound server's resampling and the level threshold
    for ms in "${heard[@]}"; do
        awk -v h="$ms" -v d="$dash_ms" 'BEGIN { x = h - d; exit !(x > 3 || x < -3) }' &&
            problems+=("a tone of $ms ms where a dash is $dash_ms ms")
    done
    [ "${#problems[@]}" -eq 0 ] && { echo ok; exit 0; }
done
printf 'FAIL: %s\n' "${problems[@]}"
exit 1
