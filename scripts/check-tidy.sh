#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Runs clang-tidy (the repository's .clang-tidy) over the program's sources, using the
# compile commands of a configured and built tree (default: build/dev). Fails on a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
# pipefail hands xargs' failure through the filter that drops clang-tidy's counts
git ls-files 'src/*.cpp' | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>&1 |
    { grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated' || true; }
