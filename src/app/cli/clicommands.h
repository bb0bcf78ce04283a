// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/clioptions.h"

#include <iosfwd>

namespace kalventor::app::cli {

/// Exit codes of kalventor-cli.
enum ExitCode { ExitOk = 0, ExitFailure = 1, ExitUsage = 2 };

/// Runs a parsed command; messages go to `out` and `err`. Needs a QCoreApplication.
int runCommand(const CliOptions& options, std::ostream& out, std::ostream& err);

/// Text to queue, in 8-bit codes: UTF-8 when it is valid UTF-8, else taken as 8-bit
/// text already; line breaks and tabs become spaces so that lines stay separate words.
[[nodiscard]] std::string textForPlaying(std::string_view raw);

} // namespace kalventor::app::cli
