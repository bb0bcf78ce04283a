// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/clioptions.h"
#include "app/cli/textfeed.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <system_error>
#include <vector>

namespace kalventor::audio {
class AudioOutput;
class PlaybackEngine;
class WavWriter;
} // namespace kalventor::audio

namespace kalventor::app::cli {

/// What begins every line the command-line program writes to standard error.
inline constexpr const char* prefix = "kalventor-cli: ";

class InterruptWatch;

/// Exit codes of kalventor-cli, one meaning each.
enum ExitCode {
    ExitOk = 0,      ///< done
    ExitFailure = 1, ///< a file, a stream, the sound card or the serial port failed
    ExitUsage = 2,   ///< the command line is wrong: nothing was read or written
};

/// How a command ended: its exit code, or the signal that interrupted it, which the process
/// ends by once everything is cleaned up.
struct CommandOutcome {
    int exitCode = ExitOk;
    int signal = 0;
};

/// Runs kalventor-cli with the arguments after the program name; messages go to `out` and
/// `err`, errors as one line. Needs a QCoreApplication.
CommandOutcome runCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// The regular files a command reads, none of which it may write: the text and --settings.
[[nodiscard]] std::vector<FileIdentity> inputFiles(const CliOptions& options, const TextFeed& feed);

/// How playing a text through an output ended.
struct PlayResult {
    int deviceError = 0; ///< the first error the output reported, 0 if none
    int signal = 0;      ///< the signal that stopped it, 0 if none
};

/// The line that reports a failure of the sound card, with its number and reason.
[[nodiscard]] std::string soundDeviceError(int error);
/// Reports on `err` what made a play fail, the card or the text: true when one did.
bool reportPlayFailure(const PlayResult& result, const TextFeed& feed, std::ostream& err);

/// Plays the feed's text on the opened `output` (the play command): exit 1 with one line on
/// `err` when the card fails (its server gone included) or the text cannot be read.
CommandOutcome playOnDevice(const CliOptions& options, TextFeed& feed, audio::AudioOutput& output,
                            std::ostream& err);

/// A transmitter keyed with the play: `attach` is given the engine before it starts, and
/// the way to end the play at once when the transmitter can no longer be keyed; `start`
/// presses its Start (after the transmitter's delay); `detach` follows the end.
struct PlayKeying {
    std::function<void(audio::PlaybackEngine&, std::function<void()> endPlay)> attach;
    std::function<void(std::function<void()> pressStart)> start;
    std::function<void(audio::PlaybackEngine&)> detach;
};

/// Plays the feed's text through the program's playback engine, synthesizer and random
/// generator into `output` until the text ends, the output fails once or `watch` sees a
/// signal.
PlayResult playThrough(const CliOptions& options, TextFeed& feed, audio::AudioOutput& output,
                       InterruptWatch* watch, const PlayKeying* keying = nullptr);

/// How rendering into a WAV writer ended.
struct RenderResult {
    std::error_code writeError; ///< the first write error
    int signal = 0;
};

/// Renders the feed's text into `writer`: the header, every buffer the engine hands the
/// device, then the final sizes. The caller checks the feed for a read error.
RenderResult renderWav(const CliOptions& options, TextFeed& feed, audio::WavWriter& writer,
                       InterruptWatch* watch);

} // namespace kalventor::app::cli
