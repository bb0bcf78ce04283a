// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/virtualclock.h"

namespace kalventor::test {

/// Virtual time for tests: timers fire only when the test advances the clock.
class FakeClock final : public base::VirtualClock {
public:
    /// Moves time forward, firing every timer that falls due on the way, in time order.
    void advance(std::chrono::milliseconds by) { advanceTo(preciseNow() + by); }
};

} // namespace kalventor::test
