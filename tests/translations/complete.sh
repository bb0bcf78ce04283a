#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Every language's catalogue is up to date with the sources: lupdate, run on a copy, finds no
# message without a translation and none that the sources no longer have, and puts every
# text of a class under that class's name (a class it cannot find would take its texts out
# of the catalogue's reach at run time).
#   complete.sh LUPDATE SOURCE_DIR
set -euo pipefail
lupdate=$1
source_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/*.ts "$work"/
failed=0
for ts in "$work"/*.ts; do
    "$lupdate" -silent -locations none -I "$source_dir/src" "$source_dir/src" -ts "$ts" \
        >/dev/null 2>"$work/warnings"
    if grep -q 'unknown namespace/class' "$work/warnings"; then
        echo "$(basename "$ts"): texts of a class lupdate cannot find"
        grep 'unknown namespace/class' "$work/warnings" | sort -u | head -5
        failed=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$ts" || true)
    gone=$(grep -Ec 'type="(obsolete|vanished)"' "$ts" || true)
    if [ "$unfinished" -ne 0 ] || [ "$gone" -ne 0 ]; then
        echo "$(basename "$ts"): $unfinished unfinished, $gone obsolete or vanished"
        grep -B2 -E 'type="(unfinished|obsolete|vanished)"' "$ts" | grep '<source>' | head -5
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "every catalogue is complete"
exit "$failed"
