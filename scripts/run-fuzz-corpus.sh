#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# The test suite's fuzz step: builds the libFuzzer targets, runs each over its seed corpus in
# fuzz/corpus/ and then fuzzes it briefly (FUZZ_SECONDS each, default 4). A crash fails the
# step and is kept in build/fuzz/crashes/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh

seconds=${FUZZ_SECONDS:-4}
fuzz_build_targets
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=()
for name in "${fuzz_targets[@]}"; do
    fuzz_run "$name" "$seconds" "$scratch/$name" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}"
    exit 1
fi
echo "fuzzing: all ${#fuzz_targets[@]} readers survived their corpus and ${seconds} s each"
