// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/peakwindow.h"

#include <cstdlib>

namespace kalventor::monitor {

int PeakWindow::push(std::uint8_t sample) {
    const int value = std::abs(static_cast<int>(sample) - 128);
    // drops the values the new one hides for as long as it stays in the window
    while (m_count > 0 && m_values[(m_head + m_count - 1) & mask] <= value) {
        --m_count;
    }
    const unsigned tail = (m_head + m_count) & mask;
    m_values[tail] = value;
    m_positions[tail] = m_position;
    ++m_count;
    if (m_positions[m_head] + length <= m_position) {
        m_head = (m_head + 1) & mask;
        --m_count;
    }
    ++m_position;
    return m_values[m_head];
}

void PeakWindow::clear() {
    m_head = 0;
    m_count = 0;
    m_position = length;
}

} // namespace kalventor::monitor
