// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>

namespace kalventor::base {

/// The program's one pseudo-random generator: a 32-bit linear congruential state,
/// seeded once at start-up; a uniform integer in 0..n-1 is the state times n, upper 32 bits.
/// Tests seed it to get a known series.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : m_state(seed) {}

    /// Seeds from the monotonic high-resolution counter, as the program does at start-up.
    void seedFromClock();
    void seed(std::uint32_t value) { m_state = value; }
    [[nodiscard]] std::uint32_t state() const { return m_state; }

    /// Uniform integer in 0..n-1; 0 when n is 0 or negative.
    int uniform(int n);

private:
    std::uint32_t m_state;
};

} // namespace kalventor::base
