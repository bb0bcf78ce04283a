// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <cstdint>

namespace kalventor::monitor {

/// The envelope of one input channel: the largest of the last 30 rectified samples
/// |s - 128|, about 2.7 ms at 11025 Hz. Kept as a queue of falling values, so each sample
/// costs a few comparisons however the signal moves.
class PeakWindow {
public:
    static constexpr int length = 30;

    /// Takes the next sample (0..255) and returns the peak of the window.
    int push(std::uint8_t sample);
    [[nodiscard]] int peak() const { return m_count == 0 ? 0 : m_values[m_head]; }
    void clear();

private:
    static constexpr unsigned capacity = 32; // a power of two above the window's length
    static constexpr unsigned mask = capacity - 1;

    // values still able to become the peak, falling from head to tail, with their positions
    std::array<int, capacity> m_values{};
    std::array<std::uint64_t, capacity> m_positions{};
    unsigned m_head = 0;
    unsigned m_count = 0;
    std::uint64_t m_position = length; // so that no position is ever below the window's start
};

} // namespace kalventor::monitor
