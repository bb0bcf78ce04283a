// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/randomgroupscontroller.h"

#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;
using kalventor::audio::PlaybackEngine;
using kalventor::base::RandomGenerator;
using kalventor::morse::ElementTiming;
using kalventor::morse::MorseTable;
using kalventor::test::FakeAudioOutput;
using kalventor::test::FakeClock;
using namespace kalventor::training;

namespace {

// Expected buffer sizes are computed from this timing, taking its element and gap frame counts
// rather than writing the numbers out.
const ElementTiming timing12 = ElementTiming::compute(12, 3);
constexpr int characterGaps = 2; // default spacing: 3 x 1 - 1
constexpr int wordGaps = 6;      // 7 x 1 + 0 + 2 - 3

// Each frame holds two values, so a buffer's frame count is half its value count.
std::size_t frames(const FakeAudioOutput::Written& w) {
    return w.values.size() / 2;
}

/// The frames of `c`'s buffer when `silenceGaps` gaps follow its elements.
std::size_t expectedFrames(QChar c, int silenceGaps) {
    // Looks the character up by its Latin-1 byte in the standard table. Each sign adds its element
    // plus one gap, then `silenceGaps` more gaps close the character. For example, 'e' with
    // characterGaps gives dotFrames + 3 gapFrames.
    const auto& code = MorseTable::standardTable().code(static_cast<std::uint8_t>(c.toLatin1()));
    std::int64_t total = 0;
    for (const char sign : code) {
        total += (sign == '-' ? timing12.dashFrames : timing12.dotFrames) + timing12.gapFrames;
    }
    return static_cast<std::size_t>(total + std::int64_t(silenceGaps) * timing12.gapFrames);
}

} // namespace

class RandomGroupsControllerTest : public QObject {
    Q_OBJECT

private:
    // Sets only the series count and the group layout, keeping the other series settings;
    // applyWordsSetting takes the group length.
    void configure(int count, int length, bool leadingV = false) {
        RandomSeriesSettings settings = m_controller->seriesSettings();
        settings.count = count;
        m_controller->setSeriesSettings(settings);
        GroupOptions options;
        options.applyWordsSetting(length);
        options.setLeadingV(leadingV);
        m_controller->setGroupOptions(options);
    }

    /// Checks each character buffer against the text: group ends carry the word silence.
    void verifyGapsAgainstText(const QString& line, std::size_t firstBuffer, int step) {
        // Buffers are matched to the text's characters in order, skipping spaces. `step` is 2 when
        // a silence buffer precedes each character.
        std::size_t buffer = firstBuffer;
        for (qsizetype i = 0; i < line.size(); ++i) {
            if (line[i] == QLatin1Char(' ')) {
                continue;
            }
            // a short last group is not closed: no space and no word silence after it
            const bool groupEnd = i + 1 < line.size() && line[i + 1] == QLatin1Char(' ');
            // Checked before indexing, so a short output fails here instead of reading past the
            // end.
            QVERIFY(buffer < m_output->written.size());
            QCOMPARE(frames(m_output->written[buffer]),
                     expectedFrames(line[i], groupEnd ? wordGaps : characterGaps));
            buffer += static_cast<std::size_t>(step);
        }
    }

    MorseTable m_table = MorseTable::standardTable();
    RandomGenerator m_engineRandom;
    RandomGenerator m_random;
    // The pool is reset in init, but the clock carries on from test to test.
    FakeClock m_clock;
    RandomPool m_pool;
    std::unique_ptr<FakeAudioOutput> m_output;
    std::unique_ptr<PlaybackEngine> m_engine;
    std::unique_ptr<RandomGroupsController> m_controller;

private Q_SLOTS:
    void init() {
        // The fixed seed makes the generated series repeat, which the exact text in
        // quickGenerationFillsTheTextWithoutSound relies on.
        m_random.seed(2026);
        m_pool = RandomPool();
        m_output = std::make_unique<FakeAudioOutput>();
        m_engine = std::make_unique<PlaybackEngine>(m_table, m_engineRandom);
        // The fake output keeps every buffer written and completes them only when the test calls
        // completeNext or completeAll, so the test steps playback itself.
        m_engine->setOutput(m_output.get(), false);
        m_controller =
            std::make_unique<RandomGroupsController>(*m_engine, m_random, m_clock, m_pool);
        m_engine->setSource(m_controller.get()); // in the program the arbiter hands it over
    }
    // Destroyed in reverse order of construction: the controller, then the engine it feeds, then
    // the output.
    void cleanup() {
        m_controller.reset();
        m_engine.reset();
        m_output.reset();
    }

