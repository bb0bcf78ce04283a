// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>

namespace kalventor::shell {

/// The seven display modes of the main window; the values are those remembered as the last
/// mode in the settings file.
enum class ModeChoice {
    Alphabet = 1,
    CodeQ = 2,
    Abbreviations = 3,
    Random = 4,
    File = 5,
    Quiz = 6,
    Monitoring = 7,
};

/// The modes in the order their buttons stand in the mode selector, top to bottom.
inline constexpr std::array<ModeChoice, 7> allModes{
    ModeChoice::Alphabet, ModeChoice::CodeQ, ModeChoice::Abbreviations, ModeChoice::Random,
    ModeChoice::File,     ModeChoice::Quiz,  ModeChoice::Monitoring,
};

} // namespace kalventor::shell
