// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/firstplayoutput.h"

#include "audio/backends/nullaudiooutput.h"
#include "fakes/fakeaudiooutput.h"
#include "fakes/fakeclock.h"

#include <QTest>
#include <functional>
#include <memory>
#include <vector>

using kalventor::app::FirstPlayOutput;
using kalventor::audio::BufferId;
using kalventor::audio::BufferKind;
using kalventor::test::FakeAudioOutput;
using namespace std::chrono_literals;

/// The card the engine holds from start: it opens nothing until the first write, keeps
/// what is written while the sound system starts, and hands it to the card in order.
class FirstPlayOutputTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets a fresh FirstPlayOutput whose four callbacks write into the fields below. The
    // card factory reads m_openError and m_holdPlayedOut only when it runs, which is when m_ready
    // is called. A test may therefore set those fields after init and before calling m_ready, as
    // the played-out test does.
    void init() {
        m_cards = 0;
        m_card = nullptr;
        m_holdPlayedOut = false;
        m_openError = 0;
        m_ready = {};
        m_prepared = 0;
        m_failures.clear();
        m_completed.clear();
        // The options are, in order: the card factory, the device number 3 (later checked as
        // openedDevice), the preparation step and the failure sink. The preparation step keeps its
        // ready callback in m_ready instead of calling it, so the test decides when the sound
        // system counts as started.
        m_output = std::make_unique<FirstPlayOutput>(
            FirstPlayOutput::Options{[this] {
                                         auto card = std::make_unique<FakeAudioOutput>();
                                         card->openError = m_openError;
                                         card->holdPlayedOut = m_holdPlayedOut;
                                         m_card = card.get();
                                         ++m_cards;
                                         return card;
                                     },
                                     3,
                                     [this](std::function<void()> ready) {
                                         // Counting calls shows that three writes made while
                                         // waiting start preparation only once.
                                         ++m_prepared;
                                         m_ready = std::move(ready);
                                     },
                                     [this](int error) { m_failures.push_back(error); }},
            m_clock);
        // Completions are recorded in the order they are reported, so comparisons also check
        // order.
        m_output->setCompletionHandler([this](BufferId id) { m_completed.push_back(id); });
    }

    void writesWaitForTheSoundSystemThenReachTheCardInOrder() {
        m_output->setVolume(0.5);
        QCOMPARE(m_cards, 0); // nothing opened at start
        // While preparation is pending, each write returns 0 and is kept rather than sent to a
        // card.
        QCOMPARE(write(1), 0);
        QCOMPARE(write(2, BufferKind::Filler), 0);
        QCOMPARE(write(3), 0); // the filler gives way to it, as on the card
        QCOMPARE(m_prepared, 1);
        QCOMPARE(m_cards, 0);
        QVERIFY(m_output->waiting());
        // Calling the kept ready callback is what runs the factory. The volume set before any card
        // existed must reach the new card, and the kept writes 1 and 3 follow in order.
        m_ready();
        QCOMPARE(m_cards, 1);
        QCOMPARE(m_card->openedDevice, 3);
        QCOMPARE(m_card->volume(), 0.5);
        QCOMPARE(ids(m_card->written), (std::vector<BufferId>{1, 3}));
        QCOMPARE(write(4), 0); // straight to the card now
        QCOMPARE(ids(m_card->written), (std::vector<BufferId>{1, 3, 4}));
        // Completions come from the card itself once the kept writes are handed over, all three
        // ids in write order.
        m_card->completeAll();
        QCOMPARE(m_completed, (std::vector<BufferId>{1, 3, 4}));
        QVERIFY(m_failures.empty());
    }

    void aSoundSystemAlreadyReadyOpensAtTheFirstWrite() {
        // This output replaces the one from init, so its factory neither counts cards nor reads
        // m_openError. Its preparation step calls ready at once, so the card opens inside the
        // first write.
        m_output = std::make_unique<FirstPlayOutput>(
            FirstPlayOutput::Options{[this] {
                                         auto card = std::make_unique<FakeAudioOutput>();
                                         m_card = card.get();
                                         return card;
                                     },
                                     -1, [](const std::function<void()>& ready) { ready(); },
                                     [](int) {}},
            m_clock);
        QVERIFY(!m_output->opened());
        QCOMPARE(write(7), 0);
        QVERIFY(m_output->opened());
        QCOMPARE(ids(m_card->written), std::vector<BufferId>{7});
    }

    /// No card: the user hears why after the write has returned, and the stand-in keeps
    /// time for what was written.
    void aCardThatDoesNotOpenIsToldOnceAndTimeIsKept() {
        // The fake card fails to open with this code, and the failure handler is expected to
        // receive it unchanged, exactly once.
        m_openError = -9996;
        write(1);
        write(2);
        // Ready runs the failed open, but the failure is reported later from the event loop. The
        // list is therefore empty straight after the call and filled only under QTRY_COMPARE.
        m_ready();
        QVERIFY(m_failures.empty());
        QTRY_COMPARE(m_failures, std::vector<int>{-9996});
        // After the failed open, time still passes for the kept characters: each completes only
        // after one NullAudioOutput::characterTime on the fake clock, one at a time.
        m_clock.advance(kalventor::audio::NullAudioOutput::characterTime);
        QCOMPARE(m_completed, std::vector<BufferId>{1});
        m_clock.advance(kalventor::audio::NullAudioOutput::characterTime);
        QCOMPARE(m_completed, (std::vector<BufferId>{1, 2}));
        // A write after the failure still does not call the factory again, so the card count stays
        // at 1.
        write(3);
        QCOMPARE(m_cards, 1); // not tried again at every write
    }

    void aResetWhileWaitingReportsWhatItDropped() {
        write(1);
        write(2, BufferKind::Filler);
        // A reset while waiting returns 0. The dropped character 1 is completed later from the
        // event loop, while the dropped filler 2 gets no completion at all.
        QCOMPARE(m_output->reset(), 0);
        QVERIFY(m_completed.empty()); // never from inside the call
        QTRY_COMPARE(m_completed, std::vector<BufferId>{1});
        // Ready after the reset opens a card, but nothing kept reaches it.
        m_ready();
        QVERIFY(m_card->written.empty());
    }

    // With cardHolds true, the fake card keeps request 9 pending, so nothing is completed. With
    // false, the card records no request and id 9 is completed after the event loop runs.
    void thePlayedOutRequestFollowsTheKeptWrites_data() {
        QTest::addColumn<bool>("cardHolds");
        QTest::addColumn<std::vector<BufferId>>("reported");
        QTest::newRow("the card reports it") << true << std::vector<BufferId>{};
        QTest::newRow("already played on the card") << false << std::vector<BufferId>{9};
    }
    void thePlayedOutRequestFollowsTheKeptWrites() {
        QFETCH(bool, cardHolds);
        QFETCH(std::vector<BufferId>, reported);
        // The request is refused while nothing is kept. Once a write is kept it is accepted and
        // passed to the card after the kept writes when the card opens.
        QVERIFY(!m_output->notifyPlayedOut(8)); // nothing written: nothing to wait for
        write(1);
        QVERIFY(m_output->notifyPlayedOut(9));
        m_holdPlayedOut = cardHolds;
        m_ready();
        QCOMPARE(m_card->playedOutRequests,
                 cardHolds ? std::vector<BufferId>{9} : std::vector<BufferId>{});
        QCoreApplication::processEvents();
        QCOMPARE(m_completed, reported);
    }

    void aCloseWhileWaitingDropsTheWritesAndTheLateAnswer() {
        write(1);
        // The callback is copied before close so that the answer can still arrive afterwards. It
        // must not open a card, and the dropped write 1 must report nothing.
        const auto late = m_ready;
        m_output->close();
        late();
        QCOMPARE(m_cards, 0);
        QCoreApplication::processEvents();
        QVERIFY(m_completed.empty()); // a closed device reports nothing it dropped
    }

private:
    int write(BufferId id, BufferKind kind = BufferKind::Character) {
        // Four samples each equal to the id make every buffer distinct. The result is the output's
        // write return value.
        const std::vector<std::int16_t> values(4, static_cast<std::int16_t>(id));
        return m_output->write(values, id, kind);
    }
    static std::vector<BufferId> ids(const std::vector<FakeAudioOutput::Written>& written) {
        std::vector<BufferId> result;
        for (const auto& buffer : written) {
            result.push_back(buffer.id);
        }
        return result;
    }

    kalventor::test::FakeClock m_clock;
    std::unique_ptr<FirstPlayOutput> m_output;
    // Points to the most recent card the factory made; the factory hands ownership to the output
    // through the returned unique_ptr.
    FakeAudioOutput* m_card = nullptr;
    int m_cards = 0;
    int m_openError = 0;
    bool m_holdPlayedOut = false;
    int m_prepared = 0;
    // Stays empty until a write starts preparation; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void()> m_ready;
    std::vector<int> m_failures;
    std::vector<BufferId> m_completed;
};

QTEST_GUILESS_MAIN(FirstPlayOutputTest)
#include "firstplayoutputtest.moc"
