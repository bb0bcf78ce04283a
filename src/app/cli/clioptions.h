// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/decodecommand.h"
#include "app/cli/groupscommand.h"
#include "app/cli/keyscommand.h"
#include "app/cli/newscommand.h"
#include "app/cli/quizcommand.h"
#include "app/cli/sendcommand.h"
#include "app/cli/textfeed.h"
#include "audio/playbackengine.h"
#include "audio/recording/recordingformat.h"
#include "audio/signalimpairments.h"
#include "audio/tonetables.h"
#include "training/localdefinitions.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace kalventor::app::cli {

/// The options of render, record, play, send and timing, validated.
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
    audio::RecordingFormat recording{}; ///< record's --format and --rate
    /// --noise, --qsb and --drift of render and play, on when given.
    audio::ImpairmentSwitches impairments{};
    audio::NoiseSettings noise{};
    audio::FadingSettings fading{};
    audio::DriftSettings drift{};
    std::optional<std::uint32_t> seed; ///< the random generator's seed, else the clock
    std::string mp3;                   ///< the MP3 to write beside the WAV, empty for none
};

/// A command of kalventor-cli with its options.
struct CliRequest {
    std::string command; ///< render, record, play, send, timing, groups, quiz, keys, decode or news
    CliOptions options;
    GroupsOptions groups;
    QuizCliOptions quiz;
    KeysOptions keys;
    NewsOptions news;
    DecodeOptions decode;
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

/// An exit code of kalventor-cli and what it means, the same for every command.
struct ExitStatus {
    std::string_view code;
    std::string_view meaning;
};

/// Every exit code, in the order the help and the manual page list them.
[[nodiscard]] std::span<const ExitStatus> exitStatuses();

/// Declares every command and option of kalventor-cli on `app`, storing what is parsed in
/// `request` and the "-" argument in `standardInput`. The help and the manual page are both
/// written from this one description.
void defineCommandLine(CLI::App& app, CliRequest& request, std::string& standardInput);

/// Parses the arguments after the program name.
[[nodiscard]] std::variant<CliRequest, CliHelp, CliError>
parseCommandLine(const std::vector<std::string>& args);

} // namespace kalventor::app::cli
