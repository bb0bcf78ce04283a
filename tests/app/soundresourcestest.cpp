// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/soundresources.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "morse/morsetable.h"

#include <QTest>

class SoundResourcesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingSoundPlaysOutsideTheCharacterCycle() {
        const auto sound = kalventor::app::SoundResources::closingSound();
        // The sound is checked for length first, then for at least one sample above 1000, so it is
        // not silence.
        QVERIFY(sound.size() > 22050); // about half a second, stereo
        QVERIFY(std::any_of(sound.begin(), sound.end(), [](auto v) { return v > 1000; }));

        kalventor::base::RandomGenerator random(1);
        kalventor::test::FakeAudioOutput output; // outlives the engine that uses it
        kalventor::audio::PlaybackEngine engine(kalventor::morse::MorseTable::standardTable(),
                                                random);
        engine.setOutput(&output, false);
        engine.playSound(sound);
        // The whole sound goes to the output as one write, unchanged.
        QCOMPARE(output.written.size(), std::size_t(1));
        QCOMPARE(output.written[0].values, sound);
        output.completeAll();
        // Once that write completes, the device is idle and the engine is not playing, as it would
        // be after a text.
        QVERIFY(engine.deviceIdle());
        QVERIFY(!engine.isPlaying());
    }

    void applauseIsCutByStopUntilItHasPlayed() {
        const auto applause = kalventor::app::SoundResources::applause();
        QVERIFY(applause.size() > 2 * 22050); // over a second, on both sides
        // Left and right samples of frame 20000 are equal.
        QCOMPARE(applause[2 * 20000], applause[2 * 20000 + 1]);

        kalventor::base::RandomGenerator random(1);
        kalventor::test::FakeAudioOutput output;
        kalventor::audio::PlaybackEngine engine(kalventor::morse::MorseTable::standardTable(),
                                                random);
        engine.setOutput(&output, false);
        // resets counts output resets. Stopping with no sound playing must not reset, and a second
        // stop on an already cut sound adds none either.
        engine.stopSound(); // nothing to cut
        QCOMPARE(output.resets, 0);
        engine.playSound(applause);
        engine.stopSound();
        engine.stopSound();
        QCOMPARE(output.resets, 1);
        output.completeAll();
        engine.playSound(applause);
        // Once the applause has completed, stopSound has nothing to cut and the count stays 1.
        output.completeAll(); // played out: nothing left to cut
        engine.stopSound();
        QCOMPARE(output.resets, 1);
        QVERIFY(engine.deviceIdle());
    }
};

QTEST_GUILESS_MAIN(SoundResourcesTest)
#include "soundresourcestest.moc"
