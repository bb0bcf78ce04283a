#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Every command and option that kalventor-cli's --help shows is described in its manual
# page, under that command, and so is every exit code; both manual pages render without a
# warning.
set -uo pipefail
cli=$1
page=$2
window_page=$3
command -v man >/dev/null || { echo "SKIP: man is not installed"; exit 77; }

# the page as plain text: hyphens and font changes undone, so names compare as typed
plain=$(sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# the options a help text names: words starting with - or --
options_of() { grep -oE '(^|[[:space:],[])--?[a-zA-Z][a-zA-Z0-9-]*' | sed -E 's/^[[:space:],[]//' | sort -u; }
# the lines of the page from ".SS command" up to the next section or command
section_of() { awk -v name="$1" '$0 == ".SS " name {on = 1; next} on && /^\.S[SH] / {exit} on'; }

top=$("$cli" --help) || fail "kalventor-cli --help exited $?"
commands=$(printf '%s\n' "$top" | awk '/^Subcommands:/ {on = 1; next} on && /^  [a-z]/ {print $1}')
[ -n "$commands" ] || fail "no command found in kalventor-cli --help"
for command in $commands; do
    help=$("$cli" "$command" --help) || fail "kalventor-cli $command --help exited $?"
    section=$(printf '%s\n' "$plain" | section_of "$command")
    [ -n "$section" ] || { fail "command $command is not in the manual page"; continue; }
    # the section's words, one space around each, so a name is found whole
    words=" ${section//[$'\n',]/ } "
    for option in $(printf '%s\n' "$help" | options_of); do
        [[ $words == *" $option "* ]] || fail "$command $option is not in the manual page"
    done
done
words=" ${plain//[$'\n',]/ } "
for option in $(printf '%s\n' "$top" | sed -n '1,/^Subcommands:/p' | options_of); do
    [[ $words == *" $option "* ]] || fail "$option is not in the manual page"
done
exit_status=$(printf '%s\n' "$plain" | awk '/^\.SH EXIT STATUS/ {on = 1; next} on && /^\.SH / {exit} on')
for code in $(printf '%s\n' "$top" | awk '/^Exit codes:/ {on = 1; next} on {print $1}'); do
    grep -qxF ".B $code" <<<"$exit_status" || fail "exit code $code is not in the manual page"
done

for manual in "$page" "$window_page"; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$manual renders with warnings: $warnings"
done
[ "$failures" -eq 0 ] || exit 1
echo "ok: $(wc -w <<<"$commands") commands"
