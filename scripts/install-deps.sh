#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Installs the Debian packages Kalventor needs, only those missing.
#   scripts/install-deps.sh build   what building, running and packaging need
#   scripts/install-deps.sh test    the above plus the test peers (decoder, sound server, X)
#                                   and the validators of the desktop files
#   scripts/install-deps.sh screenshots   the above plus what scripts/take-screenshots.sh uses
set -euo pipefail

build_packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    libgl-dev portaudio19-dev libasound2-plugins libcli11-dev libsamplerate0-dev libsndfile1-dev
    libmp3lame-dev libssl-dev librsvg2-bin dpkg-dev file libxcb1-dev
    qt6-tools-dev qt6-documentation-tools qt6-svg-dev libqt6sql6-sqlite qt6-translations-l10n)
test_packages=(clang-format clang-tidy multimon-ng sox libsndfile1-dev libmpg123-dev ebook2cw pulseaudio pulseaudio-utils xvfb xauth
    xdotool openbox clang libclang-rt-14-dev
    fonts-dejavu-core desktop-file-utils appstream man-db)

screenshot_packages=(imagemagick)

packages=("${build_packages[@]}")
case "${1:-build}" in
test) packages+=("${test_packages[@]}") ;;
screenshots) packages+=("${test_packages[@]}" "${screenshot_packages[@]}") ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
