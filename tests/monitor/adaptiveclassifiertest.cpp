// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/adaptiveclassifier.h"

#include "monitor/samplefeeder.h"
#include "monitorrig.h"

#include <QTest>

using kalventor::monitor::AdaptiveClassifier;
using kalventor::monitor::SampleFeeder;
using kalventor::test::MonitorRig;

namespace {

/// The adaptive classifier on the rig's decoder, fed from the start of monitoring.
struct AudioRig {
    // Each test begins with 500 samples of silence, so the first tone the classifier sees follows
    // a known off period.
    AudioRig() {
        classifier.resetEdges();
        feeder.feed(false, 500);
    }
    // Feeds one key-down of `on` samples, then `off` samples of silence; the feeder takes run
    // lengths, not sample values.
    void tone(std::int64_t on, std::int64_t off) {
        feeder.feed(true, on);
        feeder.feed(false, off);
    }
    /// Keys `text` (letters and spaces) at `wpm`, with standard spacing.
    void send(const char* text, int wpm) {
        // A dot lasts 1200 / wpm milliseconds, turned into samples: at 12 wpm that is 100 ms, a
        // tenth of samplesPerSecond.
        const std::int64_t dot = 1200LL * AdaptiveClassifier::samplesPerSecond / 1000 / wpm;
        for (const char* c = text; *c != 0; ++c) {
            // Each sign is followed by one dot of silence and each letter by two more, making the
            // usual three; a space adds four, giving seven between words.
            if (*c == ' ') {
                feeder.feed(false, 4 * dot);
                continue;
            }
            for (const char sign : rig.table.code(static_cast<std::uint8_t>(*c))) {
                tone(sign == '.' ? dot : 3 * dot, dot);
            }
            feeder.feed(false, 2 * dot);
        }
    }

    // Declared in construction order: the classifier takes the rig's decoder and the feeder takes
    // the classifier, so reordering these would hand them unbuilt objects.
    MonitorRig rig;
    AdaptiveClassifier classifier{rig.decoder};
    SampleFeeder feeder{classifier};
};

} // namespace

class AdaptiveClassifierTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstToneIsADot() {
        AudioRig audio;
        audio.tone(1000, 10);
        // With no estimates yet, the first 1000-sample tone is expected to set both dot and gap to
        // 1000 and the dash to three times that.
        QCOMPARE(audio.classifier.dotEstimate(), 1000);
        QCOMPARE(audio.classifier.gapEstimate(), 1000);
        QCOMPARE(audio.classifier.dashEstimate(), 3000);
        QCOMPARE(audio.rig.decoder.decodeBuffer(), std::string("."));
        QCOMPARE(audio.rig.decoder.debugLabel(), QStringLiteral(" p=1000  t=3000  i=1000  C=."));
    }

    void shortGapTurnsSignsIntoDashes() {
        AudioRig audio;
        audio.tone(1000, 300);
        audio.tone(1000, 300); // the gap before it was under i / 2
        QCOMPARE(audio.rig.decoder.decodeBuffer(), std::string("--"));
        // After the two signs become dashes, the dot estimate is expected to follow the 300-sample
        // gap and the dash the 1000-sample tones.
        QCOMPARE(audio.classifier.dotEstimate(), 300);
        QCOMPARE(audio.classifier.dashEstimate(), 1000);
        QVERIFY(audio.rig.decoder.debugLine().endsWith(QStringLiteral("--")));
    }

    void longSilenceClosesCharacterAndWord() {
        AudioRig audio;
        audio.tone(1000, 5501);
        // 5501 samples of silence still leave the text empty; the single sample after them is
        // expected to close both the character and the word.
        QCOMPARE(audio.rig.text(), QString());
        audio.feeder.feed(false, 1);
        QCOMPARE(audio.rig.text(), QStringLiteral("E "));
        QCOMPARE(audio.classifier.gapEstimate(), AdaptiveClassifier::unknown);
    }

    void characterGapClosesCharacter() {
        AudioRig audio;
        audio.send("PARIS", 12);
        // The trailing three-dot silence after S does not yet show it; only the longer silence
        // below closes S and the word.
        QCOMPARE(audio.rig.text(), QStringLiteral("PARI"));
        audio.feeder.feed(false, 10000);
        QCOMPARE(audio.rig.text(), QStringLiteral("PARIS "));
    }

    void glitchesDiscardTheCharacter_data() {
        QTest::addColumn<int>("tone");
        QTest::addColumn<int>("gap");
        QTest::newRow("164-sample tone") << 164 << 1000;
        QTest::newRow("164-sample gap") << 1000 << 164;
    }
    void glitchesDiscardTheCharacter() {
        QFETCH(int, tone);
        QFETCH(int, gap);
        AudioRig audio;
        audio.tone(3000, gap);
        audio.tone(tone, 1000);
        QVERIFY(audio.rig.decoder.decodeBuffer().empty());
    }

    void followsASpeedChange_data() {
        QTest::addColumn<int>("fromWpm");
        QTest::addColumn<int>("toWpm");
        QTest::newRow("12 to 20 wpm") << 12 << 20;
        QTest::newRow("20 to 15 wpm") << 20 << 15;
        QTest::newRow("15 to 30 wpm") << 15 << 30;
    }
    void followsASpeedChange() {
        QFETCH(int, fromWpm);
        QFETCH(int, toWpm);
        AudioRig audio;
        audio.send("PARIS PARIS ", fromWpm);
        QCOMPARE(audio.rig.text(), QStringLiteral("PARIS PARIS "));
        // The three words at the new speed are not checked, which leaves room to adapt; only the
        // text decoded after them is compared.
        audio.send("PARIS PARIS PARIS ", toWpm);
        const QString before = audio.rig.text();
        audio.send("QUICK BROWN FOX JUMPS ", toWpm);
        QCOMPARE(audio.rig.text().mid(before.size()), QStringLiteral("QUICK BROWN FOX JUMPS "));
    }
};

QTEST_GUILESS_MAIN(AdaptiveClassifierTest)
#include "adaptiveclassifiertest.moc"
