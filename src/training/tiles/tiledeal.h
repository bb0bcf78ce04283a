// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/tiles/tilelayout.h"

#include <array>
#include <string>
#include <vector>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::training::tiles {

/// The character on each tile, indexed by tile number 1..144 (entry 0 unused); '\0' where no
/// tile was dealt.
using TileFaces = std::array<char, tileCount + 1>;

/// One deal of the board: which character each tile shows and the order the tiles were put
/// down in, pair by pair. Taking the tiles away in the reverse order always clears the board,
/// because each tile was put where it would be free at that moment.
struct TileDeal {
    TileFaces faces{};
    /// Tile numbers in the order they were placed: pair 1's first tile, its second, pair 2...
    std::vector<int> placement;
    /// Empty for a complete deal; otherwise what stopped it ("error tile", "error tile2").
    std::string failure;

    [[nodiscard]] bool complete() const { return failure.empty(); }
    /// The placement as the tile numbers separated by spaces.
    [[nodiscard]] std::string placementText() const;
};

/// Deals the board once from the program's random generator; the deal may fail when the
/// last pairs find no place where both tiles could be free together.
[[nodiscard]] TileDeal dealOnce(base::RandomGenerator& random);

/// Deals until a deal is complete, at most `attempts` times; the last deal is returned either
/// way.
[[nodiscard]] TileDeal deal(base::RandomGenerator& random, int attempts = 100);

/// The character of pair symbol 1..72: two pairs of each of a..z and 0..9.
[[nodiscard]] char symbolCharacter(int symbol);

} // namespace kalventor::training::tiles
