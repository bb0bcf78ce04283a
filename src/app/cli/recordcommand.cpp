// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/recordcommand.h"

#include "app/cli/clicommands.h"
#include "app/cli/interruptwatch.h"
#include "audio/recording/recordingjob.h"
#include "audio/recording/waverecorder.h"
#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "training/localdefinitions.h"
#include "training/randompool.h"

#include <ostream>

namespace kalventor::app::cli {

namespace {

/// The whole text: its size goes into the header before the first sample.
std::optional<std::string> readText(const CliOptions& options, std::ostream& err) {
    auto opened = TextFeed::open(options.textSource, options.text);
    if (auto* error = std::get_if<std::string>(&opened)) {
        err << prefix << *error << "\n";
        return std::nullopt;
    }
    TextFeed& feed = *std::get<std::unique_ptr<TextFeed>>(opened);
    std::string text;
    while (auto piece = feed.next()) {
        text += *piece;
    }
    if (!feed.error().empty()) {
        err << prefix << feed.error() << "\n";
        return std::nullopt;
    }
    return text;
}

} // namespace

CommandOutcome runRecord(const CliOptions& options, std::ostream& err) {
    // watched before any file exists: a signal in between must not leave one behind
    InterruptWatch watch;
    const auto text = readText(options, err);
    if (!text) {
        return {ExitFailure, watch.caught()};
    }
    morse::MorseTable workingTable = morse::MorseTable::standardTable();
    training::RandomPool pool;
    training::LocalDefinitions definitions(workingTable, pool);
    (void)definitions.load(options.localRows, options.shortcuts);

    base::RandomGenerator random;
    audio::ToneTables tables;
    tables.rebuild(options.tone, audio::NoiseSettings{}, random);
    const audio::WaveRecorder recorder(
        tables, workingTable,
        morse::ElementTiming::compute(options.timing.wpm, options.timing.weight),
        options.timing.spacing, options.recording);
    std::optional<std::filesystem::path> mp3;
    if (!options.mp3.empty()) {
        mp3 = options.mp3;
    }
    const auto outcome =
        audio::recordToFiles(recorder, audio::WaveRecorder::withLeadingSpace(*text), options.output,
                             mp3, [&watch] { return watch.caught() != 0; });
    if (const int signal = watch.caught(); signal != 0) {
        return {ExitFailure, signal};
    }
    if (!outcome.ok()) {
        err << prefix << "cannot write " << outcome.file.string() << ": " << outcome.error.message()
            << "\n";
        return {ExitFailure};
    }
    return {};
}

} // namespace kalventor::app::cli
