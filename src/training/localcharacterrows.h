// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QStringList>
#include <string>

namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::training {

/// Loads the remembered local characters, rows of the form " c  code  comment": each code
/// goes into `workingTable` for the character and its case partner. Returns the characters
/// (lower case, Windows-1252, creation order) that the random pool's local region holds.
/// A row that is too short, lacks the two spaces after its character or names a character
/// the code page cannot hold is skipped; at most 26 characters are loaded.
[[nodiscard]] std::string loadLocalCharacterRows(const QStringList& rows,
                                                 morse::MorseTable& workingTable);

} // namespace kalventor::training
