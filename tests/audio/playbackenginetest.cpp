// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/playbackengine.h"

#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalventor::audio;
using kalventor::base::RandomGenerator;
using kalventor::morse::MorseTable;
using kalventor::test::FakeAudioOutput;

namespace {

// These are frame counts that every length check below is built from. gap12 serves as a dot and as
// the gap after each element, and dash12 as a dash. So a (dot, dash) with its two-gap character
// space is 5 * 2083 + 6250 = 16665 frames.
constexpr int gap12 = 2083;
constexpr int dash12 = 6250;

// Written values are interleaved stereo, two per frame, so halving the value count gives the frame
// count.
std::size_t frames(const FakeAudioOutput::Written& w) {
    return w.values.size() / 2;
}

/// A transmitter with CW keying configured that counts what the engine asks of it.
class RecordingKeying final : public TransmitKeying {
public:
    // The transmitter claims CW keying is configured, so the engine drives the key hooks that the
    // counters below tally.
    [[nodiscard]] bool cwKeyingConfigured() const override { return true; }
    void keyDownAtCharacterStart() override { ++keyDowns; }
    void stopKeyingTimer() override { ++timerStops; }
    void endOfPlayback() override { ++releases; }
    // These tally calls on the key hooks: key-downs at a character start, stops of the keying
    // timer, and end-of-play releases.
    int keyDowns = 0;
    int timerStops = 0;
    int releases = 0;
};

} // namespace

