// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/clicommands.h"

#include "app/cli/boundedinput.h"
#include "app/cli/feedsource.h"
#include "app/cli/interruptwatch.h"
#include "app/cli/mp3tee.h"
#include "app/cli/outputfile.h"
#include "app/cli/quizcommand.h"
#include "app/cli/recordcommand.h"
#include "app/cli/sendcommand.h"
#include "app/cli/textfeed.h"
#include "app/settings/settingsfile.h"
#include "app/settings/settingsformat.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/backends/portaudiosession.h"
#include "audio/backends/wavfileaudiooutput.h"
#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"
#include "training/randompool.h"

#include <QEventLoop>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace kalventor::app::cli {

namespace {

// The rendered WAV has two channels.
constexpr int stereo = 2;

// Prints the reason and returns null when the text source cannot be opened; callers then exit with
// ExitFailure.
std::unique_ptr<TextFeed> openFeed(const CliOptions& options, std::ostream& err) {
    auto opened = TextFeed::open(options.textSource, options.text);
    if (auto* error = std::get_if<std::string>(&opened)) {
        err << prefix << *error << "\n";
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<TextFeed>>(opened));
}

// Reports the file by name with the system's message and yields ExitFailure.
CommandOutcome failWriting(const OutputFile& file, std::error_code error, std::ostream& err) {
    err << prefix << "cannot write " << file.name() << ": " << error.message() << "\n";
    return {ExitFailure};
}

CommandOutcome render(const CliOptions& options, std::ostream& err) {
    const auto feed = openFeed(options, err);
    if (!feed) {
        return {ExitFailure};
    }
    // watched before the temporary file exists: a signal in between must not leave it behind
    std::optional<InterruptWatch> watch;
    watch.emplace();
    // openOutputs gets the identities of the input files along with the WAV and optional MP3
    // destinations.
    auto opened = openOutputs(options.output, options.mp3, inputFiles(options, *feed));
    if (const auto* refusal = std::get_if<OutputFile::Refusal>(&opened)) {
        err << prefix << refusal->message << "\n";
        // A refusal marked as a usage error exits with ExitUsage; any signal caught so far is
        // passed on too.
        return {refusal->usage ? ExitUsage : ExitFailure, watch->caught()};
    }
    Outputs& outputs = std::get<Outputs>(opened);
    OutputFile& file = *outputs.wav;
    // only a temporary file needs removing; a device or a pipe is left to the signal
    if (file.temporaryPath().empty() && (!outputs.mp3 || outputs.mp3->temporaryPath().empty())) {
        // A signal caught while opening is still reported; after that the watch is dropped and
        // later signals are no longer caught here.
        const int early = watch->caught();
        watch.reset();
        if (early != 0) {
            return {ExitFailure, early};
        }
    }
    std::optional<audio::Mp3Encoder> encoder;
    std::optional<Mp3Tee> tee;
    if (outputs.mp3) {
        // With an MP3 wanted, the encoder writes to the MP3 output and the tee stands between the
        // WAV writer and both the file and the encoder.
        encoder.emplace(*outputs.mp3, audio::RecordingFormat{});
        tee.emplace(file, *encoder, audio::WavWriter::headerBytes);
    }
    // Every failure below abandons both outputs, so neither a partial WAV nor a partial MP3 is
    // committed.
    const auto discard = [&outputs] {
        outputs.wav->discard();
        if (outputs.mp3) {
            outputs.mp3->discard();
        }
    };
    // Samples are written at the Morse frame rate in stereo, through the tee when there is one.
    audio::WavWriter writer(tee ? static_cast<audio::ByteSink&>(*tee) : file,
                            morse::framesPerSecond, stereo);
    // The watch is passed only when it was kept, that is when a temporary file may need removing.
    const RenderResult result = renderWav(options, *feed, writer, watch ? &*watch : nullptr);
    // A signal that arrives after playing ended is still caught by the watch and handled the same
    // way.
    const int signal = result.signal != 0 ? result.signal : (watch ? watch->caught() : 0);
    // Checks run in the order signal, write error, feed error, encoder finish, WAV commit, MP3
    // commit; the first to fail decides the outcome.
    if (signal != 0) {
        discard();
        return {ExitFailure, signal};
    }
    if (result.writeError) {
        discard();
        return failWriting(outputs.failed(), result.writeError, err);
    }
    if (!feed->error().empty()) {
        discard();
        err << prefix << feed->error() << "\n";
        return {ExitFailure};
    }
    if (encoder) {
        if (const auto error = encoder->finish()) {
            discard();
            return failWriting(*outputs.mp3, error, err);
        }
    }
    if (const auto error = file.commit()) {
        discard();
        return failWriting(file, error, err);
    }
    // By now the WAV is committed, so a failed MP3 commit is only reported and the WAV stays in
    // place.
    if (outputs.mp3) {
        if (const auto error = outputs.mp3->commit()) {
            return failWriting(*outputs.mp3, error, err);
        }
    }
    return {};
}

int listDevices(std::ostream& out) {
    for (const auto& device : audio::PortAudioSession::devices()) {
        // Only devices with at least two output channels are listed, each as its index and name.
        if (device.maxOutputChannels >= 2) {
            out << device.index << " " << device.name << "\n";
        }
    }
    return ExitOk;
}

CommandOutcome play(const CliOptions& options, std::ostream& out, std::ostream& err) {
    // The session lives for the whole command, around both the listing and the playing.
    const audio::PortAudioSession session;
    if (options.listDevices) {
        return {listDevices(out)};
    }
    const auto feed = openFeed(options, err);
    if (!feed) {
        return {ExitFailure};
    }
    audio::PortAudioOutput output;
    // options.device selects the card; a nonzero error ends the command before anything plays.
    if (const int error = output.open(options.device); error != 0) {
        err << prefix << "cannot open the sound card (error " << error << ")\n";
        return {ExitFailure};
    }
    return playOnDevice(options, *feed, output, err);
}

/// Reads the local characters and shortcuts of --settings into `options`; false when the
/// file cannot be read. Lines that cannot be used are reported and left out.
bool readSettings(CliOptions& options, std::ostream& err) {
    const BoundedInput file =
        readBounded(options.settings, static_cast<std::size_t>(SettingsFile::maxFileBytes));
    if (file.error) {
        err << prefix << *file.error << "\n";
        return false;
    }
    const Settings settings = SettingsFormat::parse(QByteArray::fromStdString(file.bytes));
    options.localRows = settings.localCharacters.rows;
    // Shortcuts from the file are appended to any already in options.
    for (const Shortcut& shortcut : settings.textEntry.shortcuts) {
        options.shortcuts.append({shortcut.character, shortcut.text});
    }
    // The rows are checked against a scratch table and pool only to report refusals here;
    // playThrough() loads them again into its own table.
    morse::MorseTable table = morse::MorseTable::standardTable();
    training::RandomPool pool;
    training::LocalDefinitions check(table, pool);
    for (const auto& refused : check.load(options.localRows, options.shortcuts)) {
        // Each refused row is named with the settings path and the reason it is ignored.
        err << prefix << options.settings << ": LOCAL_CHAR=" << refused.row.toStdString()
            << (refused.fault == training::LocalDefinitions::RowFault::TooLong
                    ? ": the code is too long to be played, the line is ignored\n"
                    : ": the line is not understood and is ignored\n");
    }
    return true;
}

int timing(const CliOptions& options, std::ostream& out) {
    // Prints frames and milliseconds for dash, dot and gap at the requested speed and weight.
    const auto t = morse::ElementTiming::compute(options.timing.wpm, options.timing.weight);
    const auto line = [&out](const char* name, std::int32_t frames) {
        out << name << "_frames " << frames << "\n"
            << name << "_ms " << morse::ElementTiming::framesToMs(frames) << "\n";
    };
    line("dash", t.dashFrames);
    line("dot", t.dotFrames);
    line("gap", t.gapFrames);
    return ExitOk;
}

} // namespace