    void seriesSendsExactlyNCharactersWithWordGapsAfterGroups_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("length");
        QTest::newRow("20 in fives") << 20 << 5;
        QTest::newRow("12 in fives: short last group") << 12 << 5;
        QTest::newRow("7 in threes") << 7 << 3;
        QTest::newRow("5 in eights") << 5 << 8;
    }
    void seriesSendsExactlyNCharactersWithWordGapsAfterGroups() {
        QFETCH(int, count);
        QFETCH(int, length);
        configure(count, length);
        QSignalSpy running(m_controller.get(), &RandomGroupsController::runningChanged);
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_controller->BitBtnPlayRandomClick();
        // PLAY writes only the first character. Each further character is written as the previous
        // one completes, so all count buffers exist only after completeAll.
        QCOMPARE(m_output->written.size(), std::size_t(1)); // one character at a time
        QVERIFY(m_controller->isRunning());
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(count));
        QVERIFY(!m_controller->isRunning());
        QVERIFY(!m_controller->stopButtonShown());
        // runningChanged fires once at the start and once at the natural end.
        QCOMPARE(running.count(), 2);
        QCOMPARE(finished.count(), 1);

        const QString text = m_controller->memo().text();
        const QStringList groups = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // With the spaces removed, the text holds exactly count characters.
        QCOMPARE(groups.join(QString()).size(), count);
        for (qsizetype i = 0; i + 1 < groups.size(); ++i) {
            QCOMPARE(groups[i].size(), length);
        }
        // Every group but the last has the full length. For 12 in fives, the text is two groups of
        // five and one of two: 14 characters with no trailing space.
        QCOMPARE(groups.last().size(), count % length == 0 ? length : count % length);
        // A trailing space, and so a closed last group, appears only when count is a multiple of
        // length.
        QCOMPARE(text.endsWith(QLatin1Char(' ')), count % length == 0);
        QVERIFY(!text.contains(QStringLiteral("  ")));
        verifyGapsAgainstText(text, 0, 1);
    }

    void wordGapSurvivesALeadingSilence() {
        auto timing = m_engine->timing();
        timing.spacing.leadingSpaces = 1;
        m_engine->setTiming(timing);
        configure(10, 4);
        m_controller->BitBtnPlayRandomClick();
        m_output->completeAll();
        // With one leading space, a silence buffer of three gaps precedes each character. Ten
        // characters therefore give 20 buffers, with the characters at odd indices.
        QCOMPARE(m_output->written.size(), std::size_t(20)); // silence, character, ...
        QCOMPARE(frames(m_output->written[0]), std::size_t(3 * timing12.gapFrames));
        verifyGapsAgainstText(m_controller->memo().text(), 1, 2);
    }

    // After three completions the fourth character is on the device. A stop lets it finish but
    // writes nothing more and requests no closing sound.
    void stopMidSeriesSendsNothingMore() {
        configure(20, 5);
        RandomSeriesSettings settings = m_controller->seriesSettings();
        settings.closingSound = true;
        m_controller->setSeriesSettings(settings);
        QSignalSpy sound(m_controller.get(), &RandomGroupsController::closingSoundRequested);
        m_controller->BitBtnPlayRandomClick();
        for (int i = 0; i < 3; ++i) {
            m_output->completeNext();
        }
        m_controller->BitBtnStopRandomClick();
        QVERIFY(!m_controller->isRunning());
        QVERIFY(!m_controller->stopButtonShown());
        m_output->completeAll(); // the character on the device plays to its end
        QCOMPARE(m_output->written.size(), std::size_t(4));
        // Four characters and no space, because the first group of five was never finished.
        QCOMPARE(m_controller->memo().text().size(), 4);
        QCOMPARE(sound.count(), 0);
    }

    void closingSoundOnlyForACompletedSeries_data() {
        QTest::addColumn<bool>("modeSwitch");
        QTest::addColumn<int>("sounds");
        QTest::newRow("stop on the last character") << false << 1;
        QTest::newRow("mode switch on the last character") << true << 0;
    }
    // In both rows the fifth and last character is on the device. A normal stop there requests the
    // closing sound, while a mode switch stays silent; both count the series as completed.
    void closingSoundOnlyForACompletedSeries() {
        QFETCH(bool, modeSwitch);
        QFETCH(int, sounds);
        configure(5, 5);
        RandomSeriesSettings settings = m_controller->seriesSettings();
        settings.closingSound = true;
        m_controller->setSeriesSettings(settings);
        QSignalSpy sound(m_controller.get(), &RandomGroupsController::closingSoundRequested);
        m_controller->BitBtnPlayRandomClick();
        for (int i = 0; i < 4; ++i) {
            m_output->completeNext();
        }
        QCOMPARE(m_controller->charsRemaining(), 1);
        if (modeSwitch) {
            m_controller->stopForModeSwitch();
        } else {
            m_controller->BitBtnStopRandomClick();
        }
        QCOMPARE(sound.count(), sounds);
        QVERIFY(m_controller->seriesCompleted());
    }

    // A full run emits closingSoundRequested once, not once per group.
    void completedSeriesRequestsTheClosingSoundOnce() {
        configure(10, 5);
        RandomSeriesSettings settings = m_controller->seriesSettings();
        settings.closingSound = true;
        m_controller->setSeriesSettings(settings);
        QSignalSpy sound(m_controller.get(), &RandomGroupsController::closingSoundRequested);
        m_controller->BitBtnPlayRandomClick();
        m_output->completeAll();
        QCOMPARE(sound.count(), 1);
    }

    // Replay resends the memo's last series. Each space becomes its own buffer of word silence and
    // characters carry only character gaps, so 12 characters and 2 spaces give 14 buffers.
    void replayResendsTheLastSeriesWithoutGroupGaps() {
        configure(12, 5);
        m_controller->BitBtnPlayRandomClick();
        m_output->completeAll();
        const QString series = m_controller->memo().text();
        QCOMPARE(series.size(), 14);
        const auto before = m_output->written.size();

        m_controller->RandomReplay();
        QVERIFY(m_controller->isReplaying());
        m_output->completeAll();
        QVERIFY(!m_controller->isReplaying());
        // The replayed text is appended to the memo on a new line.
        QCOMPARE(m_controller->memo().text(), series + QLatin1Char('\n') + series);
        // 14 sent: the spaces are word silences, the group ends only character gaps
        QCOMPARE(m_output->written.size() - before, std::size_t(14));
        for (qsizetype i = 0; i < series.size(); ++i) {
            const auto& buffer = m_output->written[before + std::size_t(i)];
            const std::size_t expected = series[i] == QLatin1Char(' ')
                                             ? std::size_t(wordGaps * timing12.gapFrames)
                                             : expectedFrames(series[i], characterGaps);
            QCOMPARE(frames(buffer), expected);
        }
    }

    void replayOfASelectionAndByRightClick() {
        m_controller->memo().setText(QStringLiteral("ABCDE FGHIJ\nKLMNO"));
        m_controller->BitBtnPlayRandomRightClick(); // replay on right click is off
        QVERIFY(m_output->written.empty());
        RandomSeriesSettings settings = m_controller->seriesSettings();
        settings.replayOnRightClick = true;
        m_controller->setSeriesSettings(settings);
        // Replaying a given selection sends it and appends it as the memo's new last line.
        m_controller->RandomReplay(QStringLiteral("E F"));
        m_output->completeAll();
        QCOMPARE(m_controller->memo().text(), QStringLiteral("ABCDE FGHIJ\nKLMNO\nE F"));
        // With the option on, a right click replays the last line.
        m_controller->BitBtnPlayRandomRightClick();
        m_output->completeAll();
        QCOMPARE(m_controller->memo().lastLine(), QStringLiteral("E F"));
    }

    // Quick generation writes the series straight into the memo, replacing its text, and writes no
    // audio. Both quick-generation flags are off again afterwards, and playbackFinished still
    // fires once.
    void quickGenerationFillsTheTextWithoutSound() {
        configure(20, 5);
        m_controller->memo().setText(QStringLiteral("OLD"));
        QSignalSpy finished(m_engine.get(), &PlaybackEngine::playbackFinished);
        m_controller->MenuQuickRandomClick();
        // This exact text follows from the seed set in init.
        QCOMPARE(m_controller->memo().text(), QStringLiteral("Z-.6E ZUX2H ?X4MM W/U4T "));
        QVERIFY(m_output->written.empty());
        QVERIFY(!m_controller->isRunning());
        QVERIFY(!m_controller->quickGeneration());
        QVERIFY(!m_engine->quickGeneration());
        QCOMPARE(finished.count(), 1);
    }

    // With a leading V the first group is "vvv", and it counts toward the ten characters. vvv plus
    // seven characters in threes gives 13 characters, three spaces and an unclosed last group.
    void quickSeriesWithLeadingVAndLowerCase() {
        configure(10, 3, true);
        m_controller->memo().setLowercase(true, false);
        m_controller->MenuQuickRandomClick();
        const QString text = m_controller->memo().text();
        QVERIFY2(text.startsWith(QStringLiteral("vvv ")), qPrintable(text));
        QCOMPARE(text.count(QLatin1Char(' ')), 3);
        QCOMPARE(text.size(), 13);
        QCOMPARE(text, text.toLower());
    }

    // A two-second delay runs a countdown: image 2 at PLAY, 1 a second later, and 0 at two
    // seconds, when the first character is written. Stop and Enter do nothing while it counts.
    void countdownShowsEachSecondBeforeTheFirstCharacter() {
        configure(10, 5);
        RandomSeriesSettings settings = m_controller->seriesSettings();
        settings.delaySeconds = 2;
        m_controller->setSeriesSettings(settings);
        QSignalSpy images(m_controller.get(), &RandomGroupsController::countdownImageChanged);
        m_controller->BitBtnPlayRandomClick();
        QVERIFY(m_controller->countdownActive());
        QVERIFY(m_output->written.empty());
        m_controller->BitBtnStopRandomClick(); // inert while counting
        m_controller->MemoRandomEnter();
        QVERIFY(m_controller->countdownActive());
        // At 999 ms only the first image has been shown.
        m_clock.advance(999ms);
        QCOMPARE(images.count(), 1);
        m_clock.advance(1ms);
        QVERIFY(m_output->written.empty());
        m_clock.advance(1000ms);
        QVERIFY(!m_controller->countdownActive());
        QCOMPARE(m_output->written.size(), std::size_t(1));
        QVERIFY(m_controller->stopButtonShown());
        QCOMPARE(images.count(), 3);
        QCOMPARE(images[0][0].toInt(), 2);
        QCOMPARE(images[1][0].toInt(), 1);
        QCOMPARE(images[2][0].toInt(), 0);
        m_output->completeAll(); // no second countdown inside the series
        QCOMPARE(m_output->written.size(), std::size_t(10));
    }

    // An empty local set refuses PLAY but leaves a play pending. Entering the mode again once a
    // local character is defined starts that pending series.
    void emptySetRefusesAndRestartsWhenTheModeIsEnteredAgain() {
        configure(5, 5);
        m_controller->setCharacterSet(CharacterSet::Local);
        QSignalSpy refused(m_controller.get(), &RandomGroupsController::seriesRefused);
        m_controller->BitBtnPlayRandomClick();
        QCOMPARE(refused.count(), 1);
        QVERIFY(!m_controller->isRunning());
        QVERIFY(!m_controller->stopButtonShown());
        QVERIFY(m_controller->playPending());
        QVERIFY(m_output->written.empty());

        // Gives the pool one local character and the table a code for it, so the set is no longer
        // empty.
        m_pool.setLocalCharacters("\xe9");
        m_table.setCode(0xe9, "..-..");
        m_controller->ButtonChoixRandomClick();
        QVERIFY(!m_controller->playPending());
        QVERIFY(m_controller->isRunning());
        m_output->completeAll();
        // The memo holds five copies of the one local character, closed by a space as one full
        // group of five.
        QCOMPARE(m_controller->memo().text(),
                 QString::fromUtf8("\xc3\x89\xc3\x89\xc3\x89\xc3\x89\xc3\x89 "));
    }

    // Entering the mode again after a series has ended starts nothing, and a later PLAY still runs
    // a full series.
    void modeEntryAfterACompletedSeriesStartsNothing() {
        configure(5, 5);
        m_controller->BitBtnPlayRandomClick();
        m_output->completeAll();
        QVERIFY(!m_controller->isRunning());
        QCOMPARE(m_output->written.size(), std::size_t(5));

        m_controller->ButtonChoixRandomClick();
        m_output->completeAll();
        QVERIFY(!m_controller->isRunning());
        QVERIFY(!m_controller->stopButtonShown());
        QCOMPARE(m_output->written.size(), std::size_t(5));

        // a new series after the re-entry runs to its end
        m_controller->BitBtnPlayRandomClick();
        m_output->completeAll();
        QCOMPARE(m_output->written.size(), std::size_t(10));
        QVERIFY(!m_controller->isRunning());
    }

    // Entering the mode again mid-series stops it. The character on the device finishes and
    // nothing follows.
    void modeEntryDuringASeriesStopsItWithoutAnExtraCharacter() {
        configure(20, 5);
        m_controller->BitBtnPlayRandomClick();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(m_output->completeNext());
        }
        m_controller->ButtonChoixRandomClick();
        m_output->completeAll();
        QVERIFY(!m_controller->isRunning());
        // the character on the device when the mode was entered again is the last one
        QCOMPARE(m_output->written.size(), std::size_t(4));
    }

    // A quick series from an empty chosen set is refused, and both quick-generation flags are left
    // off.
    void refusedQuickSeriesLeavesTheEngineAudible() {
        m_controller->setCharacterSet(CharacterSet::Chosen);
        m_controller->MenuQuickRandomClick();
        QVERIFY(!m_engine->quickGeneration());
        QVERIFY(!m_controller->quickGeneration());
    }

    // Changing the character set mid-series restarts the count and the group position, and later
    // characters go on a new memo line.
    void setChangeRestartsTheGroupOnANewLine() {
        configure(20, 5);
        m_controller->BitBtnPlayRandomClick();
        for (int i = 0; i < 2; ++i) {
            m_output->completeNext();
        }
        QCOMPARE(m_controller->charsRemaining(), 18);
        m_controller->setCharacterSet(CharacterSet::Figures);
        QCOMPARE(m_controller->charsRemaining(), 20);
        QCOMPARE(m_controller->groupPosition(), 0);
        m_output->completeAll();
        const QStringList lines = m_controller->memo().text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        // The first line holds the three letters written before the change, one of them still on
        // the device at that moment.
        QCOMPARE(lines[0].size(), 3);
        // 19 figures make three groups of five and one unclosed group of four, hence three spaces.
        QCOMPARE(lines[1].size(), 19 + 3); // 19 figures in groups of five
        for (const QChar c : lines[1]) {
            QVERIFY(c.isDigit() || c == QLatin1Char(' '));
        }
    }

    // Once a series runs, the status line gains a second line with the characters still to come.
    // statusLineChanged reports it again as each character completes: 249, then 248.
    void statusLineCountsTheCharactersStillToCome() {
        QSignalSpy status(m_controller.get(), &RandomGroupsController::statusLineChanged);
        m_controller->setSpacingShown(1, QStringLiteral("12"));
        QVERIFY(!m_controller->statusLine().contains(QLatin1Char('\n')));
        m_controller->BitBtnPlayRandomClick();
        QVERIFY(
            m_controller->statusLine().endsWith(QStringLiteral("\nCharacters remaining = 249")));
        m_output->completeNext();
        QVERIFY(status.last()[0].toString().endsWith(QStringLiteral("= 248")));
    }

    // Clear and save refuse on an empty memo and while a series runs. A saved file holds the memo
    // as Latin-1 followed by CRLF, and a missing directory gives FileError with a message.
    void memoToolsRefuseWhileRunningOrEmpty() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("random.txt"));
        QCOMPARE(m_controller->ClearMemoRandomClick(), MemoToolResult::NothingInMemo);
        QCOMPARE(m_controller->SaveMemoRandom(path), MemoToolResult::NothingInMemo);
        configure(10, 5);
        m_controller->BitBtnPlayRandomClick();
        QCOMPARE(m_controller->ClearMemoRandomClick(), MemoToolResult::RandomRunning);
        QCOMPARE(m_controller->checkSaveMemoRandom(), MemoToolResult::RandomRunning);
        m_output->completeAll();
        QCOMPARE(m_controller->SaveMemoRandom(path), MemoToolResult::Done);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_controller->memo().text().toLatin1() + "\r\n");
        QString error;
        QCOMPARE(m_controller->SaveMemoRandom(dir.filePath(QStringLiteral("none/x.txt")), &error),
                 MemoToolResult::FileError);
        QVERIFY(!error.isEmpty());
        QCOMPARE(m_controller->ClearMemoRandomClick(), MemoToolResult::Done);
        QVERIFY(m_controller->memo().text().isEmpty());
    }

    // Enter in the count box starts a series but does not stop one; Enter in the memo stops it.
    void enterPlaysAndStops() {
        configure(10, 5);
        m_controller->SpinEditRandomNumberEnter();
        QVERIFY(m_controller->isRunning());
        m_controller->SpinEditRandomNumberEnter(); // stopping needs the option
        QVERIFY(m_controller->isRunning());
        m_controller->MemoRandomEnter();
        QVERIFY(!m_controller->isRunning());
    }

    // The impairment source is consulted only when a series starts. Before PLAY, impairmentsFor
    // reports no fading without calling it, and PLAY calls it once.
    void impairmentsOnlyWhileASeriesRuns() {
        int asked = 0;
        m_controller->setImpairmentSource([&asked](bool) {
            ++asked;
            kalventor::audio::Impairments impairments;
            impairments.fading = true;
            return impairments;
        });
        QVERIFY(!m_controller->impairmentsFor(true).fading);
        configure(5, 5);
        m_controller->BitBtnPlayRandomClick();
        QCOMPARE(asked, 1);
        QVERIFY(m_controller->impairmentsFor(true).fading);
    }
};

QTEST_GUILESS_MAIN(RandomGroupsControllerTest)
#include "randomgroupscontrollertest.moc"
