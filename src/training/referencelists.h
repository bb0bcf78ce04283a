// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <map>

namespace kalventor::training {

/// The language-dependent lines of the three reference lists: the headers and comments of
/// the alphabet list by line number, the Q codes and the abbreviations. One table per
/// language; a language without its own table shows the English one.
struct ReferenceListTexts {
    std::map<int, QString> alphabetHeaders;
    QStringList qCodes;
    QStringList abbreviations;

    [[nodiscard]] static const ReferenceListTexts& forLanguage(QChar language);
};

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