std::string soundDeviceError(int error) {
    return "sound device error " + std::to_string(error) + ": " +
           audio::PortAudioOutput::errorText(error);
}

bool reportPlayFailure(const PlayResult& result, const TextFeed& feed, std::ostream& err) {
    // A device error is reported in preference to a feed error; true means something was reported.
    if (result.deviceError != 0) {
        err << prefix << soundDeviceError(result.deviceError) << "\n";
        return true;
    }
    if (!feed.error().empty()) {
        err << prefix << feed.error() << "\n";
        return true;
    }
    return false;
}

CommandOutcome playOnDevice(const CliOptions& options, TextFeed& feed, audio::AudioOutput& output,
                            std::ostream& err) {
    // Playing on a device runs with no interruption watch and no keying.
    const PlayResult result = playThrough(options, feed, output, nullptr);
    if (reportPlayFailure(result, feed, err)) {
        return {ExitFailure};
    }
    // the end of play is reported once its last frame has been played: nothing to wait for
    return {};
}

// Gathers the identity of the text input and of the settings file, each only when it has one, for
// openOutputs.
std::vector<FileIdentity> inputFiles(const CliOptions& options, const TextFeed& feed) {
    std::vector<FileIdentity> inputs;
    if (feed.identity()) {
        inputs.push_back(*feed.identity());
    }
    if (!options.settings.empty()) {
        if (const auto settings = regularFileIdentity(options.settings)) {
            inputs.push_back(*settings);
        }
    }
    return inputs;
}

