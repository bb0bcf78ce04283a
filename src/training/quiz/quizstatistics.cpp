// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizstatistics.h"

#include <utility>

namespace kalventor::training {

namespace {

/// A cell read as a whole number; text that is not one counts as 0.
int number(const QString& cell) {
    // Surrounding spaces are trimmed first, so " 12 " reads 12, while "", "abc" or "1.5" read 0;
    // this is how cells the user has edited feed the quiz's arithmetic.
    bool ok = false;
    const int value = cell.trimmed().toInt(&ok);
    return ok ? value : 0;
}

bool isLetter(char16_t c) {
    return c >= u'a' && c <= u'z';
}
bool isFigure(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool isSlashOrFigure(char16_t c) {
    // Code 47 is '/', so this covers '/' and the figures '0'..'9'; the character sort orders these
    // together.
    return c >= 47 && c <= 57;
}
// Anything that is not a lower-case letter a..z or a figure, so upper-case letters and '/' count
// here too.
bool isOther(char16_t c) {
    return !isLetter(c) && !isFigure(c);
}
bool notLetter(char16_t c) {
    return !isLetter(c);
}

} // namespace

QString QuizStatistics::codeDisplay(std::string_view signs) {
    // Three characters per sign after a leading space: ".-" gives " .  _  ". Any sign that is not
    // '-' is shown as a dot.
    QString text = QStringLiteral(" ");
    for (const char sign : signs) {
        text += sign == '-' ? QStringLiteral("_  ") : QStringLiteral(".  ");
    }
    return text;
}

int QuizStatistics::successPercent(int played, int errors) {
    if (played <= 0) {
        return 0;
    }
    // exact: 100 (played - errors) / played, its half rounded to the even neighbour
    const long long numerator = 100LL * (played - errors);
    // Integer division truncates toward zero, so for a negative numerator (errors above played, as
    // an edited cell can give) the remainder is moved into 0..played-1 and the quotient down by
    // one, giving a floor division.
    long long quotient = numerator / played;
    long long remainder = numerator % played;
    if (remainder < 0) {
        remainder += played;
        quotient -= 1;
    }
    // Rounds up past the half, and on an exact half only from an odd quotient: played 8, errors 3
    // gives 500/8 = 62 r 4, a half with 62 even, so 62; errors 1 gives 87 r 4, odd, so 88.
    if (2 * remainder > played || (2 * remainder == played && quotient % 2 != 0)) {
        ++quotient;
    }
    return static_cast<int>(quotient);
}

bool QuizStatistics::record(QChar character, std::string_view signs, bool wrong) {
    for (int r = 0; r < rowCount; ++r) {
        Row& row = m_rows.at(static_cast<std::size_t>(r));
        // The scan stops at the first empty row, so a character is looked for only in the rows
        // above it, and a new one takes that row; a new row's success is therefore 100 or 0.
        if (row[Character].isEmpty()) {
            row[Character] = QString(character);
            row[Code] = codeDisplay(signs);
            row[Played] = QStringLiteral("1");
            row[Errors] = wrong ? QStringLiteral("1") : QStringLiteral("0");
            row[Success] = QString::number(successPercent(1, wrong ? 1 : 0));
            return true;
        }
        if (row[Character] == QString(character)) {
            // Counts are read back through number(), so a cell edited to non-numeric text restarts
            // its count from 0.
            const int played = number(row[Played]) + 1;
            const int errors = number(row[Errors]) + (wrong ? 1 : 0);
            row[Played] = QString::number(played);
            row[Errors] = QString::number(errors);
            row[Success] = QString::number(successPercent(played, errors));
            return true;
        }
    }
    return false;
}

const QString& QuizStatistics::cell(int row, int column) const {
    return m_rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column));
}

void QuizStatistics::setCell(int row, int column, const QString& text) {
    m_rows.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(column)) = text;
}

int QuizStatistics::usedRows() const {
    // Scans from the bottom, so empty rows lying above the last filled one are still counted.
    for (int r = rowCount; r > 0; --r) {
        if (!rowEmpty(r - 1)) {
            return r;
        }
    }
    return 0;
}

void QuizStatistics::clear() {
    m_rows = {};
}

void QuizStatistics::swapRows(int a, int b) {
    std::swap(m_rows.at(static_cast<std::size_t>(a)), m_rows.at(static_cast<std::size_t>(b)));
}

char16_t QuizStatistics::firstCode(int row) const {
    return cell(row, Character).at(0).unicode();
}

void QuizStatistics::sortBySuccess(bool ascending) {
    for (int r = 0; r < rowCount - 1; ++r) {
        if (cell(r, Success).isEmpty()) {
            continue;
        }
        // Exchange sort: row r is compared with each later row and swapped when out of order, so
        // it ends holding the extreme value of those below it; rows with an empty success cell are
        // skipped on both sides and keep their places.
        for (int s = r + 1; s < rowCount; ++s) {
            if (cell(s, Success).isEmpty()) {
                continue;
            }
            const int later = number(cell(s, Success));
            const int here = number(cell(r, Success));
            if (ascending ? later < here : later > here) {
                swapRows(r, s);
            }
        }
    }
}

void QuizStatistics::sortBySuccessAscending() {
    sortBySuccess(true);
}

void QuizStatistics::sortBySuccessDescending() {
    sortBySuccess(false);
}

// Swaps happen only between two rows of the class, so the set of positions the class occupies
// stays the same and only their order, by UTF-16 code of the first character, changes.
void QuizStatistics::sortAmong(bool (*inClass)(char16_t)) {
    for (int r = 0; r < rowCount; ++r) {
        if (rowEmpty(r) || !inClass(firstCode(r))) {
            continue;
        }
        for (int s = r + 1; s < rowCount; ++s) {
            if (!rowEmpty(s) && inClass(firstCode(s)) && firstCode(s) < firstCode(r)) {
                swapRows(r, s);
            }
        }
    }
}

void QuizStatistics::moveFirstAhead(bool (*inClass)(char16_t), bool (*behind)(char16_t)) {
    for (int r = 0; r < rowCount; ++r) {
        if (rowEmpty(r) || !behind(firstCode(r))) {
            continue;
        }
        // Each row of the `behind` class is swapped with the next later row of `inClass`: rows
        // "1","a","b" become "a","1","b" and then "a","b","1", keeping the order already sorted
        // within the class.
        for (int s = r + 1; s < rowCount; ++s) {
            if (!rowEmpty(s) && inClass(firstCode(s))) {
                swapRows(r, s);
                break;
            }
        }
    }
}

// The steps depend on this order: letters are sorted and then brought to the front, '/' and
// figures are sorted and figures brought ahead of the remaining rows, and what is left is sorted
// by code last.
void QuizStatistics::sortByCharacter() {
    sortAmong(isLetter);
    moveFirstAhead(isLetter, notLetter);
    sortAmong(isSlashOrFigure);
    moveFirstAhead(isFigure, [](char16_t c) { return isOther(c); });
    sortAmong(isOther);
}

} // namespace kalventor::training
