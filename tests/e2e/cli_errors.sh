#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli against faults of the command line, the input and the output: one table of
# cases, each the command, its exit code, the one line it must print on stderr, and what
# must (or must not) be on disk afterwards. Exit codes: 0 done, 1 a file, stream or sound
# card failed, 2 the command line is wrong.
set -uo pipefail
cli=$(realpath "$1")
here=$(realpath "$(dirname "$0")")
work=$(mktemp -d)
cleanup() {
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
fail=0

# Fixtures, made again before every case: a text, a folder, and some text long enough
# to render for a while (about 100 KB of audio per character group).
fixtures() {
    find . -mindepth 1 -delete
    printf 'cq de f5abc\n' >in.txt
    mkdir sub
    head -c 20000 /dev/zero | tr '\0' 'e' >long.txt
}

source "$here/cli_cases.sh"

# Renders a text of hours in the background and sends it signal $1 once the temporary file
# exists; exits with the render's status.
interrupt() {
    head -c 500000 /dev/zero | tr '\0' 'e' >hours.txt
    env --default-signal="$1" "$cli" render --file hours.txt -o a.wav &
    local pid=$!
    for _ in $(seq 200); do
        compgen -G 'a.wav.??????.part' >/dev/null && break
        sleep 0.02
    done
    kill -"$1" "$pid"
    wait "$pid"
}

p="kalventor-cli:"
long_text_to_pipe="%cli render --file long.txt -o - | true; exit \${PIPESTATUS[0]}"
in_unchanged='$(cat in.txt) == "cq de f5abc"'

# The command line is wrong: exit 2, nothing written.
case_ 2 "$p no command given (render, record, play, send, timing, groups, quiz, keys, decode or news); see --help" "%cli"
case_ 2 "$p unknown command 'frobnicate'; see --help" "%cli frobnicate"
case_ 2 "$p -o is required" "%cli render --text hi"
case_ 2 "$p render needs --text TEXT, --file PATH or -" "%cli render -o a.wav" '! -e a.wav'
case_ 2 "$p play needs --text TEXT, --file PATH or -" "%cli play --wpm 20"
case_ 2 "$p --wpm: Value 4 not in range 5 to 70" "%cli render --wpm 4 --text hi -o a.wav" \
    '! -e a.wav'
case_ 2 "$p --wpm: Value 71 not in range 5 to 70" "%cli render --wpm 71 --text hi -o a.wav"
case_ 2 "$p --wpm: Value twelve not in range 5 to 70" "%cli render --wpm twelve --text hi -o a.wav"
case_ 2 "$p --weight: Value 6 not in range 3 to 5" "%cli render --weight 6 --text hi -o a.wav"
case_ 2 "$p --level: Value 3 not in range -15 to 0" "%cli render --level 3 --text hi -o a.wav"
case_ 2 "$p --pitch: Value 99 not in range 100 to 1500" "%cli render --pitch 99 --text hi -o a.wav"
case_ 2 "$p --wpm: 1 required INT:INT in [5 - 70] missing" "%cli render --wpm"
case_ 2 "$p only one of --text, --file and - may be given" \
    "%cli render --text hi --file in.txt -o a.wav"
case_ 2 "$p only one of --text, --file and - may be given" "%cli render --text hi - -o a.wav"
case_ 2 "$p unexpected argument 'hi' for render" "%cli render hi -o a.wav"
case_ 2 "$p The following argument was not expected: --bogus" \
    "%cli render --bogus --text hi -o a.wav"
case_ 2 "$p option -o may be given only once" "%cli render --text hi -o a.wav -o b.wav" \
    '! -e a.wav && ! -e b.wav'
case_ 2 "$p option --harmonic may be given only once" \
    "%cli render --harmonic --harmonic --text hi -o a.wav" '! -e a.wav'
case_ 2 "$p option --wpm may be given only once" "%cli timing --wpm 12 --wpm 13"
case_ 2 "$p --wpm is required" "%cli timing"
case_ 2 "$p The following arguments were not expected: 700 --pitch" "%cli timing --wpm 12 --pitch 700"
case_ 2 "$p --set: koch:60 is an empty lesson (lessons 1 to 42 have characters)" \
    "%cli groups --set koch:60"
case_ 2 "$p No morse characters to play !" "%cli groups --set chosen:#"
# outside the code page: dropped, never drilled as "?"
case_ 2 "$p No morse characters to play !" "%cli groups --set chosen:łł"
case_ 2 "$p option --count may be given only once" "%cli groups --count 5 --count 6"
case_ 2 "$p --lang: it not in {en,fr,es,de,pt}" "%cli news --lang it"
case_ 2 "$p --url excludes --html" "%cli news --html a.html --url http://127.0.0.1:1/"
case_ 1 "$p cannot read missing.html: No such file or directory" "%cli news --html missing.html"
case_ 1 "$p no headlines in the page (code 6)" "echo '<p>none</p>' >p.html; %cli news --html p.html"
case_ 1 "$p http://127.0.0.1:1/x: Connection refused" "%cli news --url http://127.0.0.1:1/x"
case_ 0 "" "printf '<ul><li>10:35 Rain</li></ul>' >p.html; %cli news --html p.html" \
    "\$(head -2 out.txt) == \$'10:35\\n  -  Rain. '"
# the output would replace the input, by its name, a link or standard input
case_ 2 "$p the output in.txt is the input file" "%cli render --file in.txt -o in.txt" \
    "$in_unchanged"
case_ 2 "$p the output link.txt is the input file" \
    "ln -s in.txt link.txt; %cli render --file in.txt -o link.txt" "$in_unchanged && -L link.txt"
case_ 2 "$p the output in.txt is the input file" "%cli render - -o in.txt <in.txt" "$in_unchanged"
case_ 2 "$p standard output is the input file" "%cli render --file in.txt -o - >>in.txt" \
    "$in_unchanged"

# Every command answers --help with its own usage.
for command in render play timing groups; do
    case_ 0 "" "%cli $command --help" "\$(head -2 out.txt) == *'Usage: kalventor-cli $command'*"
done
case_ 0 "" "%cli --help" '$(cat out.txt) == *render*play*timing*groups*'

# A file, a stream or the sound card failed: exit 1, nothing half written.
case_ 1 "$p cannot read missing.txt: No such file or directory" \
    "%cli render --file missing.txt -o a.wav" '! -e a.wav'
case_ 1 "$p cannot read sub: Is a directory" "%cli render --file sub -o a.wav" '! -e a.wav'
case_ 1 "$p cannot read standard input: Is a directory" "%cli render - -o a.wav <sub" \
    '! -e a.wav'
case_ 1 "$p cannot read standard input: Bad file descriptor" "%cli render - -o a.wav <&-" \
    '! -e a.wav'
case_ 1 "$p cannot write no/such/a.wav: No such file or directory" \
    "%cli render --text hi -o no/such/a.wav"
case_ 1 "$p cannot write sub: Is a directory" "%cli render --text hi -o sub" '-d sub'
case_ 1 "$p cannot write /dev/full: No space left on device" \
    "%cli render --text hi -o /dev/full" '-c /dev/full'
case_ 1 "$p cannot write standard output: No space left on device" \
    "%cli render --text hi -o - >/dev/full"
case_ 1 "$p cannot write standard output: Bad file descriptor" "%cli render --text hi -o - >&-"
case_ 1 "$p cannot write standard output: No space left on device" "%cli timing --wpm 12 >/dev/full"
case_ 1 "$p cannot write standard output: No space left on device" "%cli groups >/dev/full"
case_ 1 "$p cannot write standard output: Broken pipe" "$long_text_to_pipe"
# a file size limit stands in for a full disk: the first failed write ends the render
case_ 1 "$p cannot write a.wav: File too large" \
    "ulimit -f 64; trap '' XFSZ; %cli render --file long.txt -o a.wav" '! -e a.wav'
case_ 1 "$p cannot write a.wav: File too large" \
    "echo old >a.wav; ulimit -f 64; trap '' XFSZ; %cli render --file long.txt -o a.wav" \
    '$(cat a.wav) == old'

# Endless inputs: whatever a command holds whole has a cap, and past it the command fails
endless="mkfifo z; (yes '' | tr '\\n' '\\0' >z 2>/dev/null &);"
case_ 1 "$p cannot read z: more than 5 MiB" "$endless %cli news --html z"
case_ 1 "$p cannot read z: more than 16 MiB" "$endless %cli render --settings z --text e -o a.wav" \
    '! -e a.wav'
case_ 1 "$p cannot read z: more than 1 MiB" "$endless %cli record --file z -o a.wav" '! -e a.wav'
case_ 1 "$p cannot read standard input: more than 1 MiB" "yes e | %cli record - -o a.wav" \
    '! -e a.wav'
case_ 1 "$p cannot read standard input: more than 16 MiB" "yes '0 down' | %cli keys -"
case_ 1 "$p cannot read standard input: more than 256 MiB" "yes | %cli decode -"

# Interrupted: the process ends by the signal and removes its temporary file.
case_ 143 "" "interrupt TERM" '! -e a.wav'
case_ 130 "" "interrupt INT" '! -e a.wav'

# Outputs other than a new file: nothing is destroyed, nothing left half written.
case_ 0 "" "umask 022; %cli render --text hi -o a.wav" '-f a.wav && $(stat -c %a a.wav) == 644'
case_ 0 "" ": >a.wav; chmod 640 a.wav; %cli render --text hi -o a.wav" \
    '$(stat -c %a a.wav) == 640 && $(head -c 4 a.wav) == RIFF'
case_ 0 "" "echo old >a.wav.part; %cli render --text hi -o a.wav" \
    '$(cat a.wav.part) == old && -f a.wav'
case_ 0 "" "%cli render --text hi -o /dev/null" '-c /dev/null'
case_ 0 "" "ln -s sub/t.wav link.wav; %cli render --text hi -o link.wav" \
    '-L link.wav && $(head -c 4 sub/t.wav) == RIFF'
case_ 0 "" "ln -s sub/t.wav link.wav; : >sub/t.wav; %cli render --text hi -o link.wav" \
    '-L link.wav && $(head -c 4 sub/t.wav) == RIFF'
case_ 0 "" "mkfifo f.wav; timeout 20 cat f.wav >got.wav & %cli render --text hi -o f.wav; rc=\$?; wait; exit \$rc" \
    '-p f.wav && $(head -c 4 got.wav) == RIFF'
case_ 0 "" "%cli render --text hi -o - >a.wav" '$(head -c 4 a.wav) == RIFF'
# keys: a script from standard input or a file; a bad line names its number
case_ 0 "" "printf '0 down\\n60 up\\n120 down\\n420 up\\n' | %cli keys -" '$(cat out.txt) == "A "'
case_ 0 "" "printf '0 dash down\\n10 dash up\\n' >k.txt; %cli keys --paddles k.txt" \
    '$(tail -n 1 out.txt) == "T "'
case_ 2 "kalventor-cli: line 2: expected '<ms> down|up'" "printf '0 down\\nnow up\\n' | %cli keys"
case_ 1 "kalventor-cli: cannot read none.txt: No such file or directory" "%cli keys none.txt"
case_ 1 "kalventor-cli: cannot read standard input: Bad file descriptor" "%cli keys - <&-"
case_ 1 "kalventor-cli: cannot read sub: Is a directory" "%cli keys sub"

# decode: any sound file or standard input; text, a missing file or a bad value refused
case_ 0 "" "%cli render --wpm 20 --text 'cq de f5abc' -o a.wav; %cli decode - <a.wav" \
    '$(cat out.txt) == "CQ DE F5ABC "'
case_ 1 "kalventor-cli: cannot read in.txt as sound: Format not recognised." "%cli decode in.txt"
case_ 1 "kalventor-cli: cannot read standard input as sound: Format not recognised." \
    "%cli decode - <in.txt"
case_ 1 "kalventor-cli: cannot read none.wav as sound: System error : No such file or directory." \
    "%cli decode none.wav"
case_ 2 "$p --channel: middle not in {left,right}" "%cli decode --channel middle a.wav"
case_ 2 "$p --threshold: Value 128 not in range 0 to 127" "%cli decode --threshold 128 a.wav"
case_ 2 "$p --filter: expected FC,BW with FC 500..1500 in steps of 10 and BW 50..400 in steps of 50, not '805,100'" \
    "%cli decode --filter 805,100 a.wav"

out=$("$cli" timing --wpm 16)
expected=$'dash_frames 4688\ndash_ms 213\ndot_frames 1562\ndot_ms 71\ngap_frames 1562\ngap_ms 71'
if [ "$out" != "$expected" ]; then
    echo "FAIL: timing printed: $out"
    fail=1
fi
out=$("$cli" timing --wpm 12 --weight 5)
case "$out" in
    *"dot_frames 1250"*"gap_frames 2083"*) ;;
    *) echo "FAIL: weight 5 timing: $out"; fail=1 ;;
esac
[ $fail -eq 0 ] && echo "all cases correct"
exit $fail
