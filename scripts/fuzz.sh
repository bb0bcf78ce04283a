#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# `make fuzz`: builds the libFuzzer targets and fuzzes each for FUZZ_SECONDS (default 20),
# or only those named in FUZZ_TARGETS. New inputs go to build/fuzz/corpus-new/<name>/ (outside
# git: copy the ones worth keeping into fuzz/corpus/<name>/), crashes to
# build/fuzz/crashes/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh

seconds=${FUZZ_SECONDS:-20}
read -r -a targets <<<"${FUZZ_TARGETS:-${fuzz_targets[*]}}"
fuzz_build_targets
echo "fuzzing ${#targets[@]} targets for ${seconds} s each; crashes go to $fuzz_build/crashes/<name>/"
failed=0
for name in "${targets[@]}"; do
    fuzz_run "$name" "$seconds" "$fuzz_build/corpus-new/$name" || failed=1
done
exit $failed
