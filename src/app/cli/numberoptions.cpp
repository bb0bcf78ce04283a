// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/numberoptions.h"

#include <CLI/CLI.hpp>

namespace kalventor::app::cli {

// The value is taken as text and checked with toNumber, so only plain digits from 0 to 4294967295
// pass. The seed stays empty when --seed is not given.
void addSeedOption(CLI::App& command, std::optional<std::uint32_t>& seed,
                   const std::string& description) {
    command
        .add_option_function<std::string>(
            "--seed", [&seed](const std::string& v) { seed = toNumber<std::uint32_t>(v); },
            description)
        ->type_name("0..4294967295")
        ->check([](const std::string& v) {
            return toNumber<std::uint32_t>(v) ? std::string()
                                              : "must be a whole number from 0 to 4294967295";
        });
}

} // namespace kalventor::app::cli
