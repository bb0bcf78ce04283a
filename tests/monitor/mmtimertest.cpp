// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The timer's thread and the posting to the window thread. Its precision is measured by
// bench_mmtimer, not here.
#include "monitor/mmtimer.h"

#include "monitor/postedtimer.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

using kalventor::monitor::MMTimer;
using kalventor::monitor::PostedTimer;
using namespace std::chrono_literals;

class MMTimerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void intervalRules() {
        MMTimer timer;
        QCOMPARE(timer.interval(), 10ms);
        QVERIFY(!timer.enabled());
        timer.setInterval(0ms); // under the resolution: nothing changes
        QCOMPARE(timer.interval(), 10ms);
        timer.setEnabled(true);
        const auto starts = timer.starts();
        timer.setInterval(10ms); // the same interval: no restart
        QCOMPARE(timer.starts(), starts);
        timer.setInterval(20ms); // another: a running timer restarts
        QCOMPARE(timer.starts(), starts + 1);
    }

    void oneShotFiresOnceOnItsThread() {
        MMTimer timer;
        std::atomic<int> fired = 0;
        std::atomic<bool> onOtherThread = false;
        const auto caller = std::this_thread::get_id();
        timer.setHandler([&](std::uint64_t) {
            onOtherThread = std::this_thread::get_id() != caller;
            ++fired;
        });
        timer.setPeriodic(false);
        timer.setInterval(2ms);
        timer.setEnabled(true);
        QTRY_COMPARE(fired.load(), 1);
        QVERIFY(onOtherThread);
        QVERIFY(!timer.enabled());
        QTest::qWait(20);
        QCOMPARE(fired.load(), 1);
    }

    void periodicRepeatsUntilDisabled() {
        MMTimer timer;
        std::atomic<int> fired = 0;
        timer.setHandler([&](std::uint64_t) { ++fired; });
        timer.setInterval(2ms);
        timer.setEnabled(true);
        QTRY_VERIFY(fired.load() >= 3);
        timer.setEnabled(false);
        const int count = fired;
        QTest::qWait(20);
        QCOMPARE(fired.load(), count);
    }

    // The keying timer stays awake for the last stretch: it must still fire at the deadline,
    // not when it wakes, and a stop during the stretch must still cancel the expiry.
    void awakeStretchKeepsTheDeadlineAndTheStop() {
        MMTimer timer;
        timer.setAwakeStretch(150ms);
        std::atomic<std::int64_t> firedAt = 0;
        timer.setHandler([&](std::uint64_t) {
            firedAt = std::chrono::steady_clock::now().time_since_epoch().count();
        });
        auto deadline = std::chrono::steady_clock::now() + 200ms;
        timer.startOnceAt(deadline);
        QTRY_VERIFY(firedAt.load() != 0);
        QVERIFY(firedAt.load() >= deadline.time_since_epoch().count());

        firedAt = 0;
        deadline = std::chrono::steady_clock::now() + 200ms;
        timer.startOnceAt(deadline);
        QTest::qWait(100); // into the awake stretch
        timer.setEnabled(false);
        const bool stoppedInTime = std::chrono::steady_clock::now() < deadline;
        QTest::qWait(250);
        QCOMPARE(firedAt.load() != 0, !stoppedInTime);
    }

    void postedExpiryRunsOnTheWindowThread() {
        PostedTimer timer;
        timer.setSingleShot(true);
        QThread* ranOn = nullptr;
        timer.setCallback([&] { ranOn = QThread::currentThread(); });
        timer.start(2ms);
        QVERIFY(timer.isActive());
        QTRY_VERIFY(ranOn != nullptr);
        QCOMPARE(ranOn, QThread::currentThread());
        QVERIFY(!timer.isActive());
    }

    // The expiry was posted but a key event stopped the timer first: it does nothing.
    void stopBeforeThePostedWorkRunsCancelsIt() {
        PostedTimer timer;
        timer.setSingleShot(true);
        int ran = 0;
        timer.setCallback([&] { ++ran; });
        timer.start(1ms);
        std::this_thread::sleep_for(20ms); // the timer's thread fires and posts meanwhile
        timer.stop();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
        timer.start(1ms);
        std::this_thread::sleep_for(20ms);
        timer.start(50ms); // restarted: the old expiry must not count for the new start
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
        QTRY_COMPARE(ran, 1);
    }

    void postedInOrderWithOtherEvents() {
        PostedTimer timer;
        timer.setSingleShot(true);
        QStringList order;
        timer.setCallback([&] { order.append(QStringLiteral("expiry")); });
        timer.start(1ms);
        std::this_thread::sleep_for(20ms); // expired and posted
        QMetaObject::invokeMethod(
            &timer, [&] { order.append(QStringLiteral("key")); }, Qt::QueuedConnection);
        QTRY_COMPARE(order.size(), 2);
        QCOMPARE(order, QStringList({QStringLiteral("expiry"), QStringLiteral("key")}));
    }
};

QTEST_GUILESS_MAIN(MMTimerTest)
#include "mmtimertest.moc"
