#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Takes the AppStream screenshots from the real window on a virtual 1024x768 X display with
# openbox as window manager, into packaging/screenshots/. Run after a build:
#   scripts/take-screenshots.sh build/release/src/app/kalventor
# What it needs: scripts/install-deps.sh screenshots.
set -euo pipefail
program=$(realpath "${1:-build/release/src/app/kalventor}")
out=$(realpath "$(dirname "$0")/../packaging/screenshots")
source "$(dirname "$0")/../tests/e2e/pulse_session.sh"
start_pulse || { echo "no PulseAudio server could be started" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null
    [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
    stop_pulse
    rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=:$((50 + RANDOM % 400))
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1

# shoot NAME MODE KEYS...: starts the window in MODE (the settings' LASTCHOICE), sends the
# keys (a word types itself, key:X presses X), then photographs the screen
shoot() {
    local name=$1 mode=$2
    shift 2
    # a portable copy, so that its settings stay in the work folder
    rm -rf "$work/run" && mkdir -p "$work/run"
    cp "$program" "$work/run/kalventor"
    printf '[KALVENTOR V5.0.9 DX]\r\nLASTCHOICE=%s\r\nWINPOS=0,0\r\n' "$mode" \
        >"$work/run/kalventor.ini"
    QT_QPA_PLATFORM=xcb "$work/run/kalventor" x=20 >"$work/app.log" 2>&1 &
    app=$!
    local window
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^KALVENTOR' | head -1)
    sleep 1
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    for step in "$@"; do
        case $step in
        key:*) xdotool key --window "$window" "${step#key:}" ;;
        *) xdotool type --delay 80 --window "$window" "$step" ;;
        esac
        sleep 0.5
    done
    sleep 2
    # the whole screen, trimmed of the empty desktop around the window
    import -window root -trim +repage "$out/$name.png"
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

shoot text 1 "cq cq de f5abc k"
shoot random 4 key:ctrl+shift+F11
echo "written: $out/text.png $out/random.png"