// The engine writes to a FakeAudioOutput whose buffers finish only when a test calls completeNext
// or completeAll. Each step of play can therefore be checked between completions.
class PlaybackEngineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test and builds a fresh table, engine and output. m_random is not reseeded
    // here, so its state carries over from one test to the next.
    void init() {
        m_table = MorseTable::standardTable();
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_random);
        m_output = std::make_unique<FakeAudioOutput>();
        m_engine->setOutput(m_output.get(), false);
    }
    // The engine holds a raw pointer to the output, so the engine is destroyed first.
    void cleanup() {
        m_engine.reset();
        m_output.reset();
    }

    // The table has no code for '#', so only a and b are written: 16665 frames, then b's dash and
    // three dots with their gaps and character space. That second write is 6250 + 8 * 2083 = 22914
    // frames.
    void playsEachCharacterInTurnAndDropsUnplayable() {
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_engine->enqueue("a#b");
        m_engine->StartClick();
        QCOMPARE(m_output->written.size(), std::size_t(1));
        QCOMPARE(frames(m_output->written[0]),
                 std::size_t(gap12 + gap12 + dash12 + gap12 + 2 * gap12));
        QVERIFY(m_engine->isPlaying());
        m_engine->StartClick(); // harmless while a character is on the device
        QCOMPARE(m_output->written.size(), std::size_t(1));
        // Completing a's buffer makes the engine write b. Completing b's, with the queue then
        // empty, ends the play.
        m_output->completeNext();
        QCOMPARE(m_output->written.size(), std::size_t(2));
        QCOMPARE(frames(m_output->written[1]),
                 std::size_t(dash12 + gap12 + 3 * (gap12 + gap12) + 2 * gap12));
        QCOMPARE(finished.count(), 0);
        m_output->completeNext();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_engine->isPlaying());
    }

    // With nothing queued, StartClick runs the end of play at once and writes nothing.
    void emptyQueueRunsTheEndOfPlayAtOnce() {
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_engine->StartClick();
        QCOMPARE(finished.count(), 1);
        QVERIFY(m_output->written.empty());
    }

    // With one leading space, a gets its own 3-gap silent write ahead of it. The space in the text
    // becomes a 6-gap silence, and b again follows a 3-gap lead, which makes five writes in all.
    void leadingSilenceKeepsTheHead() {
        auto timing = m_engine->timing();
        timing.spacing.leadingSpaces = 1;
        m_engine->setTiming(timing);
        m_engine->enqueue("a b");
        m_engine->StartClick();
        std::vector<std::size_t> lengths;
        // Completes buffers one at a time until none is left, since each completion triggers the
        // next write.
        while (m_output->completeNext()) {
        }
        for (const auto& w : m_output->written) {
            lengths.push_back(frames(w));
        }
        const std::size_t a = 2 * gap12 + dash12 + gap12 + 2 * gap12;
        const std::size_t b = dash12 + gap12 + 3 * 2 * gap12 + 2 * gap12;
        const std::vector<std::size_t> expected = {3 * gap12, a, 6 * gap12, 3 * gap12, b};
        QCOMPARE(lengths, expected);
    }

    // Each space becomes its own silent write of 6 * 2083 = 12498 frames, all zero.
    void spaceOnlyTextPlaysWordSilences() {
        m_engine->enqueue("   ");
        m_engine->StartClick();
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(3));
        for (const auto& w : m_output->written) {
            QCOMPARE(frames(w), std::size_t(6 * gap12));
            QVERIFY(std::all_of(w.values.begin(), w.values.end(), [](auto v) { return v == 0; }));
        }
    }

    // The stop empties the queue at once. The t already written stays pending, and only its
    // completion ends the play.
    void stopLetsTheCurrentCharacterFinish() {
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_engine->enqueue("tee");
        m_engine->StartClick();
        m_engine->ButtonStopClick();
        QVERIFY(m_engine->playQueue().empty());
        QVERIFY(m_engine->isPlaying()); // the dash is still on the device
        QCOMPARE(m_output->pendingCount(), std::size_t(1));
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(1));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_engine->isPlaying());
    }

    // Text queued and started while the stopped t still sounds waits for it. a is written only
    // after t's completion, with a's usual 16665 frames.
    void charactersQueuedAfterAStopAreNotLost() {
        m_engine->enqueue("tee");
        m_engine->StartClick();
        m_engine->ButtonStopClick();
        m_engine->enqueue("a"); // typed while the stopped t still sounds
        m_engine->StartClick();
        QCOMPARE(m_output->written.size(), std::size_t(1));
        m_output->completeNext();
        QCOMPARE(m_output->written.size(), std::size_t(2));
        QCOMPARE(frames(m_output->written[1]),
                 std::size_t(gap12 + gap12 + dash12 + gap12 + 2 * gap12));
        m_output->completeAll();
        QVERIFY(!m_engine->isPlaying());
    }

    // The source is told what text remained at the stop and whether the head character had begun
    // to sound. With only a's leading silence on the device, the head has not sounded and all of
    // "abc" comes back.
    void stopReportsWhetherTheHeadHasSounded() {
        struct Source final : PlaybackSource {
            void playbackStopped(std::string_view remaining, bool headSounded) override {
                rest = std::string(remaining);
                sounded = headSounded;
            }
            std::string rest;
            bool sounded = false;
        } source;
        m_engine->setSource(&source);
        auto timing = m_engine->timing();
        timing.spacing.leadingSpaces = 2;
        m_engine->setTiming(timing);
        m_engine->enqueue("abc");
        m_engine->StartClick(); // the leading silence of a is on the device
        m_engine->ButtonStopClick();
        QCOMPARE(source.rest, std::string("abc"));
        QVERIFY(!source.sounded);
        m_output->completeAll();
        m_engine->enqueue("xy");
        m_engine->StartClick();
        // After x's leading silence completes, x is sounding. A stop now reports it as sounded,
        // while "xy" still includes it.
        m_output->completeNext(); // leading silence of x done, x itself now playing
        m_engine->ButtonStopClick();
        QCOMPARE(source.rest, std::string("xy"));
        QVERIFY(source.sounded);
        // Detaches the source before this local struct goes out of scope.
        m_engine->setSource(nullptr);
    }

    // b is taken off the back before it is ever written, so only a reaches the device. Once all
    // has played, there is nothing left to take back.
    void backspaceTakesBackTheLastQueuedCharacter() {
        m_engine->enqueue("ab");
        m_engine->StartClick();
        QVERIFY(m_engine->unqueueLast());
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(1));
        QVERIFY(!m_engine->unqueueLast());
    }

    // The one failing write is a's. The engine raises deviceError with the output's code and
    // DeviceStep::Write, then goes on as if a had completed.
    void failedWriteActsAsACompletion() {
        QSignalSpy errors(m_engine.get(), &PlaybackEngine::deviceError);
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_output->failNextWrites = 1;
        m_engine->enqueue("ab");
        m_engine->StartClick();
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), m_output->writeError);
        QCOMPARE(errors.at(0).at(1).value<DeviceStep>(), DeviceStep::Write);
        QVERIFY(!m_engine->deviceIdle());
        // b's write arrives only once the event loop runs, so the check waits for it instead of
        // reading at once.
        QTRY_COMPARE(m_output->written.size(), std::size_t(1)); // b follows
        m_output->completeAll();
        QCOMPARE(finished.count(), 1);
    }

    // A device that stops playing fails every later write: the play stops with one warning,
    // and the character it dropped ends it, however much text was left.
    void aDeviceThatStopsPlayingStopsThePlayWithOneWarning() {
        QSignalSpy errors(m_engine.get(), &PlaybackEngine::deviceError);
        QSignalSpy stopped(m_engine.get(), &PlaybackEngine::stopped);
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_engine->enqueue("paris paris");
        m_engine->StartClick();
        m_output->completeNext();
        // p has completed and a is on the device when the device stops playing. That gives one
        // error, one stopped signal and an emptied queue, even with "aris paris" left.
        m_output->stopPlaying(-9985);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toInt(), -9985);
        QCOMPARE(errors.at(0).at(1).value<DeviceStep>(), DeviceStep::Write);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(m_engine->playQueue().empty());
        // The dropped a is then reported as completed, which ends the play: still two writes, no
        // second warning, one finish.
        m_output->completeAll(); // the device reports what it dropped
        QCOMPARE(m_output->written.size(), std::size_t(2));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!m_engine->isPlaying());
    }

    // The device left behind may still fail: the engine no longer hears it.
    void aDeviceLeftBehindIsNotHeardFailing() {
        QSignalSpy errors(m_engine.get(), &PlaybackEngine::deviceError);
        m_engine->enqueue("e");
        m_engine->StartClick();
        FakeAudioOutput other;
        m_engine->setOutput(&other, false);
        // The old output failing after the switch raises nothing, while the same failure on the
        // new output does.
        m_output->stopPlaying(-9985);
        QCOMPARE(errors.count(), 0);
        other.stopPlaying(-9985);
        QCOMPARE(errors.count(), 1);
        // Puts m_output back before the local other is destroyed, so the engine keeps no pointer
        // to it.
        m_engine->setOutput(m_output.get(), false);
    }

    void staleAndFillerCompletionsAreIgnored() {
        m_engine->enqueue("ee");
        m_engine->StartClick();
        const auto current = m_output->written.back().id;
        // A completion for an id the engine never wrote is ignored. The device stays busy and both
        // e's stay queued, the sounding head included.
        m_engine->WomDone(current + 100);
        QVERIFY(!m_engine->deviceIdle());
        QCOMPARE(m_engine->playQueue().size(), std::size_t(2));
    }

    // Quick generation works through all 5000 e's inside StartClick without a single write,
    // leaving the engine idle.
    void quickGenerationWritesNothing() {
        m_engine->setQuickGeneration(true);
        m_engine->enqueue(std::string(5000, 'e'));
        m_engine->StartClick();
        QVERIFY(m_output->written.empty());
        QVERIFY(m_engine->playQueue().empty());
        QVERIFY(m_engine->deviceIdle());
    }

    // Taking characters off the front must not move the rest of the queue: moving it for
    // every character made a long queue cost its length squared.
    void consumingTheHeadLeavesTheRestInPlace() {
        // This reads the address of the queue's first character. If the rest of the queue stays in
        // place, that address moves up by exactly the number of characters taken.
        const auto start = [this] { return std::uintptr_t(m_engine->playQueue().data()); };
        m_engine->enqueue(std::string(1000, '#') + std::string(3000, 'e'));
        const auto firstE = start() + 1000;
        // Dropping the 1000 '#' characters moves the start 1000 bytes on. The e now playing
        // remains at the head of the 3000.
        m_engine->StartClick(); // drops the 1000 unplayable characters, plays an e
        QCOMPARE(m_engine->playQueue().size(), std::size_t(3000));
        QCOMPARE(start(), firstE);
        m_output->completeNext();
        QCOMPARE(m_engine->playQueue().size(), std::size_t(2999));
        QCOMPARE(start(), firstE + 1);
        // Switches to quick generation so the remaining 2999 e's are worked through without a
        // write each.
        m_engine->setQuickGeneration(true);
        m_output->completeAll();
        QVERIFY(m_engine->playQueue().empty());
        QVERIFY(!m_engine->isPlaying());
    }

    // A sound card reports a character shortly before its last frame is heard, so that the
    // next one joins it. The end of play (transmitter released, playbackFinished) waits for
    // the device to say all has been played; a character typed meanwhile is written at once.
    void endOfPlayWaitsUntilTheLastFrameIsPlayed() {
        RecordingKeying keying;
        m_engine->setTransmitKeying(&keying);
        // With holdPlayedOut, each character takes two completions: one reporting it, and a later
        // one saying its last frame has been played.
        m_output->holdPlayedOut = true;
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_engine->enqueue("e");
        m_engine->StartClick();
        m_output->completeNext(); // the e is reported, its end still sounding
        QCOMPARE(finished.count(), 0);
        QCOMPARE(keying.releases, 0);
        QVERIFY(m_engine->isPlaying());
        // A t typed while the e's end still sounds is written at once, without waiting for that
        // end.
        m_engine->enqueue("t");
        m_engine->StartClick();
        QCOMPARE(m_output->written.size(), std::size_t(2));
        const int timerStops = keying.timerStops;
        m_output->completeNext(); // the e's end, overtaken by the t: changes nothing
        QCOMPARE(keying.timerStops, timerStops);
        QVERIFY(!m_engine->deviceIdle());
        // The t needs both of its completions before the end of play runs. That end of play
        // releases the transmitter once and leaves nothing pending.
        m_output->completeNext(); // the t is reported
        QCOMPARE(finished.count(), 0);
        m_output->completeNext(); // and has been played
        QCOMPARE(finished.count(), 1);
        QCOMPARE(keying.releases, 1);
        QVERIFY(!m_engine->isPlaying());
        QCOMPARE(m_output->pendingCount(), std::size_t(0));
        m_engine->setTransmitKeying(nullptr);
    }

    // A source that asks for steady play has every write of its text marked steady. The output is
    // kept steady only while such a play lasts.
    void aFilePlaysSteadyAndTheDeviceWaitsForTypingBetweenPlays() {
        struct File final : PlaybackSource {
            [[nodiscard]] bool steadyPlay() const override { return true; }
        } file;
        m_engine->setSource(&file);
        m_engine->enqueue("ab");
        m_engine->StartClick();
        m_output->completeNext();
        QVERIFY(m_output->written.at(0).steady && m_output->written.at(1).steady);
        m_output->completeNext(); // the end of the file
        QVERIFY(!m_output->steadyPlay);
        m_engine->enqueue("ee");
        m_engine->StartClick();
        QVERIFY(m_output->steadyPlay);
        // A stop ends steady play on the output at once, even before the last written character
        // has finished.
        m_engine->ButtonStopClick();
        QVERIFY(!m_output->steadyPlay); // its last character plays out, then typing's turn
        m_output->completeAll();
        m_engine->setSource(nullptr);
        m_engine->enqueue("e");
        m_engine->StartClick();
        // With no source set, typed text is written without the steady mark.
        QVERIFY(!m_output->written.back().steady);
        m_output->completeAll();
    }

    // A device that is replaced reports nothing more: what the engine waited for from it
    // counts as done, and the play goes on, or ends, on the new one.
    void replacingTheDeviceKeepsTheEnginePlaying() {
        // Switching devices counts what the first one still owed as done, so t goes to the second.
        // When the second is swapped away in turn, t's held end counts as played and the play
        // finishes.
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_output->holdPlayedOut = true;
        m_engine->enqueue("et");
        m_engine->StartClick();
        FakeAudioOutput second;
        m_engine->setOutput(&second, false); // the e was on the first device
        QTRY_COMPARE(second.written.size(), std::size_t(1));
        second.holdPlayedOut = true;
        second.completeNext(); // the t: its end is still sounding
        QVERIFY(m_engine->isPlaying());
        m_engine->setOutput(m_output.get(), false);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!m_engine->isPlaying());
    }

    // The keying schedule for a is checked entry by entry. Playing the trailing space causes no
    // further key-down and leaves those entries as they were, while the end of play releases once.
    void keyingScheduleFollowsTheCharacter() {
        RecordingKeying keying;
        m_engine->setTransmitKeying(&keying);
        m_engine->enqueue("a ");
        m_engine->StartClick();
        const auto& e = m_engine->keyingSchedule().entries;
        QCOMPARE(e[0], 283);
        QCOMPARE(e[1], 94);
        QCOMPARE(e[2], 94);
        QCOMPARE(e[3], 0);
        QCOMPARE(e[4], 94);
        QCOMPARE(e[5], -94);
        QCOMPARE(e[6], 283);
        QCOMPARE(e[7], 0);
        QCOMPARE(keying.keyDowns, 1);
        m_output->completeAll(); // the space keys nothing and leaves the elements alone
        QCOMPARE(keying.keyDowns, 1);
        QCOMPARE(e[6], 283);
        QCOMPARE(keying.releases, 1);
        QVERIFY(keying.timerStops >= 2);
        m_engine->setTransmitKeying(nullptr);
    }

    void overlongLocalCodeIsCutToTheSchedule() {
        // Gives 0xE9 a code of 36 dashes in m_table after the engine was built. The checks below
        // expect the engine to see it.
        m_table.setCode(0xE9, std::string(36, '-'));
        RecordingKeying keying;
        m_engine->setTransmitKeying(&keying);
        m_engine->enqueue("\xE9");
        m_engine->StartClick();
        QCOMPARE(m_engine->currentCode().size(), std::size_t(KeyingSchedule::maxElements));
        QCOMPARE(m_engine->keyingSchedule().entries.back(), 0);
        // The code is cut to maxElements, and the write agrees: 15 * (6250 + 2083) + 2 * 2083 =
        // 129161 frames.
        QCOMPARE(frames(m_output->written[0]), std::size_t(15 * (dash12 + gap12) + 2 * gap12));
        m_engine->setTransmitKeying(nullptr);
    }

    // Setting the same tone settings again leaves the noise table as it was. Changing the level to
    // -3 dB changes it.
    void sameLevelTwiceDoesNotRebuild() {
        auto tone = m_engine->toneSettings();
        const auto before = std::vector<std::int16_t>(m_engine->tables().noise().begin(),
                                                      m_engine->tables().noise().end());
        m_engine->setToneSettings(tone);
        QVERIFY(std::equal(before.begin(), before.end(), m_engine->tables().noise().begin()));
        tone.levelDb = -3;
        m_engine->setToneSettings(tone);
        QVERIFY(!std::equal(before.begin(), before.end(), m_engine->tables().noise().begin()));
    }

private:
    MorseTable m_table;
    RandomGenerator m_random{11};
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<FakeAudioOutput> m_output;
};

QTEST_GUILESS_MAIN(PlaybackEngineTest)
#include "playbackenginetest.moc"
