// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/randompool.h"

#include <cstdint>
#include <vector>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::training {

/// The characters the quiz draws from: a copy of the active set taken at the start of a
/// series. In equal-occurrence mode each draw takes its character out, and an empty bag is
/// filled again, so every character of the set is asked once before any repeats.
class QuizBag {
public:
    void fill(const RandomPool& pool, PoolWindow window);
    /// Any entry of the set, uniformly; 0 when the bag was filled from an empty set.
    [[nodiscard]] std::uint8_t draw(base::RandomGenerator& random) const;
    /// An entry not yet taken since the bag was last filled.
    std::uint8_t drawEqualized(base::RandomGenerator& random);
    /// Entries left for equalized drawing.
    [[nodiscard]] int remaining() const { return m_remaining; }

private:
    [[nodiscard]] int leadingEntries() const;

    const RandomPool* m_pool = nullptr;
    PoolWindow m_window;
    std::vector<std::uint8_t> m_entries; ///< the set, then, as taken, zeros at the end
    int m_remaining = 0;
};

} // namespace kalventor::training
