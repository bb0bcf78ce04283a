// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "base/virtualclock.h"

#include <algorithm>
#include <optional>

namespace kalventor::base {

class VirtualClock::VirtualTimer final : public Timer {
public:
    // The clock keeps raw pointers only to find due timers; the unique_ptr returned by createTimer
    // owns the timer.
    explicit VirtualTimer(VirtualClock& clock) : m_clock(&clock) {
        m_clock->m_timers.push_back(this);
    }
    ~VirtualTimer() override {
        if (m_clock != nullptr) {
            // Unregistering keeps advanceTo and nextDue away from a destroyed timer.
            std::erase(m_clock->m_timers, this);
        }
    }
    VirtualTimer(const VirtualTimer&) = delete;
    VirtualTimer& operator=(const VirtualTimer&) = delete;

    void start(std::chrono::milliseconds interval) override {
        m_interval = interval;
        if (m_clock != nullptr) {
            // The due time is counted from the current microsecond time. A detached timer keeps
            // the interval but stays inactive.
            m_due = m_clock->m_now + interval;
        }
    }
    void stop() override { m_due.reset(); }
    [[nodiscard]] bool isActive() const override { return m_due.has_value(); }
    [[nodiscard]] std::chrono::milliseconds interval() const override { return m_interval; }
    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    void setCallback(std::function<void()> callback) override { m_callback = std::move(callback); }

    [[nodiscard]] std::optional<std::chrono::microseconds> due() const { return m_due; }
    /// The clock goes away before its timers: they stay, but never fall due.
    void detach() {
        m_clock = nullptr;
        m_due.reset();
    }
    void fire() {
        // The timer is rescheduled before the callback runs, so a callback that calls stop or
        // start has the last word.
        if (m_singleShot) {
            m_due.reset();
        } else {
            // Periodic timers step from their last due time, so firings do not drift. The 1 ms
            // floor keeps a zero interval from falling due again at the same instant forever.
            m_due = *m_due + std::max(m_interval, std::chrono::milliseconds(1));
        }
        if (m_callback) {
            m_callback();
        }
    }

private:
    VirtualClock* m_clock;
    std::chrono::milliseconds m_interval{0};
    std::optional<std::chrono::microseconds> m_due;
    bool m_singleShot = false;
    std::function<void()> m_callback;
};

VirtualClock::VirtualClock() = default;
VirtualClock::~VirtualClock() {
    // Detached timers no longer point at the clock being destroyed.
    for (auto* timer : m_timers) {
        timer->detach();
    }
}

std::unique_ptr<Timer> VirtualClock::createTimer() {
    return std::make_unique<VirtualTimer>(*this);
}

QDateTime VirtualClock::wallTime() const {
    return m_wallAtZero.addMSecs(now().count());
}

void VirtualClock::setWallTime(const QDateTime& time) {
    // Stores the anchor so that wallTime() now returns `time`: setting T at virtual 5000 ms stores
    // T minus 5 s.
    m_wallAtZero = time.addMSecs(-now().count());
}

std::optional<std::chrono::microseconds> VirtualClock::nextDue() const {
    std::optional<std::chrono::microseconds> next;
    for (const auto* timer : m_timers) {
        if (const auto due = timer->due(); due && (!next || *due < *next)) {
            next = due;
        }
    }
    return next;
}

void VirtualClock::advanceTo(std::chrono::microseconds time) {
    for (;;) {
        VirtualTimer* next = nullptr;
        for (auto* timer : m_timers) {
            const auto due = timer->due();
            // The list is rescanned after every firing, because a callback may start, stop, create
            // or destroy timers. Equal due times fire in the order the timers were created.
            if (due && *due <= time && (next == nullptr || *due < *next->due())) {
                next = timer;
            }
        }
        if (next == nullptr) {
            break;
        }
        m_now = std::max(m_now, *next->due());
        next->fire();
    }
    // Ends at `time` even when no timer is due there; an earlier `time` leaves the clock where it
    // is.
    m_now = std::max(m_now, time);
}

} // namespace kalventor::base