PlayResult playThrough(const CliOptions& options, TextFeed& feed, audio::AudioOutput& output,
                       InterruptWatch* watch, const PlayKeying* keying) {
    morse::MorseTable workingTable = morse::MorseTable::standardTable();
    training::RandomPool pool;
    training::LocalDefinitions definitions(workingTable, pool);
    (void)definitions.load(options.localRows, options.shortcuts);
    base::RandomGenerator random;
    // A given seed makes the random choices repeat from run to run; otherwise they follow the
    // clock.
    if (options.seed) {
        random.seed(*options.seed);
    } else {
        random.seedFromClock();
    }
    // The engine plays from the working table with the local definitions loaded, and takes its
    // text from the feed through the source.
    audio::PlaybackEngine engine(workingTable, random);
    engine.setShortcuts(&definitions.shortcutTable());
    FeedSource source(feed, engine);
    engine.setSource(&source);
    engine.setTiming(options.timing);
    engine.setToneSettings(options.tone);
    engine.setNoiseSettings(options.noise);
    // The impairments draw from the same generator as the engine, so a seed fixes them too.
    audio::SignalImpairments impairments(random);
    impairments.setNoise(options.noise);
    impairments.setFading(options.fading);
    impairments.setDrift(options.drift);
    impairments.setBasePitch(options.tone.pitchHz);
    impairments.randomizeFadingPhase(options.timing.wpm);
    source.setImpairments(&impairments, options.impairments);
    engine.setOutput(&output, false);

    PlayResult result;
    // finish() sets done; exec() is skipped when playing already ended before it, since a quit()
    // before exec() does not end the loop.
    bool done = false;
    QEventLoop loop;
    const auto finish = [&done, &loop] {
        done = true;
        loop.quit();
    };
    QObject::connect(&engine, &audio::PlaybackEngine::playbackFinished, &loop, finish);
    QObject::connect(&engine, &audio::PlaybackEngine::deviceError, &loop,
                     [&result, &finish](int code, audio::DeviceStep) {
                         // Only the first device error is kept; the loop ends at it.
                         if (result.deviceError == 0) {
                             result.deviceError = code;
                         }
                         finish();
                     });
    if (watch != nullptr) {
        watch->setHandler([&result, &finish](int signal) {
            result.signal = signal;
            finish();
        });
        // The feed checks the watch so that reading stops once a signal is caught.
        feed.setInterruption([watch] { return watch->caught() != 0; });
    }
    // The queue is empty: the source's end of play queues the first piece.
    if (keying != nullptr) {
        // With keying, the engine starts only when the keyer calls back, and the keyer may end the
        // loop through finish.
        keying->attach(engine, finish);
        keying->start([&engine] { engine.StartClick(); });
    } else {
        engine.StartClick();
    }
    if (!done) {
        loop.exec();
    }
    if (watch != nullptr) {
        // The handlers are cleared because they capture this function's locals.
        watch->setHandler({});
        feed.setInterruption({});
    }
    if (keying != nullptr) {
        keying->detach(engine);
    }
    // The engine lets go of the caller's output before returning.
    engine.setOutput(nullptr, false);
    return result;
}

RenderResult renderWav(const CliOptions& options, TextFeed& feed, audio::WavWriter& writer,
                       InterruptWatch* watch) {
    audio::WavFileAudioOutput output(writer);
    // -1 asks for the default device, here the WAV writer.
    if (output.open(-1) != 0) {
        return {output.error()};
    }
    const PlayResult played = playThrough(options, feed, output, watch);
    // An interrupted render returns the signal with no error code.
    if (played.signal != 0) {
        return {{}, played.signal};
    }
    if (output.error() || !feed.error().empty()) {
        return {output.error()};
    }
    // The filler is flushed and the writer finished only after a clean play; finish()'s result is
    // the final error, if any.
    if (const std::error_code error = output.flushFiller()) {
        return {error};
    }
    return {writer.finish()};
}

CommandOutcome runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Help goes to out with exit 0; a parse error goes to err with ExitUsage.
    const auto parsed = parseCommandLine(args);
    if (const auto* help = std::get_if<CliHelp>(&parsed)) {
        out << help->text;
        return {};
    }
    if (const auto* error = std::get_if<CliError>(&parsed)) {
        err << prefix << error->message << "\n";
        return {ExitUsage};
    }
    auto request = std::get<CliRequest>(parsed);
    // Settings are read before dispatch, so every command sees the local characters and shortcuts.
    if (!request.options.settings.empty() && !readSettings(request.options, err)) {
        return {ExitFailure};
    }
    if (request.command == "timing") {
        return {timing(request.options, out)};
    }
    if (request.command == "keys") {
        return {runKeys(request.keys, out, err)};
    }
    if (request.command == "news") {
        return {runNews(request.news, out, err)};
    }
    if (request.command == "decode") {
        return {runDecode(request.decode, out, err)};
    }
    if (request.command == "groups") {
        return {runGroups(request.groups, out, err)};
    }
    if (request.command == "quiz") {
        return {runQuiz(request.options.timing, request.options.tone, request.quiz, out, err)};
    }
    if (request.command == "send") {
        return runSend(request.options, request.send, err);
    }
    if (request.command == "play") {
        return play(request.options, out, err);
    }
    if (request.command == "record") {
        return runRecord(request.options, err);
    }
    // Any other command renders to a file.
    return render(request.options, err);
}

} // namespace kalventor::app::cli
