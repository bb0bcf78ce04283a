// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/series/wordlist.h"

#include "base/randomgenerator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kalventor::base::RandomGenerator;
using kalventor::training::WordList;
using Status = WordList::Status;

namespace {

// Writes the bytes to words.txt in the temporary directory and returns the path. If the file
// cannot be opened, the path is returned anyway.
QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("words.txt"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    return path;
}

} // namespace

class WordListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows show how lines are decoded. UTF-8 is tried first, with Windows-1252 as the fallback
    // for bytes that are not valid UTF-8. A byte-order mark selects the encoding and is dropped.
    // CR LF and LF both end a line, and a final line end adds no empty entry.
    void linesAreDecoded_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("UTF-8, CR LF, last line ended")
            << QByteArray("caf\xc3\xa9\r\nsee you\r\n") << QStringList{"café", "see you"};
        QTest::newRow("Windows-1252 when not UTF-8")
            << QByteArray("caf\xe9\nna\xefve") << QStringList{"café", "naïve"};
        QTest::newRow("UTF-8 byte-order mark")
            << QByteArray("\xef\xbb\xbfqrm\n") << QStringList{"qrm"};
        QTest::newRow("UTF-16 byte-order mark")
            << QByteArray("\xff\xfeq\0r\0", 6) << QStringList{"qr"};
        // Blank lines stay in the list as empty entries.
        QTest::newRow("blank lines are entries")
            << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
    }
    void linesAreDecoded() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(WordList::fromBytes(bytes).lines(), lines);
    }

    // Status depends on content. A file whose lines are only spaces, tabs and line ends has
    // nothing to play, while text with no Morse characters still loads.
    void loadTellsWhatCanBePlayed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("status");
        QTest::newRow("words") << QByteArray("cq\nde\n") << int(Status::Loaded);
        QTest::newRow("empty file") << QByteArray() << int(Status::NothingToPlay);
        QTest::newRow("blank lines only")
            << QByteArray(" \r\n\t\r\n\r\n") << int(Status::NothingToPlay);
        QTest::newRow("no Morse characters still loads")
            << QByteArray("\xe4\xbd\xa0\xe5\xa5\xbd") << int(Status::Loaded);
    }
    void loadTellsWhatCanBePlayed() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, status);
        QTemporaryDir dir;
        QCOMPARE(int(WordList::load(writeFile(dir, bytes)).status), status);
    }

    // Both a missing file and a directory give Unreadable. The missing file also fills
    // errorString.
    void anUnreadableFileIsReported() {
        QTemporaryDir dir;
        const auto missing = WordList::load(dir.filePath(QStringLiteral("none.txt")));
        QCOMPARE(missing.status, Status::Unreadable);
        QVERIFY(!missing.errorString.isEmpty());
        QCOMPARE(WordList::load(dir.path()).status, Status::Unreadable);
    }

    // Two generators with equal seeds draw the same sequence. Each draw also matches
    // lines().at(uniform(4)) on a third generator kept in step.
    void drawingFollowsTheSeededGenerator() {
        const WordList list(QStringList{"alpha", "bravo", "charlie", "delta"});
        RandomGenerator a(42);
        RandomGenerator b(42);
        RandomGenerator check(42);
        for (int i = 0; i < 20; ++i) {
            const QString drawn = list.draw(a);
            QCOMPARE(drawn, list.draw(b));
            QCOMPARE(drawn, list.lines().at(check.uniform(4)));
        }
        RandomGenerator any(1);
        // An empty list draws an empty string.
        QVERIFY(WordList().draw(any).isEmpty());
    }
};

QTEST_GUILESS_MAIN(WordListTest)
#include "wordlisttest.moc"
