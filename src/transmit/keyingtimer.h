// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace kalventor::transmit {

/// `MMTimerCW`: the one-shot timer that steps the CW key through a character. Its handler
/// runs on the timer's own thread in the program (on the test's thread with a fake) and is
/// told which start expired, so a stale expiry can be told from the present one.
class KeyingTimer {
public:
    using Handler = std::function<void(std::uint64_t start)>;

    virtual ~KeyingTimer() = default;
    /// Expires once, `delay` from now. Returns the start's number.
    virtual std::uint64_t start(std::chrono::microseconds delay) = 0;
    /// Expires once, `delay` after the deadline of the run that last expired (not after
    /// now), so that a chain of steps keeps to absolute time. Returns the start's number.
    virtual std::uint64_t chain(std::chrono::microseconds delay) = 0;
    virtual void stop() = 0;
    virtual void setHandler(Handler handler) = 0;
};

} // namespace kalventor::transmit
