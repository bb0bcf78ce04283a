// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <string>

namespace kalventor::app::cli {

/// What the manual page's title line names besides the program.
struct ManualPageEdition {
    std::string version; ///< "5.0.9"
    std::string date;    ///< "2026-12-14"
};

/// The manual page of kalventor-cli in roff (man(7)), written from the same description of
/// the command line that --help prints: every command with every option, its value, its
/// range and its help text, then the exit codes. The two cannot disagree.
[[nodiscard]] std::string manualPage(const ManualPageEdition& edition);

} // namespace kalventor::app::cli
