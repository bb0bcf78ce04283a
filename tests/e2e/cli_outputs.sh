#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# The outputs of every command that writes audio (render and record): neither -o nor --mp3
# may be one of the inputs or each other, whatever the name, and a device or a pipe is
# written in place, never replaced. One table of cases, run for each command.
set -uo pipefail
cli=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0

# Fixtures, made again before every case: a text with a symbolic and a hard link to it,
# a settings file and a folder; as root, a null and a full device of our own.
fixtures() {
    find . -mindepth 1 -delete
    printf 'cq de f5abc\n' >in.txt
    ln -s in.txt link.txt
    ln in.txt hard.txt
    printf '[KALVENTOR V5.0.9 DX]\r\n' >in.ini
    mkdir sub
    if [ "$(id -u)" -eq 0 ]; then
        mknod null c 1 3
        mknod full c 1 7
    fi
}

source "$here/cli_cases.sh"
case_output=out.bin
# whatever a case did, the input survives and no temporary file is left
case_after() {
    if [ "$(cat in.txt)" != "cq de f5abc" ] || [ ! -L link.txt ] || compgen -G '*.part' >/dev/null; then
        echo "FAIL: '$1' changed the input or left $(ls -A | tr '\n' ' ')"
        fail=1
    fi
}

p="kalventor-cli:"
for c in render record; do
    # the output is an input: by its name, a link, a hard link, a ".." path, --settings
    for out in in.txt link.txt hard.txt sub/../in.txt; do
        case_ 2 "$p the output $out is the input file" "%cli $c --file in.txt -o $out" \
            '! -e a.wav'
        case_ 2 "$p the output $out is the input file" \
            "%cli $c --file in.txt -o a.wav --mp3 $out" '! -e a.wav'
    done
    case_ 2 "$p the output in.txt is the input file" "%cli $c - -o in.txt <in.txt" 'true'
    case_ 2 "$p the output in.ini is the input file" \
        "%cli $c --settings in.ini --text e -o in.ini" '$(head -c 1 in.ini) == "["'
    # the two outputs are one file
    case_ 2 "$p the MP3 m.wav is the same file as the WAV m.wav" \
        "%cli $c --text e -o m.wav --mp3 m.wav" '! -e m.wav'
    case_ 2 "$p the MP3 m.wav is the same file as the WAV sub/../m.wav" \
        "echo old >m.wav; %cli $c --text e -o sub/../m.wav --mp3 m.wav" '$(cat m.wav) == old'
    case_ 2 "$p the MP3 - is the same file as the WAV -" "%cli $c --text e -o - --mp3 -" \
        '! -s out.bin'
    case_ 0 "" "%cli $c --text e -o m.wav --mp3 m.mp3" '-s m.wav && -s m.mp3'
    # a failed write names the output that failed
    case_ 1 "$p cannot write standard output: Bad file descriptor" \
        "%cli $c --text e -o a.wav --mp3 - >&-" '! -e a.wav && ! -e ./-'
    # standard output, a pipe and devices are written in place
    case_ 0 "" "%cli $c --text e -o -" '$(head -c 4 out.bin) == RIFF && ! -e ./-'
    case_ 0 "" "mkfifo f.wav; timeout 20 cat f.wav >got.wav & %cli $c --text e -o f.wav; rc=\$?; wait; exit \$rc" \
        '-p f.wav && $(head -c 4 got.wav) == RIFF'
    if [ "$(id -u)" -eq 0 ]; then
        case_ 0 "" "%cli $c --text e -o null --mp3 sub/m.mp3" '-c null && -s sub/m.mp3'
        case_ 0 "" "%cli $c --text e -o a.wav --mp3 null" '-c null && -s a.wav'
        case_ 1 "$p cannot write full: No space left on device" "%cli $c --text e -o full" \
            '-c full'
    fi
done
[ $fail -eq 0 ] && echo "ok"
exit $fail
