// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/soundcardchoice.h"

#include "app/audiosetup.h"
#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"
#include "morse/morsetable.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::app::AudioSetup;
using kalventor::app::SoundCardAnswer;
using kalventor::app::SoundCardChoice;
using kalventor::audio::AudioDeviceInfo;
using kalventor::audio::PlaybackEngine;
using kalventor::test::FakeAudioOutput;

class SoundCardChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a new choice with an empty reopen log. The reopen callback records each
    // (output, input) pair and returns m_failWith, where nullopt means the reopen worked.
    void init() {
        m_reopens.clear();
        m_failWith.reset();
        m_choice = std::make_unique<SoundCardChoice>(m_lister, [this](int output, int input) {
            m_reopens.emplace_back(output, input);
            return m_failWith;
        });
    }

    // Each device is listed by its number, name and two channel counts. "hw mic" has none in the
    // third field and "hdmi" none in the fourth, so input rows are hw mic and pulse, and output
    // rows are pulse and hdmi.
    void listsInputsAndOutputsApart() {
        const auto state = m_choice->panelState();
        QCOMPARE(state.inputs, QStringList({"hw mic", "pulse"}));
        QCOMPARE(state.outputs, QStringList({"pulse", "hdmi"}));
        QVERIFY(!state.chooseMyself);
        QCOMPARE(state.outputRow, -1);
    }

    // accept takes (chooseMyself, inputRow, outputRow). With chooseMyself set and output row -1,
    // it beeps and reopens nothing. Rows 0 and 1 map to devices 0 ("hw mic") and 2 ("hdmi"), so
    // the callback gets (2, 0).
    void choosingDevicesReopensOnlyOnChange() {
        (void)m_choice->panelState();
        QCOMPARE(m_choice->accept(true, 0, -1), SoundCardAnswer::Beep);
        QCOMPARE(m_choice->accept(true, 0, 1), SoundCardAnswer::Reopened);
        QCOMPARE(m_choice->outputNumber(), 2);
        QCOMPARE(m_choice->inputNumber(), 0);
        const auto state = m_choice->panelState();
        QVERIFY(state.chooseMyself);
        QCOMPARE(state.inputRow, 0);
        QCOMPARE(state.outputRow, 1);
        QCOMPARE(m_choice->accept(true, 0, 1), SoundCardAnswer::Unchanged);
        // Going back to the default devices reopens with (-1, -1). The same answer again is
        // Unchanged and calls nothing.
        QCOMPARE(m_choice->accept(false, -1, -1), SoundCardAnswer::Reopened);
        QCOMPARE(m_choice->accept(false, -1, -1), SoundCardAnswer::Unchanged);
        const std::vector<std::pair<int, int>> expected = {{2, 0}, {-1, -1}};
        QCOMPARE(m_reopens, expected);
    }

    void aFailedReopenIsReported() {
        // The callback's failure value is passed through as the error: ReopenFailed, with
        // lastError holding -9996.
        m_failWith = -9996;
        (void)m_choice->panelState();
        QCOMPARE(m_choice->accept(true, 1, 0), SoundCardAnswer::ReopenFailed);
        QCOMPARE(m_choice->lastError().value_or(0), -9996);
    }

    // The panel opens while nothing plays, but a character typed before OK is still on the
    // old card when it closes: the closed card never reports it, and the engine must not
    // wait for it.
    void changingTheCardWhileACharacterSounds() {
        kalventor::test::FakeClock clock;
        std::vector<FakeAudioOutput*> cards;
        // Each attach builds a new fake card, and cards keeps every one, so cards[0] is the first
        // card and cards[1] the one opened by the choice.
        AudioSetup audio(clock, [&cards] {
            auto card = std::make_unique<FakeAudioOutput>();
            cards.push_back(card.get());
            return card;
        });
        const auto table = kalventor::morse::MorseTable::standardTable();
        kalventor::base::RandomGenerator random(1);
        PlaybackEngine engine(table, random);
        QSignalSpy finished(&engine, &PlaybackEngine::playbackFinished);
        // attach returns an empty optional on success; -1 stands for the default output.
        QVERIFY(!audio.attach(engine, -1));
        SoundCardChoice choice(m_lister, [&](int output, int input) {
            (void)input;
            return audio.attach(engine, output);
        });
        (void)choice.panelState();
        engine.enqueue("et");
        engine.StartClick();
        // The e is on the first card when the choice is accepted.
        QCOMPARE(cards[0]->written.size(), std::size_t(1));
        QCOMPARE(choice.accept(true, 0, 1), SoundCardAnswer::Reopened); // the old card is gone
        QCOMPARE(cards.size(), std::size_t(2));
        // the cut e counts as played; the t follows on the new card
        QTRY_COMPARE(cards[1]->written.size(), std::size_t(1));
        cards[1]->completeAll();
        // One finished signal after only the new card completes shows the engine did not wait on
        // the old card.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!engine.isPlaying());
        // A later text plays normally on the new card.
        engine.enqueue("e");
        engine.StartClick();
        QCOMPARE(cards[1]->written.size(), std::size_t(2));
        cards[1]->completeAll();
        QCOMPARE(finished.count(), 2);
    }

private:
    SoundCardChoice::DeviceLister m_lister = [] {
        return std::vector<AudioDeviceInfo>{
            {0, "hw mic", 0, 2}, {1, "pulse", 2, 2}, {2, "hdmi", 8, 0}};
    };
    std::unique_ptr<SoundCardChoice> m_choice;
    std::vector<std::pair<int, int>> m_reopens;
    std::optional<int> m_failWith;
};

QTEST_GUILESS_MAIN(SoundCardChoiceTest)
#include "soundcardchoicetest.moc"
