// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/textfile.h"

#include <QTemporaryDir>
#include <QTest>

using kalventor::sources::decodeTextFile;
using kalventor::sources::readTextFile;
using kalventor::sources::TextFileRead;
using Encoding = TextFileRead::Encoding;

class TextFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives raw bytes, the encoding that decodeTextFile must report and the first line it
    // must decode. The encoding column is stored as an int, and encodings() compares it as an int.
    // Every row except the ASCII one expects the same three-character word e, so each detected
    // encoding has to produce the same text. In the ASCII row no byte is above 0x7F.
    void encodings_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("firstLine");
        const QString e = QStringLiteral("\u00e9t\u00e9");
        QTest::newRow("ascii") << QByteArray("abc") << int(Encoding::Ascii)
                               << QStringLiteral("abc");
        QTest::newRow("utf-8 bom")
            << QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9") << int(Encoding::Utf8) << e;
        QTest::newRow("utf-8 without bom")
            << QByteArray("\xC3\xA9t\xC3\xA9") << int(Encoding::Utf8) << e;
        QTest::newRow("windows-1252") << QByteArray("\xE9t\xE9") << int(Encoding::Windows1252) << e;
        QTest::newRow("cp1252 euro")
            << QByteArray("\x80") << int(Encoding::Windows1252) << QStringLiteral("\u20ac");
        // The UTF-16 rows pass an explicit length of 8. These bytes contain zeros, and the
        // char-pointer constructor would stop at the first zero byte.
        QTest::newRow("utf-16 le")
            << QByteArray("\xFF\xFE\xE9\x00t\x00\xE9\x00", 8) << int(Encoding::Utf16) << e;
        QTest::newRow("utf-16 be")
            << QByteArray("\xFE\xFF\x00\xE9\x00t\x00\xE9", 8) << int(Encoding::Utf16) << e;
    }
    void encodings() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, firstLine);
        // The result must be ok(). lines.value(0) returns an empty string when there are no lines,
        // so a failed split makes the comparison fail rather than crash.
        const TextFileRead read = decodeTextFile(bytes);
        QVERIFY(read.ok());
        QCOMPARE(int(read.encoding), encoding);
        QCOMPARE(read.lines.value(0), firstLine);
    }

    // CRLF, a lone LF and a lone CR each end one line. A final break adds no empty line. LF
    // followed by CR counts as two breaks, so an empty line appears between them. Empty input
    // gives no lines at all, not one empty line.
    void lineEnds_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lf, no last break") << QByteArray("a\nb") << QStringList{"a", "b"};
        QTest::newRow("cr") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("a\r\n\r\n\nb") << QStringList{"a", "", "", "b"};
        QTest::newRow("lf cr is two breaks") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("empty") << QByteArray() << QStringList{};
    }
    void lineEnds() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(decodeTextFile(bytes).lines, lines);
    }

    // Exactly 10000 lines are accepted. Appending an unterminated eleventh-thousand-and-first line
    // tips the count to 10001, which must give TooManyLines with the lines list cleared.
    void theLineLimit() {
        QByteArray bytes;
        for (int i = 0; i < 10000; ++i) {
            bytes += "line\r\n";
        }
        QCOMPARE(decodeTextFile(bytes).lines.size(), 10000);
        bytes += "one more";
        const TextFileRead read = decodeTextFile(bytes);
        QCOMPARE(read.outcome, TextFileRead::Outcome::TooManyLines);
        QVERIFY(read.lines.isEmpty());
    }

    // The length of 4 is given so the embedded zero bytes are kept.
    void binaryIsRefused() {
        QCOMPARE(decodeTextFile(QByteArray("MZ\x00\x01", 4)).outcome,
                 TextFileRead::Outcome::Binary);
    }

    // QTemporaryDir::path() names a directory, which readTextFile must report as Unreadable. A
    // missing file inside it is Unreadable too, and it must also carry a non-empty reason text.
    void foldersAndMissingFilesAreUnreadable() {
        QTemporaryDir dir;
        QCOMPARE(readTextFile(dir.path()).outcome, TextFileRead::Outcome::Unreadable);
        const TextFileRead missing = readTextFile(dir.filePath(QStringLiteral("none.txt")));
        QCOMPARE(missing.outcome, TextFileRead::Outcome::Unreadable);
        QVERIFY(!missing.reason.isEmpty());
    }
};

// The .moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TextFileTest)
#include "textfiletest.moc"
