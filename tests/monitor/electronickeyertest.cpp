// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/electronickeyer.h"

#include "monitorrig.h"

#include <QSignalSpy>
#include <QTest>

using kalventor::monitor::Paddle;
using kalventor::monitor::TimedElementPlayer;
using kalventor::test::MonitorRig;

namespace {

// 12 wpm, weight 3, calibration 0.2: a dot and the keyer's gap (2083 + 1578 frames), a dash
// and the usual gap (6250 + 2083 frames), and the keying schedule's keyer gap.
constexpr int dotHeldMs = 166;
constexpr int dashFreeMs = 378;
constexpr int keyerGapMs = 188;

/// The elements the player started, as signs.
QString sent(const QSignalSpy& spy) {
    QString signs;
    for (const auto& args : spy) {
        signs += args.at(0).value<char>() == 't' ? u'-' : u'.';
    }
    return signs;
}

} // namespace

class ElectronicKeyerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void squeezeAlternatesFromTheLastElement() {
        MonitorRig rig;
        QSignalSpy started(&rig.player, &TimedElementPlayer::elementStarted);
        rig.keyer.press(Paddle::Dot);
        rig.advance(20);
        rig.keyer.press(Paddle::Dash); // during the dot: nothing queued now
        QCOMPARE(sent(started), QStringLiteral("."));
        rig.advance(900);
        QCOMPARE(sent(started), QStringLiteral(".-.-"));
        rig.keyer.release(Paddle::Dot);
        rig.keyer.release(Paddle::Dash);
        rig.advance(2000);
        // the dash playing at the release completes; nothing follows it
        QCOMPARE(sent(started), QStringLiteral(".-.-"));
        QCOMPARE(rig.text(), QStringLiteral("[.-.-] "));
    }

    void squeezeAfterADashStartsWithADot() {
        MonitorRig rig;
        QSignalSpy started(&rig.player, &TimedElementPlayer::elementStarted);
        rig.keyer.press(Paddle::Dash);
        rig.advance(100);
        rig.keyer.press(Paddle::Dot);
        rig.advance(300);
        rig.keyer.release(Paddle::Dash);
        rig.keyer.release(Paddle::Dot);
        rig.advance(2000);
        QCOMPARE(sent(started), QStringLiteral("-."));
        QCOMPARE(rig.text(), QStringLiteral("N "));
    }

    void heldPaddleRepeats() {
        MonitorRig rig;
        QSignalSpy started(&rig.player, &TimedElementPlayer::elementStarted);
        rig.keyer.press(Paddle::Dot);
        rig.advance(2 * dotHeldMs + 10);
        QCOMPARE(sent(started), QStringLiteral("..."));
        QCOMPARE(started.at(1).at(1).value<qint64>(), dotHeldMs);
        rig.keyer.release(Paddle::Dot);
        rig.advance(1500);
        QCOMPARE(rig.text(), QStringLiteral("S "));
    }

    void pressDuringAnElementFollowsIt() {
        MonitorRig rig;
        QSignalSpy started(&rig.player, &TimedElementPlayer::elementStarted);
        rig.keyer.press(Paddle::Dot);
        rig.advance(30);
        rig.keyer.release(Paddle::Dot);
        rig.keyer.press(Paddle::Dash);
        QCOMPARE(sent(started), QStringLiteral("."));
        rig.advance(200);
        QCOMPARE(sent(started), QStringLiteral(".-"));
        rig.keyer.release(Paddle::Dash);
        rig.advance(2000);
        QCOMPARE(rig.text(), QStringLiteral("A "));
    }

    // Released during an element: it completes, nothing follows, the character closes two
    // usual gaps after its trailing silence and the word four gaps later.
    void releaseDuringAnElement() {
        MonitorRig rig;
        QSignalSpy started(&rig.player, &TimedElementPlayer::elementStarted);
        rig.keyer.press(Paddle::Dash);
        rig.advance(50);
        rig.keyer.release(Paddle::Dash);
        const int elementEnd = 283 + 72; // dash and the keyer gap: rendered while held
        rig.advance(elementEnd - 50 + keyerGapMs - 1);
        QCOMPARE(rig.text(), QString());
        QVERIFY(rig.gapTimer.isActive());
        rig.advance(1);
        QCOMPARE(rig.text(), QStringLiteral("T"));
        rig.advance(2 * keyerGapMs);
        QCOMPARE(rig.text(), QStringLiteral("T "));
        QCOMPARE(sent(started), QStringLiteral("-"));
    }

    void nothingHeldWhenRenderedNeedsNoGapTimer() {
        MonitorRig rig;
        // the element starts with no paddle held: its schedule has no keyer gap
        rig.player.enqueue('t');
        rig.player.start();
        rig.advance(dashFreeMs + 5000);
        QVERIFY(!rig.gapTimer.isActive());
    }

    void pressStopsTheGapTimer() {
        MonitorRig rig;
        rig.keyer.press(Paddle::Dot);
        rig.advance(10);
        rig.keyer.release(Paddle::Dot);
        rig.advance(dotHeldMs + 100); // the character stage runs
        QVERIFY(rig.gapTimer.isActive());
        rig.keyer.press(Paddle::Dash);
        rig.advance(10);
        rig.keyer.release(Paddle::Dash);
        rig.advance(3000);
        QCOMPARE(rig.text(), QStringLiteral("A "));
    }
};

QTEST_GUILESS_MAIN(ElectronicKeyerTest)
#include "electronickeyertest.moc"
