#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli ends by SIGINT or SIGTERM within 0.2 s whatever it is doing: waiting for
# standard input, or reading an endless input without a character to play. It exits by the
# signal (128+N) and leaves no temporary file.
set -uo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
limit_ms=200


# stop SIGNAL CODE FEED COMMAND...: runs COMMAND with standard input from the fifo `in`,
# fed by FEED (shell code writing to standard output, or "" for a writer that never
# writes), sends SIGNAL once it has run 0.5 s, and checks the exit code and the time taken.
stop() {
    local signal=$1 code=$2 feed=$3
    shift 3
    find . -mindepth 1 -delete
    mkfifo in
    if [ -n "$feed" ]; then
        (eval "$feed" >in 2>/dev/null) &
    else
        sleep 30 >in &
    fi
    local writer=$!
    env --default-signal="$signal" "$@" <in >/dev/null 2>err.txt &
    local pid=$!
    sleep 0.5
    # timed with the shell's own clock and a blocking wait: polling with a forked sleep
    # adds its own delays on a loaded machine
    local start=$EPOCHREALTIME
    kill -"$signal" "$pid"
    (sleep 2 && kill -KILL "$pid" 2>/dev/null) &
    local guard=$!
    local rc=0
    wait "$pid"
    rc=$?
    local end=$EPOCHREALTIME
    kill "$guard" 2>/dev/null
    wait "$guard" 2>/dev/null
    local took=$(((${end/./} - ${start/./}) / 1000))
    if [ "$rc" -eq 137 ]; then
        took=never
    fi
    kill "$writer" 2>/dev/null
    wait "$writer" 2>/dev/null
    if [ "$rc" -ne "$code" ] || [ "$took" = never ] || [ "$took" -gt "$limit_ms" ]; then
        echo "FAIL: '${*:2}' ($feed) after SIG$signal: exit $rc in $took ms, expected $code within $limit_ms ms"
        fail=1
    fi
    if compgen -G '*.part' >/dev/null; then
        echo "FAIL: '${*:2}' ($feed) left $(compgen -G '*.part')"
        fail=1
    fi
}

nothing_to_play="yes '' | tr '\\n' '\\0'"
hashes="yes '' | tr '\\n' '#'"
for signal in INT TERM; do
    code=$((128 + $(kill -l "$signal")))
    # waiting for standard input
    stop "$signal" "$code" "" "$cli" record - -o r.wav
    stop "$signal" "$code" "" "$cli" render - -o r.wav
    stop "$signal" "$code" "" "$cli" keys -
    stop "$signal" "$code" "" "$cli" decode -
    # an endless input that holds no character to play
    stop "$signal" "$code" "$nothing_to_play" "$cli" render - -o r.wav
    stop "$signal" "$code" "$hashes" "$cli" render - -o r.wav
    stop "$signal" "$code" "$nothing_to_play" "$cli" render --file in -o r.wav
done
[ $fail -eq 0 ] && echo "ok"
exit $fail
