// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/quiz/quizbag.h"

#include "base/randomgenerator.h"

#include <algorithm>

namespace kalventor::training {

// The window's pool entries are copied, so the bag is not tied to later pool changes; the pool and
// window are kept for refilling, and a negative count gives an empty bag.
void QuizBag::fill(const RandomPool& pool, PoolWindow window) {
    m_pool = &pool;
    m_window = window;
    m_entries.assign(static_cast<std::size_t>(std::max(window.count, 0)), 0);
    for (int i = 0; i < window.count; ++i) {
        m_entries[static_cast<std::size_t>(i)] = pool.entry(window.start + i);
    }
    m_remaining = window.count;
}

std::uint8_t QuizBag::draw(base::RandomGenerator& random) const {
    // The index is drawn over the window's count; one past the copied entries yields 0.
    const int i = random.uniform(m_window.count);
    return i < static_cast<int>(m_entries.size()) ? m_entries[static_cast<std::size_t>(i)] : 0;
}

// Counts the nonzero entries before the first zero, which after compaction are the ones not yet
// taken.
int QuizBag::leadingEntries() const {
    int n = 0;
    while (n < static_cast<int>(m_entries.size()) && m_entries[static_cast<std::size_t>(n)] != 0) {
        ++n;
    }
    return n;
}

std::uint8_t QuizBag::drawEqualized(base::RandomGenerator& random) {
    if (m_remaining <= 0 || m_entries.empty()) {
        return 0;
    }
    // Taking B from A B C D with 4 remaining leaves A C D 0 and 3 remaining: later nonzero entries
    // move left and the freed tail is zeroed.
    const auto i = static_cast<std::size_t>(random.uniform(m_remaining));
    const std::uint8_t taken = m_entries[i];
    --m_remaining;
    if (m_remaining > 0) {
        // the later entries close the gap
        std::size_t to = i;
        for (std::size_t from = i + 1; from < m_entries.size(); ++from) {
            if (m_entries[from] != 0) {
                m_entries[to++] = m_entries[from];
            }
        }
        for (; to < m_entries.size(); ++to) {
            m_entries[to] = 0;
        }
        // When the set itself held a zero entry, compaction drops it and the packed count no
        // longer matches m_remaining, so the bag is filled again.
        if (leadingEntries() != m_remaining) {
            fill(*m_pool, m_window);
        }
    } else {
        // The last entry was taken: refilling starts a new round for the next draw.
        fill(*m_pool, m_window);
    }
    return taken;
}

} // namespace kalventor::training
