// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kalventor::app::cli {

/// An input that a command needs whole before it can begin, read into memory up to a cap,
/// so that an endless input (a device, a pipe that never closes) ends with an error instead
/// of taking all memory.
struct BoundedInput {
    std::string bytes;
    std::optional<std::string> error; ///< one line naming the input and the reason
};

/// Reads `path` whole ("-" is standard input); more than `maxBytes` is an error.
[[nodiscard]] BoundedInput readBounded(const std::string& path, std::size_t maxBytes);

/// "more than 5 MiB": the reason given for an input over its cap.
[[nodiscard]] std::string moreThan(std::size_t maxBytes);

} // namespace kalventor::app::cli
