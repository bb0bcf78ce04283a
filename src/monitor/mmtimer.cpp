// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/mmtimer.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <pthread.h>
#include <sched.h>

namespace kalventor::monitor {

namespace {

// The last stretch before a deadline is slept with clock_nanosleep, which wakes to the
// microsecond; the wait before it can be cut short when the timer changes.
constexpr auto preciseStretch = std::chrono::milliseconds(3);

// Asks for FIFO real-time scheduling for the calling thread, ten levels above that policy's
// minimum priority. The result only records whether it was granted, and the thread runs either
// way.
bool requestRealtime() {
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
    return pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
}

} // namespace

MMTimer::MMTimer() = default;

// m_quit is set under the lock so the thread sees it at its next check. The notify wakes any wait,
// and join waits for run to return, including a handler call in progress.
MMTimer::~MMTimer() {
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void MMTimer::startThreadLocked() {
    // the thread waits for the lock its starter holds, then finds the timer started
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
    }
}

void MMTimer::setInterval(std::chrono::milliseconds interval) {
    const std::lock_guard lock(m_mutex);
    // Example: 0 ms is below the 1 ms resolution and is ignored.
    if (interval == m_interval || interval < resolution) {
        return;
    }
    m_interval = interval;
    if (m_enabled) {
        // A disabled timer keeps the new interval for its next enable.
        restartLocked();
    }
}

std::chrono::milliseconds MMTimer::interval() const {
    const std::lock_guard lock(m_mutex);
    return m_interval;
}

void MMTimer::setPeriodic(bool periodic) {
    const std::lock_guard lock(m_mutex);
    m_periodic = periodic;
}

void MMTimer::setEnabled(bool enabled) {
    const std::lock_guard lock(m_mutex);
    m_enabled = enabled;
    if (enabled) {
        startThreadLocked();
        // Enabling an already enabled timer also restarts its interval from now and counts a new
        // start.
        restartLocked();
    }
    // The notify is sent on disabling as well, so a waiting thread rechecks and goes idle.
    m_changed.notify_all();
}

bool MMTimer::enabled() const {
    const std::lock_guard lock(m_mutex);
    return m_enabled;
}

std::uint64_t MMTimer::starts() const {
    const std::lock_guard lock(m_mutex);
    return m_starts;
}

void MMTimer::setHandler(std::function<void(std::uint64_t)> handler) {
    const std::lock_guard lock(m_mutex);
    m_handler = std::move(handler);
}

void MMTimer::setIdleHandler(std::function<void(std::uint64_t)> handler) {
    const std::lock_guard lock(m_mutex);
    m_idleHandler = std::move(handler);
}

std::uint64_t MMTimer::startOnceAt(std::chrono::steady_clock::time_point deadline) {
    const std::lock_guard lock(m_mutex);
    startThreadLocked();
    m_enabled = true;
    m_once = true;
    // The new count makes a thread that is sleeping toward an earlier deadline drop that expiry
    // when it rechecks.
    ++m_starts;
    m_deadline = deadline;
    m_changed.notify_all();
    return m_starts;
}

void MMTimer::restartLocked() {
    m_once = false;
    ++m_starts;
    m_deadline = std::chrono::steady_clock::now() + m_interval;
    m_changed.notify_all();
}

void MMTimer::setAwakeStretch(std::chrono::microseconds stretch) {
    const std::lock_guard lock(m_mutex);
    m_awakeStretch = std::max(stretch, std::chrono::microseconds{0});
}

void MMTimer::sleepUntil(TimePoint deadline) {
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch());
    timespec at{};
    // Splits the monotonic nanoseconds into the whole seconds and the remainder that timespec
    // needs. Example: 2,500,000,000 ns gives 2 s and 500,000,000 ns.
    at.tv_sec = static_cast<time_t>(ns.count() / 1000000000);
    at.tv_nsec = static_cast<long>(ns.count() % 1000000000);
    // steady_clock is CLOCK_MONOTONIC on Linux
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

bool MMTimer::reportIdle(std::unique_lock<std::mutex>& lock) {
    if (!m_idleHandler) {
        return true;
    }
    // The idle handler is copied and called unlocked. A notify sent while the lock was released
    // would be missed by a following wait, so the count taken first shows whether anything
    // changed.
    const auto idle = m_idleHandler;
    const std::uint64_t starts = m_starts;
    lock.unlock();
    idle(starts);
    lock.lock();
    // Returns true only when the timer is still disabled with no new start; run then waits.
    // Otherwise run loops and rechecks.
    return !m_quit && !m_enabled && m_starts == starts;
}

void MMTimer::run() {
    m_realtime = requestRealtime();
    std::unique_lock lock(m_mutex);
    while (!m_quit) {
        if (!m_enabled) {
            if (reportIdle(lock)) {
                m_changed.wait(lock);
            }
            continue;
        }
        const TimePoint deadline = m_deadline;
        const std::uint64_t start = m_starts;
        // A long wait is done on the condition variable so a change can end it early. Only the
        // last 3 ms is slept without interruption.
        if (std::chrono::steady_clock::now() < deadline - preciseStretch) {
            m_changed.wait_until(lock, deadline - preciseStretch);
            continue; // the timer may have changed meanwhile
        }
        const auto awake = m_awakeStretch;
        lock.unlock();
        // Sleeps to the deadline minus the awake stretch, then spins on the clock until the
        // deadline itself. With a zero stretch the spin usually ends at once.
        sleepUntil(deadline - awake);
        while (std::chrono::steady_clock::now() < deadline) {
        }
        lock.lock();
        // The count and deadline taken before unlocking reveal any restart, disable or new
        // startOnceAt during the sleep. Such an expiry is dropped without calling the handler.
        if (m_quit || !m_enabled || m_starts != start || m_deadline != deadline) {
            continue;
        }
        if (m_periodic && !m_once) {
            // The interval is added to the old deadline, not to now, so a periodic timer does not
            // drift. Example: with 10 ms, deadlines fall 10, 20 and 30 ms after the start, however
            // late each handler ran.
            m_deadline += m_interval;
        } else {
            // A one-shot run disables itself before its handler runs, so the handler finds the
            // timer stopped and may start it again.
            m_enabled = false;
        }
        // The handler is copied and called unlocked, so it may call the timer's setters, which
        // take the lock.
        const auto handler = m_handler;
        lock.unlock();
        if (handler) {
            handler(start);
        }
        lock.lock();
    }
}

} // namespace kalventor::monitor
