// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/cli/clioptions.h"
#include "training/characterset.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kalventor::app::cli {

/// Where the characters of `kalventor-cli groups` come from.
struct GroupsSet {
    enum class Kind { Set, Chosen, Lesson, Koch };
    Kind kind = Kind::Set;
    training::CharacterSet set = training::CharacterSet::All;
    std::string chosen; ///< chosen characters, 8-bit codes
    int lesson = 0;     ///< local or Koch lesson number 1..60
};

/// The options of `kalventor-cli groups`, validated.
struct GroupsOptions {
    GroupsSet set;
    int length = 5; ///< 0: random length
    bool nonMixed = false;
    bool callsigns = false;
    bool leadingV = false;
    bool lowercase = false;
    int count = 250;
    std::optional<std::uint32_t> seed;
};

/// Parses the arguments that follow `groups`.
[[nodiscard]] std::variant<GroupsOptions, CliError>
parseGroupsOptions(const std::vector<std::string>& args);

/// Generates one quick series and prints the text the random panel holds afterwards, as
/// UTF-8, followed by a line end. Returns an ExitCode.
int runGroups(const GroupsOptions& options, std::ostream& out, std::ostream& err);

/// `kalventor-cli groups ARGS`: parse, then run; a usage error is one line on `err` and
/// exit code 2.
int groupsMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

/// The usage lines of the groups command.
[[nodiscard]] std::string groupsUsage();

} // namespace kalventor::app::cli
