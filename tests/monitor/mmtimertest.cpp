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
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <semaphore>
#include <thread>

using kalventor::monitor::MMTimer;
using kalventor::monitor::PostedTimer;
using namespace std::chrono_literals;

namespace {

/// Only a broken timer keeps a test waiting this long.
constexpr auto patience = 10s;

/// Counts what the timer's thread signals and lets the test wait for it.
class Signals {
public:
    void signal() { m_signalled.release(); }
    [[nodiscard]] bool wait() { return m_signalled.try_acquire_for(patience); }

private:
    std::counting_semaphore<> m_signalled{0};
};

/// The idle reports of a timer's thread: a test waits for the one of a given start, after
/// which the thread times nothing until the timer changes. The reports outlive this object
/// for as long as the timer's thread may still give one.
class IdleReports {
public:
    template <typename Timer> explicit IdleReports(Timer& timer) {
        timer.setIdleHandler([reports = m_reports](std::uint64_t starts) {
            {
                const std::lock_guard lock(reports->mutex);
                reports->starts = starts;
            }
            reports->changed.notify_all();
        });
    }
    [[nodiscard]] bool waitFor(std::uint64_t starts) {
        std::unique_lock lock(m_reports->mutex);
        return m_reports->changed.wait_for(lock, patience,
                                           [&] { return m_reports->starts == starts; });
    }

private:
    struct Reports {
        std::mutex mutex;
        std::condition_variable changed;
        std::optional<std::uint64_t> starts;
    };
    std::shared_ptr<Reports> m_reports = std::make_shared<Reports>();
};

} // namespace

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
        IdleReports idle(timer);
        Signals expiries;
        std::atomic<int> fired = 0;
        std::atomic<bool> onOtherThread = false;
        const auto caller = std::this_thread::get_id();
        timer.setHandler([&](std::uint64_t) {
            onOtherThread = std::this_thread::get_id() != caller;
            ++fired;
            expiries.signal();
        });
        timer.setPeriodic(false);
        timer.setInterval(2ms);
        timer.setEnabled(true);
        QVERIFY(expiries.wait());
        QCOMPARE(fired.load(), 1);
        QVERIFY(onOtherThread);
        QVERIFY(!timer.enabled());
        QVERIFY(idle.waitFor(timer.starts())); // nothing more to time
        QCOMPARE(fired.load(), 1);
    }

    void periodicRepeatsUntilDisabled() {
        MMTimer timer;
        IdleReports idle(timer);
        Signals expiries;
        std::atomic<int> fired = 0;
        timer.setHandler([&](std::uint64_t) {
            ++fired;
            expiries.signal();
        });
        timer.setInterval(2ms);
        timer.setEnabled(true);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(expiries.wait());
        }
        QVERIFY(fired.load() >= 3);
        timer.setEnabled(false);
        const int count = fired;
        QVERIFY(idle.waitFor(timer.starts())); // nothing more to time
        QCOMPARE(fired.load(), count);
    }

    // The keying timer stays awake for the last stretch: it must still fire at the deadline,
    // not when it wakes, and a stop during the stretch must still cancel the expiry.
    void awakeStretchKeepsTheDeadlineAndTheStop() {
        MMTimer timer;
        IdleReports idle(timer);
        Signals expiries;
        timer.setAwakeStretch(150ms);
        std::atomic<std::int64_t> firedAt = 0;
        timer.setHandler([&](std::uint64_t) {
            firedAt = std::chrono::steady_clock::now().time_since_epoch().count();
            expiries.signal();
        });
        auto deadline = std::chrono::steady_clock::now() + 200ms;
        timer.startOnceAt(deadline);
        QVERIFY(expiries.wait());
        QVERIFY(firedAt.load() != 0);
        QVERIFY(firedAt.load() >= deadline.time_since_epoch().count());

        firedAt = 0;
        deadline = std::chrono::steady_clock::now() + 200ms;
        const auto start = timer.startOnceAt(deadline);
        timer.setEnabled(false);
        const bool stoppedInTime = std::chrono::steady_clock::now() < deadline;
        QVERIFY(idle.waitFor(start)); // the stopped start is dropped, or it expired first
        QCOMPARE(firedAt.load() != 0, !stoppedInTime);
    }

    void postedExpiryRunsOnTheWindowThread() {
        PostedTimer timer;
        timer.setSingleShot(true);
        QThread* ranOn = nullptr;
        timer.setCallback([&] { ranOn = QThread::currentThread(); });
        IdleReports idle(timer);
        timer.start(2ms);
        QVERIFY(timer.isActive());
        QVERIFY(idle.waitFor(timer.mmTimer().starts())); // expired and posted
        QCoreApplication::processEvents();
        QVERIFY(ranOn != nullptr);
        QCOMPARE(ranOn, QThread::currentThread());
        QVERIFY(!timer.isActive());
    }

    // The expiry was posted but a key event stopped the timer first: it does nothing.
    void stopBeforeThePostedWorkRunsCancelsIt() {
        PostedTimer timer;
        timer.setSingleShot(true);
        int ran = 0;
        timer.setCallback([&] { ++ran; });
        IdleReports idle(timer);
        timer.start(1ms);
        QVERIFY(idle.waitFor(timer.mmTimer().starts())); // the timer's thread fired and posted
        timer.stop();
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
        timer.start(1ms);
        QVERIFY(idle.waitFor(timer.mmTimer().starts()));
        timer.start(50ms); // restarted: the old expiry must not count for the new start
        QCoreApplication::processEvents();
        QCOMPARE(ran, 0);
        QVERIFY(idle.waitFor(timer.mmTimer().starts()));
        QCoreApplication::processEvents();
        QCOMPARE(ran, 1);
    }

    void postedInOrderWithOtherEvents() {
        PostedTimer timer;
        timer.setSingleShot(true);
        QStringList order;
        timer.setCallback([&] { order.append(QStringLiteral("expiry")); });
        IdleReports idle(timer);
        timer.start(1ms);
        QVERIFY(idle.waitFor(timer.mmTimer().starts())); // expired and posted
        QMetaObject::invokeMethod(
            &timer, [&] { order.append(QStringLiteral("key")); }, Qt::QueuedConnection);
        QCoreApplication::processEvents();
        QCOMPARE(order.size(), 2);
        QCOMPARE(order, QStringList({QStringLiteral("expiry"), QStringLiteral("key")}));
    }
};

QTEST_GUILESS_MAIN(MMTimerTest)
#include "mmtimertest.moc"
