// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/localcharacterrows.h"

#include "morse/ansicodec.h"
#include "morse/morsetable.h"
#include "training/randompool.h"

#include <optional>

namespace kalventor::training {

namespace {

// The shortest row is " c  x": a leading space, the character, two spaces and one code sign.
constexpr qsizetype shortestRow = 5;
// The code begins after " c  ".
constexpr qsizetype codeStart = 4;

std::optional<std::uint8_t> ansiByte(QChar c) {
    if (!morse::ansi::isRepresentable(c.unicode())) {
        return std::nullopt;
    }
    return morse::ansi::fromUnicode(c.unicode());
}

} // namespace

std::string loadLocalCharacterRows(const QStringList& rows, morse::MorseTable& workingTable) {
    std::string pool;
    for (const QString& row : rows) {
        // Loading stops once maxLocalCount characters are in; later rows are ignored.
        if (pool.size() >= static_cast<std::size_t>(RandomPool::maxLocalCount)) {
            break;
        }
        if (row.size() < shortestRow || row.at(2) != QLatin1Char(' ') ||
            row.at(3) != QLatin1Char(' ')) {
            continue;
        }
        const QChar character = row.at(1);
        const auto own = ansiByte(character);
        if (!own || *own == morse::MorseTable::space) {
            continue;
        }
        // The code runs to the next space or, when there is none, to the end of the row.
        const qsizetype codeEnd = row.indexOf(QLatin1Char(' '), codeStart);
        const std::string code =
            row.mid(codeStart, codeEnd < 0 ? -1 : codeEnd - codeStart).toStdString();
        // The code is cleared first. If setCode then leaves no code, the character is skipped with
        // its code still cleared.
        workingTable.clearCode(*own);
        workingTable.setCode(*own, code);
        if (workingTable.code(*own).empty()) {
            continue;
        }
        // Both case forms get the same code; the character itself is skipped in this loop.
        for (const QChar partner : {character.toLower(), character.toUpper()}) {
            if (const auto byte = ansiByte(partner); byte && partner != character) {
                workingTable.setCode(*byte, workingTable.code(*own));
            }
        }
        // Uses the lower-case byte when representable, else the character's own, so 'Q' stores
        // 'q'.
        pool.push_back(static_cast<char>(ansiByte(character.toLower()).value_or(*own)));
    }
    return pool;
}

} // namespace kalventor::training
