// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "base/randomgenerator.h"

#include <chrono>

namespace kalventor::base {

namespace {
constexpr std::uint32_t multiplier = 134775813U;
}

void RandomGenerator::seedFromClock() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    // Keeps only the low 32 bits of the tick count.
    m_state = static_cast<std::uint32_t>(ticks);
}

int RandomGenerator::uniform(int n) {
    // Steps modulo 2^32 even for n <= 0, so uniform(0) still advances the series.
    m_state = m_state * multiplier + 1U;
    if (n <= 0) {
        return 0;
    }
    const auto wide = static_cast<std::uint64_t>(m_state) * static_cast<std::uint64_t>(n);
    // Takes the upper half of state times n: state 0x80000000 with n 10 gives 5.
    return static_cast<int>(wide >> 32U);
}

} // namespace kalventor::base
