// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/monitordisplay.h"

#include <cstddef>
#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace kalventor::app::cli {

/// The longest key script read: hours of keying, far below what would exhaust memory.
constexpr std::size_t maxKeyScriptBytes = std::size_t{16} * 1024 * 1024;

/// The options of `kalventor-cli keys`.
struct KeysOptions {
    int wpm = 12;
    int weight = 3;
    bool dashLimit = false; ///< over-long dashes become "!"
    bool adaptive = false;  ///< the sound-card input's classifier instead of the straight key's
    bool paddles = false;   ///< a paddle script through the electronic keyer
    monitor::SpecialCharacterDisplay prosigns = monitor::SpecialCharacterDisplay::Brackets;
    std::string input = "-"; ///< a file, or - for standard input
};

/// Declares the options of the keys command on `command`, storing into `options`.
void addKeysOptions(CLI::App& command, KeysOptions& options);

/// Decodes the key script in `in` on a virtual clock, as the monitoring mode would, and
/// prints the monitor text (after the keyer's elements with --paddles). Returns an ExitCode.
int decodeKeys(const KeysOptions& options, std::istream& in, std::ostream& out, std::ostream& err);
/// Reads the script named by the options (at most maxKeyScriptBytes), then decodes it.
int runKeys(const KeysOptions& options, std::ostream& out, std::ostream& err);

} // namespace kalventor::app::cli
