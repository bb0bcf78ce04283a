// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/mmtimer.h"
#include "transmit/keyingtimer.h"

#include <atomic>

namespace kalventor::transmit {

/// The keying timer on an MMTimer thread: it sleeps to absolute deadlines and runs the
/// handler there, so the lines are written without a trip through the window thread.
class MMKeyingTimer final : public KeyingTimer {
public:
    MMKeyingTimer();
    ~MMKeyingTimer() override;
    MMKeyingTimer(const MMKeyingTimer&) = delete;
    MMKeyingTimer& operator=(const MMKeyingTimer&) = delete;

    std::uint64_t start(std::chrono::microseconds delay) override;
    std::uint64_t chain(std::chrono::microseconds delay) override;
    void stop() override;
    void setHandler(Handler handler) override;
    [[nodiscard]] bool realtime() const { return m_timer.realtime(); }

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    std::uint64_t startAt(TimePoint deadline);

    monitor::MMTimer m_timer;
    std::atomic<TimePoint::rep> m_lastDeadline{0}; ///< of the latest start
};

} // namespace kalventor::transmit
