// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace kalventor::monitor {

/// `TMMTimer`: a one-shot or periodic timer with a resolution of 1 ms, on a thread of its own
/// that sleeps to absolute deadlines on the monotonic clock (clock_nanosleep, TIMER_ABSTIME)
/// so that a periodic timer does not drift. The thread asks for real-time scheduling and
/// keeps normal priority where that is refused; it starts with the first start of the timer,
/// so a timer the run never uses costs no thread. The handler runs on the timer's thread:
/// work meant for the window thread is posted there by the handler (PostedTimer).
class MMTimer {
public:
    static constexpr std::chrono::milliseconds resolution{1};

    /// Interval 10 ms, periodic, disabled.
    MMTimer();
    ~MMTimer();
    MMTimer(const MMTimer&) = delete;
    MMTimer& operator=(const MMTimer&) = delete;

    /// An interval equal to the present one or under the resolution changes nothing;
    /// otherwise a running timer restarts with it.
    void setInterval(std::chrono::milliseconds interval);
    [[nodiscard]] std::chrono::milliseconds interval() const;
    void setPeriodic(bool periodic);
    /// Enabling starts the interval from now; disabling stops it.
    void setEnabled(bool enabled);
    [[nodiscard]] bool enabled() const;
    /// Enables the timer to expire once at `deadline` on the monotonic clock, whatever the
    /// interval and the periodic setting; a chain of such starts keeps to absolute time.
    /// Returns the start's count, which the handler is told.
    std::uint64_t startOnceAt(std::chrono::steady_clock::time_point deadline);
    /// Counts the starts; the handler is told the count of the start that expired.
    [[nodiscard]] std::uint64_t starts() const;
    /// Called on the timer's thread at every expiry, with the count of its start.
    void setHandler(std::function<void(std::uint64_t start)> handler);
    /// Called on the timer's thread each time it finds itself disabled, before it waits for
    /// the next start, with the count of starts so far: once told a count, the thread times
    /// nothing until the timer changes. Must not call the timer.
    void setIdleHandler(std::function<void(std::uint64_t starts)> handler);
    /// Spends the last `stretch` before each deadline awake, polling the clock, instead of
    /// asleep: a sleeping core (a virtual machine's above all) can take milliseconds to wake,
    /// which a transmitter's key must not wait for. Zero, the default, sleeps all the way.
    void setAwakeStretch(std::chrono::microseconds stretch);
    /// True when the thread runs with real-time scheduling (never before the first start).
    [[nodiscard]] bool realtime() const { return m_realtime; }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    void run();
    /// Tells the idle handler, if any; false when the timer changed meanwhile.
    bool reportIdle(std::unique_lock<std::mutex>& lock);
    void restartLocked();
    void startThreadLocked();
    static void sleepUntil(TimePoint deadline);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void(std::uint64_t)> m_handler;
    std::function<void(std::uint64_t)> m_idleHandler;
    std::chrono::milliseconds m_interval{10};
    TimePoint m_deadline{};
    std::uint64_t m_starts = 0;
    std::chrono::microseconds m_awakeStretch{0};
    bool m_periodic = true;
    bool m_once = false; ///< this run was started by startOnceAt
    bool m_enabled = false;
    bool m_quit = false;
    bool m_realtime = false;
    std::thread m_thread; // from the first start on
};

} // namespace kalventor::monitor
