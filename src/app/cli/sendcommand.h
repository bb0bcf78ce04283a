// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/keyingschedule.h"

#include <chrono>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kalventor::audio {
class AudioOutput;
}
namespace kalventor::monitor {
class SerialPort;
}

namespace kalventor::app::cli {

struct CliOptions;
class InterruptWatch;
struct CommandOutcome;
class TextFeed;

/// The options of `kalventor-cli send` beside the sound options.
struct SendOptions {
    std::string port;     ///< the serial device, such as /dev/ttyUSB0
    int pttLines = 0;     ///< bit 0 DTR, bit 1 RTS
    int cwLines = 0;      ///< bit 0 DTR, bit 1 RTS
    int txDelayMs = 100;  ///< PTT to the first character
    bool noSound = false; ///< key with the sound's timing, without a sound card
};

/// Declares the send options on `command`, storing into `options`.
void addSendOptions(CLI::App& command, SendOptions& options);
/// A mistake in the send options the parser cannot see, or none.
[[nodiscard]] std::optional<std::string> checkSendOptions(const SendOptions& options);

/// What a character keyed by `send` was meant to be: when its sound starts and its schedule.
struct KeyedCharacter {
    std::chrono::steady_clock::time_point start;
    audio::KeyingSchedule schedule;
};

/// Plays the text and keys the port's lines in step, then drops every line. `keyed`, when
/// given, receives each character the transmitter keys (the benchmark compares them with
/// the lines' edges).
CommandOutcome runSend(const CliOptions& options, const SendOptions& send, std::ostream& err,
                       std::vector<KeyedCharacter>* keyed = nullptr);

/// The serial port `send` keys and the sound output it plays into, both open.
struct SendDevices {
    monitor::SerialPort& port;
    audio::AudioOutput& output;
};

/// `runSend` once its devices are open: a port that stops answering (a USB adapter pulled
/// out) ends the play at once, with every line it still lets go of dropped, and exit 1.
CommandOutcome sendThrough(const CliOptions& options, const SendOptions& send, TextFeed& feed,
                           const SendDevices& devices, InterruptWatch& watch, std::ostream& err,
                           std::vector<KeyedCharacter>* keyed = nullptr);

} // namespace kalventor::app::cli
