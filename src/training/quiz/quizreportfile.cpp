// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizreportfile.h"

#include "base/localizedtexts.h"
#include "training/ansitext.h"
#include "training/quiz/quizsession.h"
#include "training/quiz/quizstatistics.h"

#include <QSaveFile>

namespace kalventor::training {

QStringList QuizReportFile::speedNotes(const QuizSession& quiz, const base::LocalizedTexts& texts) {
    // answerSpeedKnown is set at each quiz stop and cleared when a series starts or the report is
    // reset, so a running quiz yields no notes.
    if (!quiz.answerSpeedKnown()) {
        return {};
    }
    QStringList notes{texts.answerSpeedLabel(quiz.answerSpeed())};
    if (quiz.copyingSpeed().known()) {
        notes << texts.copyingSpeedLabel(quiz.copyingSpeed().wpm());
    }
    return notes;
}

// The name has minute resolution: two saves within the same minute get the same name.
QString QuizReportFile::fileName(const QDateTime& when) {
    return QStringLiteral("QUIZ_") + when.toString(QStringLiteral("yyyyMMddHHmm")) +
           QStringLiteral(".txt");
}

QStringList QuizReportFile::lines(const QuizStatistics& statistics,
                                  const QuizReportHeaders& headers, const QDateTime& when,
                                  const QStringList& notes) {
    if (statistics.isEmpty()) {
        return {};
    }
    const QChar tab(u'\t');
    QStringList lines;
    // The title's date uses slashes and a space before the time, unlike the compact form in
    // fileName.
    lines << QStringLiteral("KALVENTOR QUIZ ") + when.toString(QStringLiteral("yyyy/MM/dd HH:mm"));
    lines << QStringList{headers.characters, headers.code, headers.played, headers.errors,
                         headers.success}
                 .join(tab);
    // Only the rows in use are written, each row's cells joined by tabs in the order the
    // statistics keep them.
    const int used = statistics.usedRows();
    for (int r = 0; r < used; ++r) {
        const auto& row = statistics.row(r);
        lines << QStringList(row.begin(), row.end()).join(tab);
    }
    // The empty separating line is written only with notes, so a report without speeds ends with
    // its last row.
    if (!notes.isEmpty()) {
        lines << QString() << notes;
    }
    return lines;
}

// Every line, the last included, gets CR LF; an empty list encodes to no bytes.
QByteArray QuizReportFile::encode(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const std::string ansi = toAnsi(line);
        bytes.append(ansi.data(), static_cast<qsizetype>(ansi.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

QuizReportFile::Result QuizReportFile::save(const QuizStatistics& statistics,
                                            const QuizReportHeaders& headers, const QDateTime& when,
                                            const QString& path, const QStringList& notes) {
    using Status = Result::Status;
    // Checked before the save file is opened, so an empty table leaves an existing file untouched.
    if (statistics.isEmpty()) {
        return {Status::NothingToSave, {}};
    }
    const QByteArray bytes = encode(lines(statistics, headers, when, notes));
    QSaveFile file(path);
    // unbuffered: a buffered write that fails at the commit's flush would go unnoticed
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return {Status::Failed, file.errorString()};
    }
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError) {
        // The reason is read before cancelWriting, so the text returned is that of the failed
        // write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return {Status::Failed, reason};
    }
    // Only commit replaces the target; when it fails the earlier file stays as it was.
    if (!file.commit()) {
        return {Status::Failed, file.errorString()};
    }
    return {};
}

} // namespace kalventor::training
