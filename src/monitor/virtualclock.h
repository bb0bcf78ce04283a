// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"
#include "monitor/keytime.h"

#include <optional>
#include <vector>

namespace kalventor::monitor {

/// Time that moves only when told, to the microsecond: timers fall due on the way, in time
/// order. Replays a key script as fast as it can be computed, with the timing the window
/// would have had.
class VirtualClock final : public base::Clock {
public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    [[nodiscard]] std::chrono::milliseconds now() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_now);
    }
    [[nodiscard]] KeyTime preciseNow() const { return m_now; }
    [[nodiscard]] std::unique_ptr<base::Timer> createTimer() override;

    /// Moves to `time` (never backwards), firing every timer due until then.
    void advanceTo(KeyTime time);
    /// When the next timer falls due, if one runs.
    [[nodiscard]] std::optional<KeyTime> nextDue() const;

private:
    class VirtualTimer;

    KeyTime m_now{0};
    std::vector<VirtualTimer*> m_timers;
};

} // namespace kalventor::monitor
