// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/audioinputdecoder.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace kalventor::app::cli {

/// The most decode reads from standard input, which it holds whole: three hours of
/// 22050 Hz 16-bit mono, far more than any practice recording.
constexpr std::size_t maxDecodeInputBytes = std::size_t{256} * 1024 * 1024;

/// The options of `kalventor-cli decode`.
struct DecodeOptions {
    monitor::AudioChannel channel = monitor::AudioChannel::Left;
    std::optional<int> threshold;   ///< 0..127; unset: found from the recording
    monitor::FilterSettings filter; ///< active only with --filter
    bool adaptiveOnly = false;      ///< no level found: the window's threshold of 64
    std::string input = "-";        ///< a sound file, or - for standard input
};

/// Declares the options of the decode command on `command`, storing into `options`.
void addDecodeOptions(CLI::App& command, DecodeOptions& options);

/// The threshold halfway between the quiet and the loud envelope of the chosen channel
/// (filtered when the filter is on), as a user would set the bar by the meter.
int findThreshold(const DecodeOptions& options, const std::vector<std::uint8_t>& pairs);

/// Decodes the 8-bit stereo pairs at 11025 Hz (whole blocks of 1110) with the sound-card
/// input's decoder, as the monitoring mode does, and returns the monitor text.
QString decodePairs(const DecodeOptions& options, std::vector<std::uint8_t> pairs);

/// Reads the sound file (or standard input), decodes it and prints the monitor text.
/// Returns an ExitCode.
int runDecode(const DecodeOptions& options, std::ostream& out, std::ostream& err);

} // namespace kalventor::app::cli
