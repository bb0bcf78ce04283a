// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/tiles/tiledeal.h"

#include <optional>
#include <utility>
#include <vector>

namespace kalventor::training::tiles {

/// The tiles still on the board and which of them may be taken: a tile is free when nothing
/// lies on it and one of its two neighbours in its row is gone.
class TileBoard {
public:
    /// At most this many free tiles are listed.
    static constexpr int maxFreeTiles = 100;

    TileBoard() = default;
    /// Every tile that has a face is on the board.
    explicit TileBoard(const TileFaces& faces);

    [[nodiscard]] bool present(int tile) const;
    /// The tile's character, '\0' when it is not on the board.
    [[nodiscard]] char face(int tile) const;
    [[nodiscard]] bool isFree(int tile) const;
    /// The free tiles in row order, at most maxFreeTiles.
    [[nodiscard]] std::vector<int> freeTiles() const;
    /// The first two free tiles, in row order, with the same character.
    [[nodiscard]] std::optional<std::pair<int, int>> hintPair() const;
    void remove(int tile);
    [[nodiscard]] int remaining() const;
    [[nodiscard]] bool empty() const { return remaining() == 0; }

private:
    TileFaces m_faces{};
};

} // namespace kalventor::training::tiles
