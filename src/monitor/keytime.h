// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <chrono>

namespace kalventor::monitor {

/// When a key event happened, on the monotonic clock (CLOCK_MONOTONIC, steady_clock). Key
/// sources stamp each event where it is first seen, so that its handling later on the
/// window thread does not change what is measured.
using KeyTime = std::chrono::microseconds;

/// The monotonic clock's present time as a KeyTime.
[[nodiscard]] inline KeyTime keyTimeNow() {
    return std::chrono::duration_cast<KeyTime>(std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace kalventor::monitor
