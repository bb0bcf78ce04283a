// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/characterset.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}
namespace kalventor::training {
class RandomPool;
}

namespace kalventor::app::cli {

/// Where the characters of `kalventor-cli groups` come from.
struct GroupsSet {
    enum class Kind { Set, Chosen, Lesson, Koch };
    Kind kind = Kind::Set;
    training::CharacterSet set = training::CharacterSet::All;
    std::string chosen; ///< chosen characters as typed, UTF-8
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

/// Declares --set (the sets of the groups and quiz commands) on `command`.
void addCharacterSetOption(CLI::App& command, GroupsSet& set);
/// Makes `set` the active set of `pool` as the menus would (chosen characters and lessons
/// through the chosen-character panel's OK) and returns the menu's set.
training::CharacterSet applyCharacterSet(const GroupsSet& set, training::RandomPool& pool);

/// Declares the options of the groups command on `command`, storing into `options`.
void addGroupsOptions(CLI::App& command, GroupsOptions& options);
/// The mistake in a combination of options, if any.
[[nodiscard]] std::optional<std::string> checkGroupsOptions(const GroupsOptions& options);

/// Generates one quick series and prints the text the random panel holds afterwards, as
/// UTF-8, followed by a line end. Returns an ExitCode: a set without a character to play
/// is a usage error.
int runGroups(const GroupsOptions& options, std::ostream& out, std::ostream& err);

} // namespace kalventor::app::cli
