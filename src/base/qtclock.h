// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"

#include <QElapsedTimer>

namespace kalventor::base {

/// The real clock: monotonic time and QTimer-based window timers.
class QtClock final : public Clock {
public:
    QtClock();
    [[nodiscard]] std::chrono::milliseconds now() const override;
    [[nodiscard]] QDateTime wallTime() const override;
    [[nodiscard]] std::unique_ptr<Timer> createTimer() override;

private:
    QElapsedTimer m_elapsed;
};

} // namespace kalventor::base
