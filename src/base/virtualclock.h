// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"

#include <optional>
#include <vector>

namespace kalventor::base {

/// Time that moves only when told, to the microsecond: timers fall due on the way, in time
/// order. It replays a script as fast as it can be computed, with the timing the window
/// would have had, and runs the tests.
class VirtualClock : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    [[nodiscard]] std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_now);
    }
    [[nodiscard]] std::chrono::microseconds preciseNow() const { return m_now; }
    /// The date and time set last, moved on by the virtual time since; until one is set,
    /// the date and time the clock was made at.
    [[nodiscard]] QDateTime wallTime() const override;
    void setWallTime(const QDateTime& time);
    [[nodiscard]] std::unique_ptr<Timer> createTimer() override;

    /// Moves to `time` (never backwards), firing every timer due until then.
    void advanceTo(std::chrono::microseconds time);
    /// When the next timer falls due, if one runs.
    [[nodiscard]] std::optional<std::chrono::microseconds> nextDue() const;

private:
    class VirtualTimer;

    std::chrono::microseconds m_now{0};
    /// The wall time at virtual time zero.
    QDateTime m_wallAtZero = QDateTime::currentDateTime();
    std::vector<VirtualTimer*> m_timers;
};

} // namespace kalventor::base
