#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# What `make run`, `make package` and `make bench` build, built the way they build it: the
# optimised release preset, whose compiler finds faults the sanitizer build does not. The
# package is then installed into a temporary prefix and, as root, on this machine, and both
# programs are run from there.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake --preset release
cmake --build --preset release -j "$jobs"
(cd build/release && cpack -G DEB)
bash tests/packaging/installed_tree.sh build/release
status=0
bash tests/packaging/deb.sh build/release || status=$?
# 77: skipped (not root, or a package already installed), as under ctest
[ "$status" -eq 0 ] || [ "$status" -eq 77 ]
