// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "sources/beacon.h"

#include "fakes/fakeclock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using kalventor::sources::assembleBeacon;
using kalventor::sources::BeaconContent;
using kalventor::sources::BeaconPeriod;
using kalventor::sources::BeaconSchedule;
using kalventor::sources::BeaconText;
using kalventor::sources::MessageMemories;
using std::chrono::milliseconds;
using std::chrono::minutes;

// Registers BeaconContent as a Qt metatype, which QTest::addColumn and QFETCH need in order to
// carry it as a test-data column.
Q_DECLARE_METATYPE(BeaconContent)

/// The beacon's text, put together from its parts, and its period.
class BeaconTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs the chosen beacon parts with the text expected at 09:05. Memory 1 gives "73
    // de TARVEL" even though assembly() fills only memory 3, so that text is its default.
    void assembly_data() {
        QTest::addColumn<BeaconContent>("content");
        QTest::addColumn<QString>("text");
        // A default BeaconContent selects nothing. Here only the time part is switched on, and it
        // comes out with a space on each side.
        BeaconContent time;
        time.time = true;
        QTest::newRow("only the time") << time << QStringLiteral(" QTR 09:05 ");
        // Copying the time row keeps time switched on, so this row puts header, time and memory 1
        // in that order.
        BeaconContent full = time;
        full.header = QStringLiteral("VVV");
        full.messages[0] = true;
        QTest::newRow("header, time, message")
            << full << QStringLiteral("VVV = QTR 09:05  = 73 de TARVEL");
        // Selecting only an empty memory leaves no part at all. The result is then the null
        // QString, not a lone separator.
        BeaconContent empty;
        empty.messages[1] = true; // memory 2 is empty
        QTest::newRow("nothing to send") << empty << QString();
        BeaconContent ends;
        // The flags count from 0, so index 2 selects memory 3, which assembly() fills with "QRV
        // 7030". The skipped memory 2 leaves no doubled separator.
        ends.messages = {true, false, true};
        ends.end = QStringLiteral("SK");
        QTest::newRow("memories and end") << ends << QStringLiteral("73 de TARVEL = QRV 7030 = SK");
    }
    void assembly() {
        QFETCH(BeaconContent, content);
        QFETCH(QString, text);
        MessageMemories memories;
        // setText counts memories from 1, unlike the 0-based messages flags.
        memories.setText(3, QStringLiteral("QRV 7030"));
        // The fixed QTime(9, 5) keeps the time part deterministic; it is written zero-padded as
        // "09:05".
        const BeaconText beacon = assembleBeacon(content, memories, QTime(9, 5));
        QCOMPARE(beacon.text, text);
        QCOMPARE(beacon.file, BeaconText::File::None);
    }

    // The header "B" is always there, so a refused file leaves just "B" and sets the file status.
    // CR LF line ends become single word gaps, and the final one adds nothing: "CQ CQ\r\nDE
    // TARVEL\r\n" gives "CQ CQ DE TARVEL".
    void theFileIsReadAtEachSending_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // The status travels as an int, so the File enum needs no metatype declaration.
        QTest::addColumn<int>("problem");
        QTest::newRow("lines as word gaps")
            << QByteArray("CQ CQ\r\nDE TARVEL\r\n") << QStringLiteral("B = CQ CQ DE TARVEL")
            << int(BeaconText::File::None);
        // 1000 characters is the largest file accepted; the row just past it, at 1001, is refused
        // as TooLong.
        QTest::newRow("1000 characters")
            << QByteArray(1000, 'E') << QStringLiteral("B = ") + QString(1000, u'E')
            << int(BeaconText::File::None);
        QTest::newRow("1001 characters")
            << QByteArray(1001, 'E') << QStringLiteral("B") << int(BeaconText::File::TooLong);
        // A NUL byte makes the file Unreadable. The explicit length 3 keeps the NUL, where the
        // plain const char* constructor would stop at it.
        QTest::newRow("binary") << QByteArray("E\0E", 3) << QStringLiteral("B")
                                << int(BeaconText::File::Unreadable);
    }
    void theFileIsReadAtEachSending() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, problem);
        // The folder and file are removed when the test returns. The file is closed before
        // assembleBeacon, so every byte is on disk when it is read.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("beacon.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        BeaconContent content;
        content.header = QStringLiteral("B");
        content.textFile = path;
        const BeaconText beacon = assembleBeacon(content, MessageMemories(), QTime(9, 5));
        QCOMPARE(beacon.text, text);
        QCOMPARE(int(beacon.file), problem);
    }

    // A path that does not exist is reported as Missing while the other parts still assemble; with
    // only the end left, no separator appears.
    void aMissingFileIsLeftOut() {
        BeaconContent content;
        content.end = QStringLiteral("AR");
        content.textFile = QStringLiteral("/nonexistent/beacon.txt");
        const BeaconText beacon = assembleBeacon(content, MessageMemories(), QTime(9, 5));
        QCOMPARE(beacon.text, QStringLiteral("AR"));
        QCOMPARE(beacon.file, BeaconText::File::Missing);
    }

    // A stored setting goes to a position and back to minutes. 5, 30 and 60 survive the round
    // trip, while "25" (not an offered period) and "x" (not a number) fall back to 5.
    void periods_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");
        QTest::newRow("5") << QStringLiteral("5") << 5;
        QTest::newRow("30") << QStringLiteral("30") << 30;
        QTest::newRow("60") << QStringLiteral("60") << 60;
        QTest::newRow("not a period") << QStringLiteral("25") << 5;
        QTest::newRow("not a number") << QStringLiteral("x") << 5;
    }
    void periods() {
        QFETCH(QString, stored);
        QFETCH(int, expected);
        QCOMPARE(BeaconPeriod::minutesAt(BeaconPeriod::positionOf(stored)), expected);
    }

    // On the fake clock the first sending comes one full period after the start, then one per
    // period: none at 9:59.999, one at 10:00, two at 20:00.
    void theScheduleSendsAPeriodAfterEachStart() {
        kalventor::test::FakeClock clock;
        int sent = 0;
        BeaconSchedule schedule(clock, [&sent] { ++sent; });
        schedule.setPeriod(minutes(10));
        schedule.setRunning(true);
        clock.advance(minutes(10) - milliseconds(1));
        QCOMPARE(sent, 0); // not at once, a period after starting
        clock.advance(milliseconds(1));
        QCOMPARE(sent, 1);
        clock.advance(minutes(10));
        QCOMPARE(sent, 2);
        // a new period counts from the change
        clock.advance(minutes(3));
        // At 23 minutes the period becomes 5, so the next sending falls at 28 minutes. That counts
        // from the change, not 25 from the last sending nor the old 30.
        schedule.setPeriod(minutes(5));
        clock.advance(minutes(5) - milliseconds(1));
        QCOMPARE(sent, 2);
        clock.advance(milliseconds(1));
        QCOMPARE(sent, 3);
        // Stopping cancels the pending sending, so an hour later the count is still 3.
        schedule.setRunning(false);
        clock.advance(minutes(60));
        QCOMPARE(sent, 3);
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(BeaconTest)
#include "beacontest.moc"
