// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/characterset.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalventor::training {

/// The part of the pool a character set draws from: `count` entries from `start`.
struct PoolWindow {
    int start = 0;
    int count = 0;
    bool operator==(const PoolWindow&) const = default;
};

/// The fixed table of drawable character codes (8-bit, lower-case letters) that every
/// character set is a window on: letters, figures, stops, the user's local characters,
/// the chosen characters and a few extra characters only the chosen characters can name.
/// The regions never move; only the local and chosen regions are rewritten at run time.
class RandomPool {
public:
    static constexpr int size = 163;
    static constexpr int lettersStart = 0;
    static constexpr int letterCount = 26;
    static constexpr int figuresStart = 26;
    static constexpr int figureCount = 10;
    static constexpr int stopsStart = 36;
    static constexpr int stopCount = 9;
    static constexpr int localStart = 45;
    static constexpr int maxLocalCount = 26;
    static constexpr int chosenStart = 72;
    static constexpr int maxChosenCount = 70;
    static constexpr int extraStart = 142;
    static constexpr int extraEnd = 162; ///< inclusive

    RandomPool();

    /// The code at `index` (0..162); 0 for an empty entry or an index outside the table.
    [[nodiscard]] std::uint8_t entry(int index) const;

    [[nodiscard]] int localCharCount() const { return m_localCount; }
    /// Rewrites the local region with `codes` in creation order (at most 26 are kept); the
    /// local-character editor calls it after every creation, deletion and at start-up.
    void setLocalCharacters(std::string_view codes);
    [[nodiscard]] std::string localCharacters() const;

    [[nodiscard]] int chosenCount() const { return m_chosenCount; }
    /// Writes the chosen region from `text` (8-bit codes): "A".."Z" count as their lower-case
    /// letter, characters no set knows are dropped, repeats are kept (they weigh more). At
    /// most 70 are kept. Returns how many were kept.
    int applyChosenCharacters(std::string_view text);
    [[nodiscard]] std::string chosenCharacters() const;
    /// Whether the chosen characters may hold `code`: a letter, figure, stop, local
    /// character or one of the extra characters.
    [[nodiscard]] bool isChoosable(std::uint8_t code) const;

    [[nodiscard]] PoolWindow window(CharacterSet set) const;

private:
    std::array<std::uint8_t, size> m_entries{};
    int m_localCount = 0;
    int m_chosenCount = 0;
};

} // namespace kalventor::training
