// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/straightkeyclassifier.h"

#include "monitor/decoderthresholds.h"
#include "monitorrig.h"

#include <QTest>

using kalventor::monitor::DecoderThresholds;
using kalventor::test::MonitorRig;

// Registering the type lets DecoderThresholds be a QTest data column and be compared with
// QCOMPARE.
Q_DECLARE_METATYPE(DecoderThresholds)

class StraightKeyClassifierTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thresholds_data() {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<int>("weight");
        QTest::addColumn<DecoderThresholds>("expected");
        // At 12 wpm, weight 3 these are the values the classification rows probe: 150 and 198
        // bound the ambiguous band, 390 is the dash limit and 250 is the gap that closes a
        // character.
        QTest::newRow("12 wpm weight 3") << 12 << 3 << DecoderThresholds{150, 198, 390, 250};
        // Each field here is the 12 wpm value times 12 / 20, for example 150 gives 90 and 390
        // gives 234; 198 gives 118.8, which the row expects rounded up to 119.
        QTest::newRow("20 wpm, tmin rounds up") << 20 << 3 << DecoderThresholds{90, 119, 234, 150};
        // Three fields land on a half: 112.5, 148.5 and 187.5 are expected as 112, 148 and 188,
        // each the even neighbour.
        QTest::newRow("16 wpm weight 4, halves to even")
            << 16 << 4 << DecoderThresholds{112, 148, 390, 188};
    }
    void thresholds() {
        QFETCH(int, wpm);
        QFETCH(int, weight);
        QFETCH(DecoderThresholds, expected);
        QCOMPARE(DecoderThresholds::compute(wpm, weight), expected);
    }

    void classification_data() {
        QTest::addColumn<int>("lengthMs");
        QTest::addColumn<bool>("dashLimitOff");
        QTest::addColumn<QString>("sign");
        // With the 12 wpm thresholds a dot is strictly under 150 ms, 150 to 198 ms inclusive is
        // ambiguous, a dash is over 198 ms, and with the dash limit on, 390 ms or more gives "!".
        QTest::newRow("short dot") << 60 << true << ".";
        QTest::newRow("just under pmax") << 149 << true << ".";
        QTest::newRow("pmax is ambiguous") << 150 << true << "?";
        QTest::newRow("160 between dot and dash") << 160 << true << "?";
        QTest::newRow("tmin is ambiguous") << 198 << true << "?";
        QTest::newRow("just over tmin") << 199 << false << "-";
        QTest::newRow("400 unlimited") << 400 << true << "-";
        QTest::newRow("400 limited") << 400 << false << "!";
        QTest::newRow("tmax limited") << 390 << false << "!";
        QTest::newRow("under tmax limited") << 389 << false << "-";
        QTest::newRow("20 ms is no bounce") << 20 << true << ".";
    }
    void classification() {
        QFETCH(int, lengthMs);
        QFETCH(bool, dashLimitOff);
        QFETCH(QString, sign);
        // The options are 12 wpm, weight 3 and the dash-limit switch, as in the first thresholds
        // row; a key-up gap of 0 leaves the sign in the decode buffer rather than closing a
        // character.
        MonitorRig rig;
        rig.straightKey.setOptions({12, 3, dashLimitOff});
        rig.key(lengthMs, 0);
        QCOMPARE(QString::fromStdString(rig.decoder.decodeBuffer()), sign);
        QCOMPARE(rig.decoder.debugLine(), sign);
        // The label ends with the element's length in ms after "s:" and -1 after "i:".
        QVERIFY(rig.decoder.debugLabel().endsWith(QStringLiteral("  s:%1  i:-1").arg(lengthMs)));
    }

    // The character closes imax after the last key-up, the word space 2 x imax later.
    void gapTimerStages() {
        MonitorRig rig;
        rig.key(60, 60);
        // 300 ms is over 198 ms, so this element is a dash.
        rig.key(180 + 120, 60); // a dash
        rig.key(60, 0);         // R: .-.
        // The last key-up starts the 250 ms character stage, so R appears only after the 250th ms
        // and the decode buffer is empty once it has.
        rig.advance(249);
        QCOMPARE(rig.text(), QString());
        rig.advance(1);
        QCOMPARE(rig.text(), QStringLiteral("R"));
        QVERIFY(rig.decoder.decodeBuffer().empty());
        // The word space needs 500 ms more, twice 250; the further 5000 ms adds nothing, so a long
        // pause gives only one space.
        rig.advance(499);
        QCOMPARE(rig.text(), QStringLiteral("R"));
        rig.advance(1);
        QCOMPARE(rig.text(), QStringLiteral("R "));
        rig.advance(5000);
        QCOMPARE(rig.text(), QStringLiteral("R "));
    }

    void keyDownCancelsEitherStage() {
        MonitorRig rig;
        rig.key(60, 200); // E pending, character stage running
        // The 200 ms gap is under 250 ms, so both dots stay in one character; this key's 600 ms
        // gap closes "I" but is under 750 ms, so no word space yet.
        rig.key(60, 600); // the gap was under imax: one character, EE is I
        QCOMPARE(rig.text(), QStringLiteral("I"));
        // The 800 ms gap passes 750 ms, so "E" is followed by a space, and since this press
        // cancelled the word stage after "I", no space sits between "I" and "E".
        rig.key(60, 800); // the word stage was cancelled by this press
        QCOMPARE(rig.text(), QStringLiteral("IE "));
    }

    void sosWithWordSpaces() {
        MonitorRig rig;
        for (const char* code : {"...", "---", "..."}) {
            for (const char* sign = code; *sign != 0; ++sign) {
                // Dots of 80 ms stay under 150 ms and dashes of 280 ms are over 198 ms; the 80 ms
                // gaps plus the 800 ms pause pass 750 ms, so each letter ends with a space.
                rig.key(*sign == '.' ? 80 : 280, 80);
            }
            rig.advance(800);
        }
        QCOMPARE(rig.text(), QStringLiteral("S O S "));
    }

    void bounceDiscardsCharacter_data() {
        QTest::addColumn<int>("pressMs");
        QTest::addColumn<int>("releaseMs");
        QTest::newRow("19 ms press") << 19 << 80;
        QTest::newRow("19 ms release") << 80 << 19;
    }
    void bounceDiscardsCharacter() {
        QFETCH(int, pressMs);
        QFETCH(int, releaseMs);
        MonitorRig rig;
        // With a 19 ms press the dash and the bounce are dropped and the 80 ms dot then decodes as
        // "E "; with a 19 ms release the dot after it is dropped as well, leaving no text.
        rig.key(280, 80);            // a dash already in the character
        rig.key(pressMs, releaseMs); // the bounce
        rig.key(80, 1000);
        // the character before the bounce is lost; what follows a released bounce too
        const QString expected = pressMs < 20 ? QStringLiteral("E ") : QString();
        QCOMPARE(rig.text(), expected);
    }

    void ambiguousSignShownInBrackets() {
        MonitorRig rig;
        // 170 ms lies between 150 and 198 ms, so the middle sign is "?", and a character that does
        // not resolve is shown as its signs in brackets.
        rig.key(80, 80);
        rig.key(170, 80);
        rig.key(80, 1000);
        QCOMPARE(rig.text(), QStringLiteral("[.?.] "));
    }

    void keyHeldLongIsStillMeasured() {
        MonitorRig rig;
        // A 12 s press decodes as a dash with the rig's default options, and the whole length is
        // still reported.
        rig.key(12000, 300);
        QCOMPARE(rig.text(), QStringLiteral("T"));
        QCOMPARE(rig.straightKey.lastLengthMs(), 12000);
    }
};

QTEST_GUILESS_MAIN(StraightKeyClassifierTest)
#include "straightkeyclassifiertest.moc"
