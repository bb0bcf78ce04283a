// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <string_view>

namespace kalventor::training {

/// The per-character records of the quiz, as the report grid holds them: one row per
/// character asked since the report was cleared, at most 70, in order of first appearance.
/// Cells are text, because the user may edit them in the report window; the quiz's own
/// arithmetic reads a cell that is not a number as 0. Rows are numbered 0..69 here (the
/// grid shows them as rows 1..70 below its header).
class QuizStatistics {
public:
    static constexpr int rowCount = 70;
    enum Column { Character = 0, Code, Played, Errors, Success, columnCount };
    using Row = std::array<QString, columnCount>;

    /// Counts one evaluated answer for `character`; nothing is recorded (false) when all
    /// 70 rows hold other characters.
    bool record(QChar character, std::string_view signs, bool wrong);

    /// The code column: a space, then ".  " for each dot and "_  " for each dash.
    [[nodiscard]] static QString codeDisplay(std::string_view signs);
    /// 100 - errors / played x 100, rounded to the nearest integer, halves to even.
    [[nodiscard]] static int successPercent(int played, int errors);

    [[nodiscard]] const Row& row(int index) const {
        return m_rows.at(static_cast<std::size_t>(index));
    }
    [[nodiscard]] const QString& cell(int row, int column) const;
    /// The user edited a cell of the grid.
    void setCell(int row, int column, const QString& text);
    /// A row is empty when its character cell is.
    [[nodiscard]] bool rowEmpty(int row) const { return cell(row, Character).isEmpty(); }
    /// The number of rows down to the last filled one.
    [[nodiscard]] int usedRows() const;
    [[nodiscard]] bool isEmpty() const { return rowEmpty(0); }
    void clear();

    /// SpeedButtonTrrAZ: letters in alphabetical order, then figures, then the other
    /// characters by code; empty rows never move.
    void sortByCharacter();
    /// SpeedButtonTriMinMax and SpeedButtonMaxmin: rows with an empty success cell stay.
    void sortBySuccessAscending();
    void sortBySuccessDescending();

private:
    void sortBySuccess(bool ascending);
    void sortAmong(bool (*inClass)(char16_t));
    void moveFirstAhead(bool (*inClass)(char16_t), bool (*behind)(char16_t));
    [[nodiscard]] char16_t firstCode(int row) const;
    void swapRows(int a, int b);

    std::array<Row, rowCount> m_rows{};
};

} // namespace kalventor::training
