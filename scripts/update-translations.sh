#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Kalventor developers
# Brings translations/*.ts up to date with the texts of src/: new texts come in unfinished
# (to translate with Qt Linguist), texts gone from the sources are dropped.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
# -I src: the sources include their headers from src/, and a class whose header lupdate
# cannot find would give its texts the wrong context
for ts in translations/kalventor_*.ts; do
    "$lupdate" -silent -locations none -no-obsolete -I src src -ts "$ts"
done
