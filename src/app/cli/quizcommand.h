// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/groupscommand.h"
#include "audio/playbackengine.h"
#include "audio/tonetables.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace kalventor::app::cli {

/// The options of `kalventor-cli quiz`, validated.
struct QuizCliOptions {
    GroupsSet set;
    int count = 100;
    int delayPosition = 17; ///< from --delay SECONDS, one of the quiz's 23 delays
    bool shorten = false;
    bool equal = false;
    bool retryErrors = false;
    bool variableSpeed = false;
    bool variableDelay = false;
    std::optional<std::uint32_t> seed;
    std::string report;
    bool reveal = false;
    bool noSound = false;
    int device = -1;
};

/// Declares the quiz's own options on `command`, storing into `options`.
void addQuizOptions(CLI::App& command, QuizCliOptions& options);
[[nodiscard]] std::optional<std::string> checkQuizOptions(const QuizCliOptions& options);

/// Runs a quiz on the sound card (or the no-sound output) with answers from standard input,
/// then prints the mark, the characters to revise, the answer speed and the per-character
/// table to `out`, and writes the report when asked. With `reveal`, "play X" is written to
/// standard output (at once) before each character. SIGINT, SIGTERM and SIGHUP stop the quiz
/// as its Stop button does. Returns an ExitCode.
int runQuiz(const audio::TimingSettings& timing, const audio::ToneSettings& tone,
            const QuizCliOptions& options, std::ostream& out, std::ostream& err);

} // namespace kalventor::app::cli
