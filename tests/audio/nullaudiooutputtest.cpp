// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/nullaudiooutput.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeclock.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using namespace kalventor::audio;

class NullAudioOutputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With an output that makes no sound, the fake clock alone paces the play at half a second per
    // character. For "abc" that puts the end at 1500 ms: at 1499 ms all three characters have
    // started and none has finished. One more millisecond brings the single playbackFinished.
    void noSoundModeTakesHalfASecondPerCharacter() {
        kalventor::test::FakeClock clock;
        NullAudioOutput output(clock);
        kalventor::base::RandomGenerator random(1);
        PlaybackEngine engine(kalventor::morse::MorseTable::standardTable(), random);
        engine.setOutput(&output, true);
        QVERIFY(engine.noSound());
        QSignalSpy finished(&engine, &PlaybackEngine::playbackFinished);
        QSignalSpy started(&engine, &PlaybackEngine::characterStarted);

        engine.enqueue("abc");
        engine.StartClick();
        clock.advance(1499ms);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(started.count(), 3);
        clock.advance(1ms);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!engine.isPlaying());
        // Running the clock well past the end must not raise a second playbackFinished, because
        // the end of play is reported once.
        clock.advance(5s);
        QCOMPARE(finished.count(), 1);
    }

    // Stopping 200 ms into the first half-second character still ends the play by 500 ms, which is
    // when that character is due to end.
    void stopStillEndsThePlay() {
        kalventor::test::FakeClock clock;
        NullAudioOutput output(clock);
        kalventor::base::RandomGenerator random(1);
        PlaybackEngine engine(kalventor::morse::MorseTable::standardTable(), random);
        engine.setOutput(&output, true);
        QSignalSpy finished(&engine, &PlaybackEngine::playbackFinished);
        engine.enqueue("paris");
        engine.StartClick();
        clock.advance(200ms);
        engine.ButtonStopClick();
        clock.advance(300ms);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!engine.isPlaying());
    }
};

QTEST_GUILESS_MAIN(NullAudioOutputTest)
#include "nullaudiooutputtest.moc"
