// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizstatistics.h"

#include <QTest>

using kalventor::training::QuizStatistics;

namespace {

/// The character column, top to bottom, down to the last filled row.
QString characters(const QuizStatistics& s) {
    QString text;
    // Empty rows inside the used range show as '_', so a test can see where a gap sits.
    for (int r = 0; r < s.usedRows(); ++r) {
        text += s.rowEmpty(r) ? QStringLiteral("_") : s.cell(r, QuizStatistics::Character);
    }
    return text;
}

/// A table with one row per character of `text`, its success cell from `successes`.
QuizStatistics table(const QString& text, const QStringList& successes = {}) {
    // Each character is recorded once with code "." and false as the third argument, which the
    // tests below show is a play without an error. A given success string then overwrites only the
    // Success cell.
    QuizStatistics s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        (void)s.record(text[i], ".", false);
        if (i < successes.size()) {
            s.setCell(static_cast<int>(i), QuizStatistics::Success, successes[i]);
        }
    }
    return s;
}

} // namespace

class QuizStatisticsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recordsCountPerCharacterInOrderOfFirstAppearance() {
        QuizStatistics s;
        QVERIFY(s.record(u'k', "-.-", false));
        QVERIFY(s.record(u'a', ".-", true));
        QVERIFY(s.record(u'k', "-.-", true));
        QVERIFY(s.record(u'k', "-.-", false));
        QCOMPARE(s.usedRows(), 2);
        // The third argument of record marks an error: 'k' is played three times with one error
        // (67 %), and 'a' once with its one error (0 %). In the code cell each sign is padded by a
        // space on both sides, dashes are drawn as '_', and one more space ends the cell.
        QCOMPARE(s.row(0), (QuizStatistics::Row{"k", " _  .  _  ", "3", "1", "67"}));
        QCOMPARE(s.row(1), (QuizStatistics::Row{"a", " .  _  ", "1", "1", "0"}));
    }

    void aFullTableRecordsNoNewCharacter() {
        QuizStatistics s;
        for (int i = 0; i < QuizStatistics::rowCount; ++i) {
            // Distinct characters from U+0100 upward fill every row.
            QVERIFY(s.record(QChar(0x100 + i), ".", false));
        }
        // A new character is refused once all rows are used, but a character already in the table
        // is still counted.
        QVERIFY(!s.record(u'a', ".-", true));
        QVERIFY(s.record(QChar(0x100), ".", true)); // a known character is still counted
        QCOMPARE(s.cell(0, QuizStatistics::Played), QStringLiteral("2"));
        QCOMPARE(s.usedRows(), QuizStatistics::rowCount);
    }

    void successRoundsHalvesToEven_data() {
        QTest::addColumn<int>("played");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("success");
        QTest::newRow("12 played 3 errors") << 12 << 3 << 75;
        // A half goes to the even neighbour: 87.5 rounds up to 88, and 62.5 rounds down to 62.
        QTest::newRow("87.5 to 88") << 8 << 1 << 88;
        QTest::newRow("62.5 to 62") << 8 << 3 << 62;
        QTest::newRow("2.5 to 2") << 40 << 39 << 2;
        QTest::newRow("97.5 to 98") << 40 << 1 << 98;
        QTest::newRow("two thirds") << 3 << 1 << 67;
        QTest::newRow("one third") << 3 << 2 << 33;
        QTest::newRow("none right") << 7 << 7 << 0;
        QTest::newRow("all right") << 7 << 0 << 100;
        // Nothing played gives 0 rather than dividing by zero.
        QTest::newRow("nothing played") << 0 << 0 << 0;
    }
    void successRoundsHalvesToEven() {
        QFETCH(int, played);
        QFETCH(int, errors);
        QFETCH(int, success);
        QCOMPARE(QuizStatistics::successPercent(played, errors), success);
    }

    void anEditedCellCountsAsItsNumberOrZero() {
        QuizStatistics s;
        (void)s.record(u'e', ".", false);
        // A cell edited to text that is not a number reads as 0. The next record therefore makes
        // Played 1 and, since that play is an error, Success 0.
        s.setCell(0, QuizStatistics::Played, QStringLiteral("x"));
        (void)s.record(u'e', ".", true);
        QCOMPARE(s.cell(0, QuizStatistics::Played), QStringLiteral("1"));
        QCOMPARE(s.cell(0, QuizStatistics::Success), QStringLiteral("0"));
    }

    void sortByCharacter_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("letters") << "zqa"
                                 << "aqz";
        // Letters sort first, then figures, then other characters by code.
        QTest::newRow("letters, figures, others by code") << "?9/z0a."
                                                          << "az09./?";
        QTest::newRow("figures after letters") << "1b2a"
                                               << "ab12";
        // A local character counts as an other and here sorts after '+'.
        QTest::newRow("a local character is another") << QString::fromUtf8("\xc3\xa9"
                                                                           "e+")
                                                      << QString::fromUtf8("e+\xc3\xa9");
    }
    void sortByCharacter() {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QuizStatistics s = table(before);
        s.sortByCharacter();
        QCOMPARE(characters(s), after);
        QCOMPARE(s.cell(0, QuizStatistics::Code), QStringLiteral(" .  ")); // rows move whole
    }

    void successSortsLeaveEmptySuccessCellsInPlace() {
        // Empty success cells stay in their row (here 'b' at row 1) while the other rows sort
        // around them. "x" sorts as 0, so 'd' comes first ascending and last descending.
        QuizStatistics up = table("abcde", {"50", "", "20", "x", "90"});
        up.sortBySuccessAscending();
        QCOMPARE(characters(up), QStringLiteral("dbcae")); // "x" reads as 0
        QuizStatistics down = table("abcde", {"50", "", "20", "x", "90"});
        down.sortBySuccessDescending();
        QCOMPARE(characters(down), QStringLiteral("ebacd"));
    }

    void emptyRowsNeverMove() {
        // Rows 0, 1 and 3 hold 'z', 'b' and 'a', and row 2 is empty. Sorting fills the non-empty
        // positions in order and leaves row 2 empty.
        QuizStatistics s = table("zb");
        s.setCell(3, QuizStatistics::Character, QStringLiteral("a"));
        s.sortByCharacter();
        QCOMPARE(characters(s), QStringLiteral("ab_z"));
    }
};

QTEST_GUILESS_MAIN(QuizStatisticsTest)
#include "quizstatisticstest.moc"
