// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/referencelisttexts.h"

#include <QString>
#include <QStringList>

namespace kalventor::training {

/// The reference lists' lines and what a click on a line plays.
namespace referencelists {

inline constexpr int alphabetLineCount = 154;
inline constexpr int firstLocalLine = 97;
inline constexpr int firstShortcutLine = 128;
/// From here on a line is a shortcut's and its text is played.
inline constexpr int firstShortcutTextLine = 125;

/// The 154 lines of the alphabet list: the built-in characters with their codes and rhythm,
/// the local character rows (up to 26) and the 26 shortcut lines.
[[nodiscard]] QStringList alphabetLines(const ReferenceListTexts& texts,
                                        const QStringList& localRows,
                                        const QStringList& shortcutLines);
/// " A  .-    Di dah": the character, its code padded to `codeWidth`, and its rhythm.
[[nodiscard]] QString characterLine(const QString& name, const QString& code, int codeWidth);
/// "Di dah": the code in words.
[[nodiscard]] QString rhythm(const QString& code);

/// The text a click on line `index` plays; empty when nothing is played. The prosign lines
/// play their control characters 1..5.
[[nodiscard]] QString alphabetEntry(const QString& line, int index);
[[nodiscard]] QString qCodeEntry(const QString& line);
[[nodiscard]] QString abbreviationEntry(const QString& line);

} // namespace referencelists

} // namespace kalventor::training
