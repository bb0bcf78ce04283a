#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli record: one table of cases, each the command, its exit code, the one line it
# must print on stderr and what the folder must hold afterwards (hidden files included, so
# a temporary file left behind fails the case).
set -uo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0

# case_ CODE LINE FILES COMMAND
#   COMMAND runs through `eval` in a folder holding old.wav ("old") and a folder sub/, %cli
#   standing for the program; FILES is `ls -A` of the folder afterwards, on one line.
case_() {
    local code=$1 line=$2 files=$3 command=$4
    find . -mindepth 1 -delete
    printf old >old.wav
    mkdir sub
    local err rc
    err=$(eval "${command//%cli/\"\$cli\"}" 2>&1 >/dev/null)
    rc=$?
    local now
    now=$(ls -A | tr '\n' ' ' | sed 's/ $//')
    if [ "$rc" -ne "$code" ] || [ "$err" != "$line" ] || [ "$now" != "$files" ]; then
        echo "FAIL: '$command' gave exit $rc, stderr '$err', files '$now'"
        echo "      expected exit $code, '$line', files '$files'"
        fail=1
    fi
    if [ "$(cat old.wav 2>/dev/null)" != old ] && [[ "$command" != *"-o old.wav"* ]]; then
        echo "FAIL: '$command' changed old.wav"
        fail=1
    fi
}

p='kalventor-cli: '
case_ 0 "" "a.wav old.wav sub" '%cli record --text e -o a.wav'
case_ 0 "" "a.mp3 a.wav old.wav sub" '%cli record --text e --format mono8 --rate 11025 -o a.wav --mp3 a.mp3'
case_ 2 "${p}--format: mono9 not in {mono8,mono16,stereo8,stereo16}" "old.wav sub" \
    '%cli record --text e --format mono9 -o a.wav'
case_ 2 "${p}--rate: 8000 not in {22050,11025}" "old.wav sub" \
    '%cli record --text e --rate 8000 -o a.wav'
case_ 2 "${p}record needs --text TEXT, --file PATH or -" "old.wav sub" '%cli record -o a.wav'
case_ 1 "${p}cannot write missing/a.wav: No such file or directory" "old.wav sub" \
    '%cli record --text e -o missing/a.wav'
case_ 1 "${p}cannot write sub: Is a directory" "old.wav sub" '%cli record --text e -o sub'
case_ 1 "${p}cannot write missing/a.mp3: No such file or directory" "old.wav sub" \
    '%cli record --text e -o a.wav --mp3 missing/a.mp3'
case_ 0 "" "old.wav r.mp3 r.wav sub" '%cli render --text e -o r.wav --mp3 r.mp3'
case_ 1 "${p}cannot write missing/r.mp3: No such file or directory" "old.wav sub" \
    '%cli render --text e -o r.wav --mp3 missing/r.mp3'
# a file-size limit refuses the write as a full disk would: the old file stays as it was
case_ 1 "${p}cannot write old.wav: File too large" "old.wav sub" \
    '(ulimit -f 40; trap "" XFSZ; %cli record --text "paris paris paris" -o old.wav)'

# a signal while recording: the process ends by it and leaves no file behind
find . -mindepth 1 -delete
head -c 30000 /dev/zero | tr '\0' 'e' >long.txt
"$cli" record --file long.txt -o big.wav --mp3 big.mp3 &
pid=$!
for _ in $(seq 400); do
    compgen -G 'big.wav.*.part' >/dev/null && break
    sleep 0.05
done
kill -TERM "$pid"
wait "$pid"
rc=$?
if [ "$rc" -ne 143 ] || [ "$(ls -A | tr '\n' ' ')" != "long.txt " ]; then
    echo "FAIL: record stopped by SIGTERM gave exit $rc and left $(ls -A | tr '\n' ' ')"
    fail=1
fi

# the recording of e at 12 wpm: ten gaps of 2083 frames, 16-bit stereo, after the header
"$cli" record --text e -o e.wav
size=$(stat -c %s e.wav)
if [ "$size" -ne $((44 + 83320)) ]; then
    echo "FAIL: e.wav holds $size bytes, not $((44 + 83320))"
    fail=1
fi
exit $fail
