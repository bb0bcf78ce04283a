// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/clicommands.h"
#include "app/cli/clioptions.h"

#include <cstddef>
#include <iosfwd>

namespace kalventor::app::cli {

/// The most text record reads: it holds the whole text before writing the first sample.
constexpr std::size_t maxRecordTextBytes = std::size_t{1024} * 1024;

/// kalventor-cli record: the text recorded as the window's "Record ... as Wave File" does,
/// through the same recorder, with the MP3 beside it when asked; its outputs are written as
/// render's are. A signal (SIGINT, SIGTERM, SIGHUP) stops it, removes what it wrote and is
/// handed back to end the process by.
CommandOutcome runRecord(const CliOptions& options, std::ostream& err);

} // namespace kalventor::app::cli
