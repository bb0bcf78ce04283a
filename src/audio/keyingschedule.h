// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <cstdint>

namespace kalventor::audio {

/// Millisecond timings the transmit keyer walks for the character being played: dash, dot,
/// gap and keyer gap, then a key-down and key-up (negative) entry per element, ended by 0.
struct KeyingSchedule {
    static constexpr int size = 34;
    static constexpr int maxElements = 15;
    static constexpr int dashEntry = 0;
    static constexpr int dotEntry = 1;
    static constexpr int gapEntry = 2;
    static constexpr int keyerGapEntry = 3;

    std::array<std::int32_t, size> entries{};

    /// Index of element k's key-down entry (k counted from 1).
    static constexpr int keyDownEntry(int k) { return 2 + 2 * k; }
};

} // namespace kalventor::audio
