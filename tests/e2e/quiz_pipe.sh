#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# kalventor-cli quiz answered through a pipe: the "play X" lines tell this script which
# character is being played; it answers some right, some wrong and some not at all, then
# checks the mark line, the speeds, the per-character table and the saved report against
# what it answered. Then the refusals: bad options exit 2, an empty set exits 1.
set -uo pipefail
cli=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
check() { # check WHAT ACTUAL EXPECTED
    if [[ "$2" != "$3" ]]; then
        echo "FAIL: $1: got '$2', expected '$3'"
        fail=1
    fi
}

# exactly as the window rounds: 100 - errors / played x 100, halves to even
success() {
    local played=$1 errors=$2 n q r
    n=$((100 * (played - errors)))
    q=$((n / played))
    r=$((n % played))
    if ((2 * r > played || (2 * r == played && q % 2 == 1))); then
        q=$((q + 1))
    fi
    echo "$q"
}

answers=(right wrong none right wrong right right none)
count=${#answers[@]}
coproc QUIZ { "$cli" quiz --no-sound --reveal --count "$count" --delay 0.5 \
    --set chosen:abc --seed 4 --report "$work/report.txt" 2>&1; }
quiz_pid=$QUIZ_PID
exec {to_quiz}>&"${QUIZ[1]}" {from_quiz}<&"${QUIZ[0]}" # kept past the end of the coproc
declare -A played=() errors=()
right=0
for ((i = 0; i < count; i++)); do
    if ! read -r -t 10 line <&"$from_quiz"; then
        echo "FAIL: no reveal line for character $((i + 1))"
        exit 1
    fi
    c=${line#play }
    check "reveal line $((i + 1))" "${line:0:5}${c//[abc]/x}" "play x"
    case ${answers[i]} in
    right) printf '%s' "$c" >&"$to_quiz"; right=$((right + 1)) ;;
    wrong) printf 'z\n' >&"$to_quiz" ;; # the line end is not an answer
    none) ;;
    esac
    played[$c]=$((${played[$c]:-0} + 1))
    [[ ${answers[i]} == right ]] || errors[$c]=$((${errors[$c]:-0} + 1))
done
# the input stays open until the quiz has stopped by itself
result=$(timeout 20 cat <&"$from_quiz")
wait "$quiz_pid"
check "exit code" "$?" 0

percent=$(((200 * right + count) / (2 * count)))
check "mark line" "$(head -n 1 <<<"$result")" "$right/$count = $percent%"
table=$(sed -n '/^Characters/,$p' <<<"$result" | tail -n +2)
check "table rows" "$(wc -l <<<"$table")" "${#played[@]}"
for c in "${!played[@]}"; do
    p=${played[$c]} e=${errors[$c]:-0}
    row=$(awk -v c="$c" '$1 == c { print $(NF - 2), $(NF - 1), $NF }' <<<"$table")
    check "row $c" "$row" "$p $e $(success "$p" "$e")"
done
check "rows sorted" "$(awk '{ print $1 }' <<<"$table" | tr -d '\n')" \
    "$(printf '%s\n' "${!played[@]}" | sort | tr -d '\n')"
# the table, an empty line, the answer speed and the copying speed
check "report lines" "$(wc -l <"$work/report.txt")" "$((2 + ${#played[@]} + 3))"
check "report line ends" "$(grep -c $'\r$' "$work/report.txt")" "$((2 + ${#played[@]} + 3))"
check "report speeds" "$(tail -n 2 "$work/report.txt" | tr -d '\r' | sed 's/[0-9.]* wpm$/N wpm/')" \
    "$(printf 'You answer at a speed of about N wpm\nFrom your answer times you copy at about N wpm')"
check "printed speeds" "$(grep -c ' wpm$' <<<"$result")" 2

# refusals: one line on stderr and the exit code
refusal() { # refusal CODE LINE ARGS...
    local code=$1 line=$2
    shift 2
    local err
    err=$("$cli" quiz --no-sound "$@" 2>&1 </dev/null >/dev/null)
    check "exit code of $*" "$?" "$code"
    check "message of $*" "$err" "$line"
}
refusal 2 "kalventor-cli: --variable-delay needs --variable-speed" --variable-delay
refusal 2 "kalventor-cli: --count: Value 3 not in range 5 to 1000" --count 3
refusal 1 "kalventor-cli: No morse characters to play !" --set local
refusal 1 "kalventor-cli: No morse characters to play !" --set chosen:§
# the report is written as render's outputs are: a pipe, a device or standard output in
# place, never over the answers' file; a quiz of a second, its characters unanswered
report_to() { # report_to DESTINATION: the quiz's exit code
    sleep 1.5 | "$cli" quiz --no-sound --set chosen:e --count 5 --delay 0.2 --report "$1" \
        >"$work/out.txt" 2>/dev/null
}
mkfifo "$work/fifo"
timeout 20 cat "$work/fifo" >"$work/got.txt" &
report_to "$work/fifo"
check "report into a pipe" "$?$(stat -c %F "$work/fifo") $(head -c 14 "$work/got.txt")" \
    "0fifo KALVENTOR QUIZ"
wait
(cd "$work" && report_to -)
check "report to standard output" "$?$(head -c 14 "$work/out.txt") $(ls "$work" | grep -c '^-$')" \
    "0KALVENTOR QUIZ 0"
if [ "$(id -u)" -eq 0 ]; then
    mknod "$work/null" c 1 3
    report_to "$work/null"
    check "report into a device" "$?$(stat -c %F "$work/null")" "0character special file"
fi
printf 'eee' >"$work/answers.txt"
err=$("$cli" quiz --no-sound --set chosen:e --report "$work/answers.txt" 2>&1 \
    <"$work/answers.txt" >/dev/null)
check "report over the answers" "$? $err $(cat "$work/answers.txt")" \
    "2 kalventor-cli: the output $work/answers.txt is the input file eee"

# a delay in any decimal form of one of the quiz's delays is taken, anything else refused
for delay in 1 1.0 1.00 01 .5 0.50 2.250 3.0 9.000; do
    "$cli" quiz --no-sound --count 5 --delay "$delay" </dev/null >/dev/null 2>&1
    check "exit code of --delay $delay" "$?" 0
done
for delay in 1.3 1.0001 0.1 10 1,0 1e0 -1 ""; do
    refusal 2 "kalventor-cli: --delay: must be one of 0.2 .. 0.9, 1, 1.25 .. 2.75, 3, 4 .. 9" \
        --delay "$delay"
done

exit $fail
