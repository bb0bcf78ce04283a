#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Sourced by the tables of kalventor-cli cases. The script defines `fixtures` (run in a
# fresh folder before every case), sets `cli` and `fail`, and may set `case_output` (the
# file standard output goes to, out.txt by default) and define `case_after COMMAND` for
# checks of its own after every case.
#
# case_ CODE LINE COMMAND [CHECK]
#   COMMAND is shell code run through `eval` in a fresh folder, %cli standing for the
#   program (so it may set things up first and redirect); LINE is the exact stderr (""
#   for none); CHECK is a bash test, `[[ CHECK ]]`, that must hold afterwards. A
#   temporary file (NAME.XXXXXX.part) must never be left behind.
case_() {
    local code=$1 line=$2 command=$3 check=${4:-}
    fixtures
    local err rc
    err=$(eval "${command//%cli/\"\$cli\"}" 2>&1 >"${case_output:-out.txt}")
    rc=$?
    if [ "$rc" -ne "$code" ] || [ "$err" != "$line" ]; then
        echo "FAIL: '$command' gave exit $rc and stderr '$err'"
        echo "      expected exit $code and '$line'"
        fail=1
    fi
    if [ -n "$check" ] && ! eval "[[ $check ]]"; then
        echo "FAIL: '$command': afterwards not [[ $check ]]; folder: $(ls -A | tr '\n' ' ')"
        fail=1
    fi
    if compgen -G '*.??????.part' >/dev/null; then
        echo "FAIL: '$command' left $(compgen -G '*.??????.part')"
        fail=1
    fi
    if declare -F case_after >/dev/null; then
        case_after "$command"
    fi
}
