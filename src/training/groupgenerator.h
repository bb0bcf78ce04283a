// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/groupoptions.h"
#include "training/randompool.h"

#include <cstdint>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::training {

/// Draws the characters of random code groups one at a time and keeps the place in the
/// current group: its length, the position of the next character, the leading V group
/// and the first two characters that the non-mixed and call-sign rules look back at.
/// Plain logic on the program's random generator; the series controller drives it.
class GroupGenerator {
public:
    /// The leading-V count that means no (more) V is due.
    static constexpr int noLeadingV = 10;
    /// Draws rejected in a row before the group's first character is repeated instead.
    static constexpr int maxAttempts = 1000;

    explicit GroupGenerator(base::RandomGenerator& random);

    /// Takes new options; a fixed length applies at once, a random one from the next group.
    void setOptions(const GroupOptions& options);
    [[nodiscard]] const GroupOptions& options() const { return m_options; }

    /// The first character of a series is next. A replay has no V group.
    void beginSeries(bool replaying);
    /// Moves to the next position of the group; call before taking its character.
    void advancePosition() { ++m_groupPosition; }
    [[nodiscard]] bool leadingVDue() const { return m_leadingVCount < m_groupLength; }
    /// The next "v" of the leading group.
    std::uint8_t takeLeadingV();
    /// Draws the character for the current position from `window` of `pool`, which must
    /// not be empty.
    std::uint8_t draw(const RandomPool& pool, PoolWindow window);

    /// The character just taken ends its group. A length shortened mid-group ends it too.
    [[nodiscard]] bool groupComplete() const { return m_groupPosition >= m_groupLength; }
    /// Starts the next group; with random length it gets a new length.
    void closeGroup();
    /// The group starts again from its first position (set change, cleared text).
    void restartGroup() { m_groupPosition = 0; }

    [[nodiscard]] int groupLength() const { return m_groupLength; }
    [[nodiscard]] int groupPosition() const { return m_groupPosition; }
    [[nodiscard]] int leadingVCount() const { return m_leadingVCount; }

private:
    [[nodiscard]] int drawRandomLength();
    [[nodiscard]] bool accepts(std::uint8_t candidate);
    [[nodiscard]] bool callsignAccepts(std::uint8_t candidate);

    base::RandomGenerator& m_random;
    GroupOptions m_options;
    int m_groupLength = GroupOptions::defaultLength;
    int m_groupPosition = 0;
    int m_leadingVCount = noLeadingV;
    std::uint8_t m_groupFirstChar = 0;
    std::uint8_t m_groupSecondChar = 0;
};

} // namespace kalventor::training
