// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"

#include <vector>

namespace kalventor::test {

/// Virtual time for tests: timers fire only when the test advances the clock.
class FakeClock final : public base::Clock {
public:
    FakeClock();
    ~FakeClock() override;
    [[nodiscard]] std::chrono::milliseconds now() const override { return m_now; }
    [[nodiscard]] std::unique_ptr<base::Timer> createTimer() override;

    /// Moves time forward, firing every timer that falls due on the way, in time order.
    void advance(std::chrono::milliseconds by);

private:
    class VirtualTimer;
    friend class VirtualTimer;

    std::chrono::milliseconds m_now{0};
    std::vector<VirtualTimer*> m_timers;
};

} // namespace kalventor::test
