// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/recordcommand.h"

#include "app/cli/clicommands.h"
#include "app/cli/interruptwatch.h"
#include "app/cli/outputfile.h"
#include "audio/recording/mp3encoder.h"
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
std::optional<std::string> readText(TextFeed& feed, std::ostream& err) {
    // The limit bounds how much input is gathered here, because the whole text stays in memory
    // until the recorder writes the first sample.
    feed.setByteLimit(maxRecordTextBytes);
    std::string text;
    // Appends every piece until next() yields nothing; a read problem also ends the loop, so the
    // error is checked only after it.
    while (auto piece = feed.next()) {
        text += *piece;
    }
    // A non-empty error means the feed stopped early; returning nullopt keeps a partial text from
    // being recorded.
    if (!feed.error().empty()) {
        err << prefix << feed.error() << "\n";
        return std::nullopt;
    }
    return text;
}

// Names the file that failed so the user knows which output to look at; the outcome is a plain
// ExitFailure.
CommandOutcome failWriting(const OutputFile& file, std::error_code error, std::ostream& err) {
    err << prefix << "cannot write " << file.name() << ": " << error.message() << "\n";
    return {ExitFailure};
}

} // namespace

CommandOutcome runRecord(const CliOptions& options, std::ostream& err) {
    // Read before any file exists and before signals are watched: until then a signal ends
    // the process at once, while it waits for standard input too.
    auto opened = TextFeed::open(options.textSource, options.text);
    // open yields either an error message or the feed; the message is printed with the command's
    // prefix.
    if (auto* error = std::get_if<std::string>(&opened)) {
        err << prefix << *error << "\n";
        return {ExitFailure};
    }
    TextFeed& feed = *std::get<std::unique_ptr<TextFeed>>(opened);
    const auto text = readText(feed, err);
    if (!text) {
        return {ExitFailure};
    }
    // Watching starts only after the text is in memory and before any output file is created, so
    // from here on a signal is noted rather than ending the process.
    InterruptWatch watch;
    auto created = openOutputs(options.output, options.mp3, inputFiles(options, feed));
    if (const auto* refusal = std::get_if<OutputFile::Refusal>(&created)) {
        err << prefix << refusal->message << "\n";
        // A refusal flagged as usage maps to ExitUsage, any other to ExitFailure; a signal caught
        // meanwhile is passed back too.
        return {refusal->usage ? ExitUsage : ExitFailure, watch.caught()};
    }
    Outputs& outputs = std::get<Outputs>(created);

    // A copy of the standard table, so the local definitions loaded below change only this working
    // table, which the recorder then uses.
    morse::MorseTable workingTable = morse::MorseTable::standardTable();
    training::RandomPool pool;
    training::LocalDefinitions definitions(workingTable, pool);
    (void)definitions.load(options.localRows, options.shortcuts);
    base::RandomGenerator random;
    audio::ToneTables tables;
    // The tone tables are built with default-constructed NoiseSettings.
    tables.rebuild(options.tone, audio::NoiseSettings{}, random);
    const audio::WaveRecorder recorder(
        tables, workingTable,
        morse::ElementTiming::compute(options.timing.wpm, options.timing.weight),
        options.timing.spacing, options.recording);
    // The encoder exists only when an MP3 output was opened, and it is given the recorder's
    // format.
    std::optional<audio::Mp3Encoder> encoder;
    if (outputs.mp3) {
        encoder.emplace(*outputs.mp3, recorder.format());
    }
    // The callback is polled during writing, so the recorder can stop as soon as a signal is
    // caught.
    const auto error =
        recorder.write(audio::WaveRecorder::withLeadingSpace(*text), *outputs.wav,
                       encoder ? &*encoder : nullptr, [&watch] { return watch.caught() != 0; });
    // The signal is checked before the write error, so an interrupted write exits with the signal
    // and commits neither file.
    if (const int signal = watch.caught(); signal != 0) {
        return {ExitFailure, signal};
    }
    if (error) {
        // outputs.failed() names whichever output the error came from.
        return failWriting(outputs.failed(), error, err);
    }
    // The encoder is finished before any commit, so a failing MP3 leaves neither file committed.
    if (encoder) {
        if (const auto finished = encoder->finish()) {
            return failWriting(*outputs.mp3, finished, err);
        }
    }
    // The WAV is committed before the MP3, so a failed MP3 commit leaves the WAV already
    // committed.
    if (const auto committed = outputs.wav->commit()) {
        return failWriting(*outputs.wav, committed, err);
    }
    if (outputs.mp3) {
        if (const auto committed = outputs.mp3->commit()) {
            return failWriting(*outputs.mp3, committed, err);
        }
    }
    return {};
}

} // namespace kalventor::app::cli
