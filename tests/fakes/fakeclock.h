// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/virtualclock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kalventor::test {

/// Virtual time for tests: timers fire only when the test advances the clock. The wall
/// time starts at a fixed date, which a test may set.
class FakeClock final : public base::VirtualClock {
public:
    static inline const QDateTime startingWallTime{QDate(2026, 3, 14), QTime(15, 9, 26)};

    FakeClock() { setWallTime(startingWallTime); }

    /// Moves time forward, firing every timer that falls due on the way, in time order.
    void advance(std::chrono::milliseconds by) { advanceTo(preciseNow() + by); }
};

} // namespace kalventor::test
