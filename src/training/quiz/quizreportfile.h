// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace kalventor::base {
struct LocalizedTexts;
}

namespace kalventor::training {

class QuizSession;
class QuizStatistics;

/// The column names of the saved report, in the language of the window.
struct QuizReportHeaders {
    QString characters = QStringLiteral("Characters");
    QString code = QStringLiteral("Code");
    QString played = QStringLiteral("Played");
    QString errors = QStringLiteral("Errors");
    QString success = QStringLiteral("Success (%)");
};

/// The detailed quiz report as a text file: a title line with the date and time, the
/// column names and one tab-separated line per filled row, then, after an empty line, the
/// notes given (the speeds), written as Windows-1252 with CR LF line ends. The file is replaced
/// only once it is completely written, so a failed save never leaves half a report behind.
class QuizReportFile {
public:
    struct Result {
        enum class Status { Saved, NothingToSave, Failed };
        Status status = Status::Saved;
        QString errorString; ///< the system's reason when the save failed
    };

    /// The speeds below the table: the answer speed, then the copying speed once a right
    /// answer was timed; nothing before the quiz's first stop.
    [[nodiscard]] static QStringList speedNotes(const QuizSession& quiz,
                                                const base::LocalizedTexts& texts);
    /// "QUIZ_" + year month day hour minute + ".txt", local time.
    [[nodiscard]] static QString fileName(const QDateTime& when);
    /// The report's lines, without line ends; empty when the table is.
    [[nodiscard]] static QStringList lines(const QuizStatistics& statistics,
                                           const QuizReportHeaders& headers, const QDateTime& when,
                                           const QStringList& notes = {});
    /// The bytes of `lines`: Windows-1252, each line ended by CR LF.
    [[nodiscard]] static QByteArray encode(const QStringList& lines);
    /// Writes the report to `path`, replacing a file of that name. An empty table writes
    /// nothing.
    [[nodiscard]] static Result save(const QuizStatistics& statistics,
                                     const QuizReportHeaders& headers, const QDateTime& when,
                                     const QString& path, const QStringList& notes = {});
};

} // namespace kalventor::training
