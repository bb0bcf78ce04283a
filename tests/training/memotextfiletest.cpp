// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/memotextfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

using kalventor::training::MemoTextFile;

class MemoTextFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs text with the bytes written: every line ends in CR LF, and a missing final
    // break is added without doubling one that exists. É becomes 0xC9, € becomes 0x80, and √,
    // which the code page lacks, becomes '?'.
    void encodesWindows1252WithCrLf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("one line") << QStringLiteral("ABCDE ") << QByteArray("ABCDE \r\n");
        QTest::newRow("two lines") << QStringLiteral("AB\nCD") << QByteArray("AB\r\nCD\r\n");
        QTest::newRow("final break") << QStringLiteral("AB\n") << QByteArray("AB\r\n");
        QTest::newRow("empty middle line")
            << QStringLiteral("AB\n\nCD") << QByteArray("AB\r\n\r\nCD\r\n");
        QTest::newRow("accented and euro")
            << QString::fromUtf8("\xc3\x89\xe2\x82\xac") << QByteArray("\xc9\x80\r\n");
        QTest::newRow("not in the code page")
            << QString::fromUtf8("\xe2\x88\x9a") << QByteArray("?\r\n");
    }
    void encodesWindows1252WithCrLf() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(MemoTextFile::encode(text), bytes);
    }

    void savesAndReportsFailure() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("groups.txt"));
        QVERIFY(MemoTextFile::save(QStringLiteral("VVVVV ABCDE\nXY"), path).ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("VVVVV ABCDE\r\nXY\r\n"));

        // Saving into a folder that does not exist fails, with a non-empty error text.
        const auto failed =
            MemoTextFile::save(QStringLiteral("AB"), dir.filePath(QStringLiteral("no/such/x.txt")));
        QVERIFY(!failed.ok);
        QVERIFY(!failed.errorString.isEmpty());
    }

    void aWriteFailureLeavesTheOldFileWhole() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("groups.txt"));
        QVERIFY(MemoTextFile::save(QStringLiteral("OLD"), path).ok);
        // files may not grow past 40 bytes: the text fails halfway through
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
        rlimit small = previous;
        // The 100 'E's plus CR LF make 102 bytes, well past the 40-byte limit.
        small.rlim_cur = 40;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const auto result = MemoTextFile::save(QString(100, u'E'), path);
        // The limit and the handler are restored before any check, so a failing check cannot leave
        // them in force.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &previous), 0);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(!result.ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The failed save leaves the earlier content, "OLD" plus CR LF, untouched.
        QCOMPARE(file.readAll(), QByteArray("OLD\r\n"));
    }
};

QTEST_GUILESS_MAIN(MemoTextFileTest)
#include "memotextfiletest.moc"
