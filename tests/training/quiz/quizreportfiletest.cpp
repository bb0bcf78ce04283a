// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizreportfile.h"

#include "training/quiz/quizstatistics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using kalventor::training::QuizReportFile;
using kalventor::training::QuizReportHeaders;
using kalventor::training::QuizStatistics;
using Status = QuizReportFile::Result::Status;

namespace {

// A fixed time makes the file name and the report contents the same on every run.
const QDateTime when(QDate(2023, 4, 29), QTime(7, 9, 41));

// A file that cannot be opened reads as empty, so the comparison fails instead of the test
// stopping.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// k asked 12 times with 3 errors, then é once, right.
QuizStatistics sample() {
    QuizStatistics s;
    for (int i = 0; i < 12; ++i) {
        (void)s.record(u'k', "-.-", i < 3);
    }
    (void)s.record(QChar(0xE9), "..-..", false);
    return s;
}

} // namespace

class QuizReportFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileNameHoldsDateAndMinute() {
        // The name is QUIZ_ with year, month, day, hour and minute: 29 April 2023 at 07:09:41
        // gives 202304290709, with the seconds dropped.
        QCOMPARE(QuizReportFile::fileName(when), QStringLiteral("QUIZ_202304290709.txt"));
    }

    void savedBytesMatchTheFixture() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QuizReportFile::fileName(when));
        const auto result = QuizReportFile::save(sample(), {}, when, path);
        QCOMPARE(result.status, Status::Saved);
        // The saved bytes must match the fixture file in QUIZ_DATA_DIR byte for byte.
        QCOMPARE(readAll(path), readAll(QStringLiteral(QUIZ_DATA_DIR "/quiz_report.txt")));
    }

    // One record is made for each of rowCount distinct characters, and the report then holds 72
    // lines.
    void seventyRecordsMakeSeventyTwoLines() {
        QuizStatistics s;
        for (int i = 0; i < QuizStatistics::rowCount; ++i) {
            (void)s.record(QChar(0x100 + i), ".", false);
        }
        QCOMPARE(QuizReportFile::lines(s, {}, when).size(), 72);
    }

    void speedsFollowTheTableAfterAnEmptyLine() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        const QStringList speeds{
            QStringLiteral("You answer at a speed of about 4.8 wpm"),
            QStringLiteral("From your answer times you copy at about 14.0 wpm")};
        QCOMPARE(QuizReportFile::save(sample(), {}, when, path, speeds).status, Status::Saved);
        const QByteArray table = readAll(QStringLiteral(QUIZ_DATA_DIR "/quiz_report.txt"));
        // The speed lines follow the table after one empty line, and each ends in CR LF.
        QCOMPARE(readAll(path),
                 table + "\r\n" + speeds.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }

    void anEmptyTableWritesNothing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        // Statistics with no records return NothingToSave, and no file is created.
        QCOMPARE(QuizReportFile::save(QuizStatistics(), {}, when, path).status,
                 Status::NothingToSave);
        QVERIFY(!QFile::exists(path));
    }

    void aSecondSaveReplacesTheFirst() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QuizReportFile::fileName(when));
        QuizStatistics one;
        (void)one.record(u'a', ".-", false);
        QCOMPARE(QuizReportFile::save(one, {}, when, path).status, Status::Saved);
        QCOMPARE(QuizReportFile::save(sample(), {}, when, path).status, Status::Saved);
        // The second save replaces the file rather than appending to it, so only the second table
        // remains.
        QCOMPARE(readAll(path), QuizReportFile::encode(QuizReportFile::lines(sample(), {}, when)));
    }

    void localizedHeadersAreUsed() {
        QuizReportHeaders french{QStringLiteral("Caractères"), QStringLiteral("Code"),
                                 QStringLiteral("Joués"), QStringLiteral("Erreurs"),
                                 QStringLiteral("Succès (%)")};
        const QByteArray bytes =
            QuizReportFile::encode(QuizReportFile::lines(sample(), french, when));
        // Headers are joined with tabs, and each accented letter is written as one byte.
        QVERIFY(bytes.contains("Caract\xe8res\tCode\tJou\xe9s\tErreurs\tSucc\xe8s (%)\r\n"));
    }

    void aWriteFailureIsReportedAndLeavesTheOldFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        // files may not grow past 40 bytes: the report fails halfway through
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        small.rlim_cur = 40;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto result = QuizReportFile::save(sample(), {}, when, path);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);
        std::signal(SIGXFSZ, previousHandler);
        QCOMPARE(result.status, Status::Failed);
        QVERIFY(!result.errorString.isEmpty());
        // The old file keeps its three bytes, and no extra file is left in the folder.
        QCOMPARE(readAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"report.txt"});
    }

    void aMissingFolderIsReported() {
        QTemporaryDir dir;
        // Saving into a folder that does not exist gives Failed with an error text.
        const auto result =
            QuizReportFile::save(sample(), {}, when, dir.filePath(QStringLiteral("no/r.txt")));
        QCOMPARE(result.status, Status::Failed);
        QVERIFY(!result.errorString.isEmpty());
    }
};

QTEST_GUILESS_MAIN(QuizReportFileTest)
#include "quizreportfiletest.moc"
