// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/outputelementplayer.h"

#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "monitorrig.h"

#include <QTest>

using namespace kalventor::monitor;
using kalventor::test::FakeAudioOutput;

namespace {

// 12 wpm, weight 3, calibration 0.2, in frames
constexpr std::size_t dot = 2083;
constexpr std::size_t dash = 6250;
constexpr std::size_t gap = 2083;
// The gap after an element while a paddle stays held, shorter than gap; output carries two values
// per frame, so buffer sizes below are twice these counts.
constexpr std::size_t keyerGap = 1578;

// The keyer plays through the fake output but decodes into the rig's decoder and gap timer, so the
// keyed text appears in rig.text().
struct SoundRig {
    // The tone tables are rebuilt before the synthesizer renders anything.
    SoundRig() { tables.rebuild({}, {}, random); }

    kalventor::base::RandomGenerator random;
    kalventor::audio::ToneTables tables;
    kalventor::audio::CharacterSynthesizer synth{tables, random};
    FakeAudioOutput output;
    kalventor::test::MonitorRig rig;
    OutputElementPlayer player{output, synth, KeyerTiming::compute(12, 3, 0.2L)};
    ElectronicKeyer keyer{player, rig.decoder, rig.gapTimer};
};

} // namespace

class OutputElementPlayerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void elementsAreWrittenAsTheKeyerSendsThem() {
        SoundRig s;
        s.keyer.press(Paddle::Dot);
        QCOMPARE(s.output.written.size(), std::size_t(1));
        // 2 × (2083 + 1578) = 7322 values.
        QCOMPARE(s.output.written[0].values.size(), 2 * (dot + keyerGap)); // held: shorter gap
        s.keyer.press(Paddle::Dash);
        // The dash waits until the fake output reports the dot complete.
        QCOMPARE(s.output.written.size(), std::size_t(1)); // follows the dot
        QVERIFY(s.output.completeNext());
        QCOMPARE(s.output.written.size(), std::size_t(2));
        QCOMPARE(s.output.written[1].values.size(), 2 * (dash + keyerGap));
        s.keyer.release(Paddle::Dot);
        s.keyer.release(Paddle::Dash);
        QVERIFY(s.output.completeNext());
        QCOMPARE(s.output.written.size(), std::size_t(2));
        // With both paddles released nothing more is written and the gap timer runs; 3 s later the
        // character and a word space are closed.
        QVERIFY(s.rig.gapTimer.isActive());
        s.rig.advance(3000);
        QCOMPARE(s.rig.text(), QStringLiteral("A "));
    }

    void elementsCarryTheToneAndItsRamps() {
        SoundRig s;
        s.player.enqueue('e');
        s.player.start();
        const auto& values = s.output.written.at(0).values;
        // No paddle is held, so the full gap follows: 2 × (2083 + 2083) = 8332 values.
        QCOMPARE(values.size(), 2 * (dot + gap)); // rendered with no paddle held
        const auto tone = s.tables.tone();
        QCOMPARE(values[10], tone[10]);
        // 2 × (dot − 1) is the first value of the dot's last frame.
        QCOMPARE(values[2 * (dot - 1)], std::int16_t(0)); // the release ramp ends at 0
        QCOMPARE(values.back(), std::int16_t(0));
    }

    void aFailingOutputLeavesTheKeyerIdle() {
        SoundRig s;
        s.output.failNextWrites = 1;
        s.keyer.press(Paddle::Dash);
        QVERIFY(!s.keyer.paddleHeld());
        QCOMPARE(s.player.lastError(), s.output.writeError);
        QVERIFY(s.player.queueEmpty());
        s.keyer.press(Paddle::Dash); // the next press plays again
        // The failed write is not recorded, so the one entry comes from the second press.
        QCOMPARE(s.output.written.size(), std::size_t(1));
    }
};

QTEST_GUILESS_MAIN(OutputElementPlayerTest)
#include "outputelementplayertest.moc"
