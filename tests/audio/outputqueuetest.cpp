// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/outputqueue.h"

#include "morse/elementtiming.h"

#include <QTest>

using kalventor::audio::BufferId;
using kalventor::audio::BufferKind;
using kalventor::audio::OutputQueue;
using Ids = std::vector<BufferId>;

namespace {

constexpr double rate = kalventor::morse::framesPerSecond;

std::vector<std::int16_t> frames(std::size_t count, std::int16_t value) {
    return std::vector<std::int16_t>(2 * count, value);
}

/// A sound card as a null PulseAudio sink runs it: a render of 191 frames every 191 frames'
/// time, each heard 43 ms after it is made.
struct Card {
    static constexpr std::size_t period = 191;
    static constexpr double delay = 0.043;

    OutputQueue queue;
    std::vector<std::int16_t> out = std::vector<std::int16_t>(2 * period);
    int renders = 0;

    [[nodiscard]] double now() const { return renders * static_cast<double>(period) / rate; }
    OutputQueue::Rendered render() {
        auto rendered = queue.render(out, 1.0, now() + delay);
        ++renders;
        return rendered;
    }
};

} // namespace

class OutputQueueTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The last character queued is reported while the next render could still take a
    // successor; the end of play is due only when its last frame has been played.
    void endOfPlayIsDueWhenTheLastFrameIsPlayed() {
        Card card;
        card.queue.push(frames(1000, 100), 1, BufferKind::Character);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(card.render().reports.empty());
        }
        const double reported = card.now();
        QCOMPARE(card.render().reports, Ids{1}); // 955 frames made, 45 left
        QVERIFY(card.queue.requestPlayedOut(7, reported));
        QVERIFY(!card.queue.check(reported).playedOut);
        const auto last = card.render(); // the last 45 frames
        QVERIFY(last.reports.empty());
        QVERIFY(last.ended);
        const auto due = card.queue.check(card.now());
        QVERIFY(!due.playedOut);
        QVERIFY(!due.idle);
        const double lastFrame = 1000 / rate + Card::delay;
        QVERIFY(due.checkAgainAt.has_value());
        QVERIFY(std::abs(*due.checkAgainAt - lastFrame) < 1e-9);
        QVERIFY(lastFrame - reported > 0.05); // what ending the play on the report would cut
        QVERIFY(!card.queue.check(lastFrame - 0.001).playedOut);
        const auto atEnd = card.queue.check(lastFrame);
        QCOMPARE(atEnd.playedOut.value_or(0), BufferId(7));
        QVERIFY(atEnd.idle);
        QVERIFY(!card.queue.check(lastFrame + 1).playedOut); // reported once
        QVERIFY(!card.queue.requestPlayedOut(8, lastFrame)); // nothing left to wait for
    }

    // A character written on the early report follows the last frame of the one before at
    // once, in the same render.
    void aSuccessorJoinsWithoutAGap() {
        Card card;
        card.queue.push(frames(300, 100), 1, BufferKind::Character);
        QCOMPARE(card.render().reports, Ids{1}); // 109 frames left
        card.queue.push(frames(300, 200), 2, BufferKind::Character);
        QVERIFY(card.render().reports.empty());
        QCOMPARE(card.out[2 * 108], std::int16_t(100));
        QCOMPARE(card.out[2 * 109], std::int16_t(200));
        QCOMPARE(card.render().reports, Ids{2});
        QVERIFY(card.queue.requestPlayedOut(3, card.now()));
    }

    // The noise filler after the last character goes on sounding; the end of play does not
    // wait for it, the stream does.
    void aFillerDoesNotDelayTheEndOfPlay() {
        Card card;
        card.queue.push(frames(100, 100), 1, BufferKind::Character);
        card.queue.push(frames(15000, 5), 2, BufferKind::Filler);
        QCOMPARE(card.render().reports, Ids{1}); // ended inside the render: not early
        QVERIFY(card.queue.requestPlayedOut(3, card.now()));
        const double characterEnd = 100 / rate + Card::delay;
        auto due = card.queue.check(card.now());
        QVERIFY(std::abs(due.checkAgainAt.value_or(0) - characterEnd) < 1e-9);
        due = card.queue.check(characterEnd);
        QCOMPARE(due.playedOut.value_or(0), BufferId(3));
        QVERIFY(!due.idle);
        card.queue.push(frames(100, 100), 4, BufferKind::Character); // cuts the filler
        card.render();
        QCOMPARE(card.out[2 * 99], std::int16_t(100));
        QCOMPARE(card.out[2 * 100], std::int16_t(0));
    }

    // A reset still reports the characters it drops, except one reported early already.
    void resetReportsWhatItDrops() {
        Card card;
        card.queue.push(frames(100, 1), 1, BufferKind::Character);
        QCOMPARE(card.render().reports, Ids{1});
        QCOMPARE(card.queue.drop(), Ids{});
        card.queue.push(frames(1000, 1), 2, BufferKind::Character);
        card.queue.push(frames(100, 1), 3, BufferKind::Filler);
        card.queue.push(frames(1000, 1), 4, BufferKind::Character);
        card.render();
        QCOMPARE(card.queue.drop(), Ids({2, 4}));
        QVERIFY(card.queue.empty());
    }

    // A card that stops playing owes a report for everything still waiting on it: the
    // characters not reported yet and the end of play. While those wait it is busy.
    void abandonReturnsEveryReportStillOwed() {
        Card card;
        QVERIFY(!card.queue.busy());
        card.queue.push(frames(100, 1), 1, BufferKind::Character);
        QCOMPARE(card.render().reports, Ids{1});
        QVERIFY(card.queue.requestPlayedOut(9, card.now()));
        card.render();
        QVERIFY(card.queue.empty());
        QVERIFY(card.queue.busy()); // the end of play is still to be heard
        card.queue.push(frames(1000, 1), 2, BufferKind::Character);
        card.queue.push(frames(100, 1), 3, BufferKind::Filler);
        QCOMPARE(card.queue.abandon(), Ids({2, 9}));
        QVERIFY(!card.queue.busy());
        QCOMPARE(card.queue.abandon(), Ids{});
    }
};

QTEST_GUILESS_MAIN(OutputQueueTest)
#include "outputqueuetest.moc"
