// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/keytime.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kalventor::app::cli {

/// One line of a key script: at `time` the key (or the dot or dash paddle) went down or up.
struct KeyEvent {
    monitor::KeyTime time{0};
    bool down = false;
    bool dashPaddle = false; ///< paddle scripts only
};

/// A script line that is not an event.
struct KeyScriptError {
    int line = 0;
    std::string message;
};

/// Reads a key script: "<milliseconds> down|up" per line, or with `paddles`
/// "<milliseconds> dot|dash down|up"; fractions of a millisecond are kept, blank lines and
/// lines starting with '#' are skipped, and times never go back.
[[nodiscard]] std::variant<std::vector<KeyEvent>, KeyScriptError> readKeyScript(std::istream& in,
                                                                                bool paddles);

} // namespace kalventor::app::cli
