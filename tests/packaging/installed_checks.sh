#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# What an installed Kalventor must do, wherever it was installed; sourced by the install
# tests, which define fail().

# check_programs PREFIX WORK: kalventor-cli answers --help, renders a short text that it
# decodes back, and the window starts offscreen and quits on SIGTERM with its settings in
# the user's folder, never beside the installed program.
check_programs() {
    local prefix=$1 work=$2
    "$prefix/bin/kalventor-cli" --help >"$work/help.txt" || fail "kalventor-cli --help exited $?"
    grep -q '^Subcommands:' "$work/help.txt" || fail "kalventor-cli --help lists no command"
    "$prefix/bin/kalventor-cli" render --wpm 20 --text "paris" -o "$work/paris.wav" ||
        fail "kalventor-cli render exited $?"
    local heard
    heard=$("$prefix/bin/kalventor-cli" decode "$work/paris.wav")
    heard=${heard%"${heard##*[![:space:]]}"}
    [ "$heard" = "PARIS" ] || fail "the rendered text decodes as '$heard'"
    check_window "$prefix" "$work"
}

# check_window PREFIX WORK: the window's run, with a home of its own.
check_window() {
    local prefix=$1 work=$2
    local home=$work/home
    mkdir -p "$home"
    HOME=$home XDG_CONFIG_HOME= QT_QPA_PLATFORM=offscreen "$prefix/bin/kalventor" \
        >"$work/window.log" 2>&1 &
    local window=$!
    # the quit request is safe once SIGTERM is caught (the process's caught-signal mask);
    # it then waits for the event loop
    local caught=0
    for _ in $(seq 200); do
        local mask
        mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$window/status" 2>/dev/null) || break
        if [ -n "$mask" ] && (((0x$mask >> 14) & 1)); then
            caught=1
            break
        fi
        sleep 0.05
    done
    [ "$caught" -eq 1 ] || fail "the window never got ready for SIGTERM"
    kill -TERM "$window"
    local waited=0 status
    while kill -0 "$window" 2>/dev/null && [ "$waited" -lt 300 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -KILL "$window" 2>/dev/null && fail "the window did not quit on SIGTERM"
    wait "$window"
    status=$?
    [ "$status" -eq 0 ] || { fail "the window exited $status"; cat "$work/window.log"; }
    [ -f "$home/.config/kalventor/kalventor.ini" ] ||
        fail "no settings in the user's folder after the window quit"
    [ ! -e "$prefix/bin/kalventor.ini" ] || fail "the settings were written beside the program"
}
