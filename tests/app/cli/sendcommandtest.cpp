// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/sendcommand.h"

#include "app/cli/clicommands.h"
#include "app/cli/interruptwatch.h"
#include "app/cli/pacedaudiooutput.h"
#include "app/cli/textfeed.h"
#include "fakes/fakeserialport.h"
#include "transmit/transmitlines.h"

#include <QTest>
#include <sstream>

using namespace kalventor::app::cli;
using kalventor::test::FakeSerialPort;
using kalventor::transmit::Dtr;
using kalventor::transmit::Rts;

/// `send` on a serial port that stops answering in the middle of the text.
class SendCommandTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPortThatStopsAnsweringEndsTheSend_data() {
        QTest::addColumn<int>("failingLines");
        QTest::addColumn<bool>("pttDropped");
        // PTT on RTS, CW on DTR; the adapter goes after PTT up and the first dot's two edges
        QTest::newRow("pulled out: no line answers") << (Dtr | Rts) << false;
        QTest::newRow("DTR gone: PTT on RTS still drops") << int(Dtr) << true;
    }
    void aPortThatStopsAnsweringEndsTheSend() {
        QFETCH(int, failingLines);
        QFETCH(bool, pttDropped);
        FakeSerialPort port;
        QVERIFY(port.open(QStringLiteral("/dev/ttyUSB9")).isEmpty());
        port.changesLeft = 3;
        port.failingLines = failingLines;
        const std::string text(20, 'E');
        auto feed = std::move(
            std::get<std::unique_ptr<TextFeed>>(TextFeed::open(TextSource::Argument, text)));
        CliOptions options;
        options.timing.wpm = 70;
        SendOptions send;
        send.port = "/dev/ttyUSB9";
        send.pttLines = Rts;
        send.cwLines = Dtr;
        send.txDelayMs = 0;
        send.noSound = true;
        PacedAudioOutput output;
        QCOMPARE(output.open(-1), 0);
        InterruptWatch watch;
        std::ostringstream err;
        std::vector<KeyedCharacter> keyed;

        const CommandOutcome outcome =
            sendThrough(options, send, *feed, {port, output}, watch, err, &keyed);
        output.close();

        QCOMPARE(outcome.exitCode, int(ExitFailure));
        QCOMPARE(err.str(),
                 std::string("kalventor-cli: cannot key /dev/ttyUSB9: Input/output error\n"));
        // keying stops with the character that found the port gone, not at the text's end
        QVERIFY2(keyed.size() < text.size() / 2, std::to_string(keyed.size()).c_str());
        QVERIFY2(port.refused < 8, std::to_string(port.refused).c_str());
        QCOMPARE(!port.rts, pttDropped);
    }
};

QTEST_GUILESS_MAIN(SendCommandTest)
#include "sendcommandtest.moc"
