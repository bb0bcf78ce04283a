// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/playbackengine.h"
#include "audio/tonetables.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kalventor::app::cli {

/// Where the text to play comes from.
enum class TextSource { None, Argument, File, StandardInput };

/// Everything `kalventor-cli` was asked to do, validated.
struct CliOptions {
    std::string command;
    audio::TimingSettings timing{};
    audio::ToneSettings tone{};
    TextSource textSource = TextSource::None;
    std::string text; ///< the argument, or the file's path
    std::string output;
    int device = -1;
    bool listDevices = false;
};

/// A command-line mistake, reported on one line.
struct CliError {
    std::string message;
};

/// Parses the arguments after the program name. Returns options or the first error.
[[nodiscard]] std::variant<CliOptions, CliError>
parseCliOptions(const std::vector<std::string>& args);

/// The usage text printed by `kalventor-cli --help`.
[[nodiscard]] std::string cliUsage();

} // namespace kalventor::app::cli
