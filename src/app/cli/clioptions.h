// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/groupscommand.h"
#include "app/cli/keyscommand.h"
#include "app/cli/quizcommand.h"
#include "app/cli/sendcommand.h"
#include "app/cli/textfeed.h"
#include "audio/playbackengine.h"
#include "audio/tonetables.h"
#include "training/localdefinitions.h"

#include <string>
#include <variant>
#include <vector>

namespace kalventor::app::cli {

/// The options of render, play, send and timing, validated.
struct CliOptions {
    audio::TimingSettings timing{};
    audio::ToneSettings tone{};
    TextSource textSource = TextSource::None;
    std::string text; ///< the argument, or the file's path
    std::string output;
    std::string settings; ///< a settings file whose local characters and shortcuts are used
    QStringList localRows;
    QList<training::ShortcutText> shortcuts;
    int device = -1;
    bool listDevices = false;
};

/// A command of kalventor-cli with its options.
struct CliRequest {
    std::string command; ///< render, play, send, timing, groups, quiz or keys
    CliOptions options;
    GroupsOptions groups;
    QuizCliOptions quiz;
    KeysOptions keys;
    SendOptions send;
};

/// The help asked for with --help: the text to print.
struct CliHelp {
    std::string text;
};

/// A command-line mistake, reported on one line.
struct CliError {
    std::string message;
};

/// Parses the arguments after the program name.
[[nodiscard]] std::variant<CliRequest, CliHelp, CliError>
parseCommandLine(const std::vector<std::string>& args);

} // namespace kalventor::app::cli
