// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace kalventor::app::cli {

/// The whole number `text` spells, digits only and nothing around them; none otherwise.
template <typename Int> [[nodiscard]] std::optional<Int> toNumber(const std::string& text) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

/// `--seed`, a 32-bit seed that makes a command's random choices repeatable.
void addSeedOption(CLI::App& command, std::optional<std::uint32_t>& seed,
                   const std::string& description);

} // namespace kalventor::app::cli
