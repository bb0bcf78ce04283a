#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# The menu entry and the AppStream description pass their validators (offline).
set -uo pipefail
desktop=$1
metainfo=$2
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
status=0
desktop-file-validate "$desktop" || { echo "FAIL: $desktop"; status=1; }
appstreamcli validate --no-net --explain "$metainfo" || { echo "FAIL: $metainfo"; status=1; }
# the description names the release this build is
version=$(grep -m1 -o 'release version="[^"]*"' "$metainfo")
echo "$version"
[ "$status" -eq 0 ] && echo ok
exit "$status"
