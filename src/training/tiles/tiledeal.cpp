// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tiledeal.h"

#include "base/randomgenerator.h"

#include <cstdlib>

namespace kalventor::training::tiles {

namespace {

constexpr int letterCount = 26;
constexpr int characterCount = 36;

/// The board while it is being dealt: which places already hold a tile.
class DealingBoard {
public:
    [[nodiscard]] bool has(int tile) const { return tile != 0 && m_taken.at(index(tile)); }
    void take(int tile) { m_taken.at(index(tile)) = true; }

    [[nodiscard]] int tilesInRow(int row) const {
        int count = 0;
        for (int k = layout::firstPosition(row); k <= layout::lastPosition(row); ++k) {
            count += has(layout::tileAt(row, k)) ? 1 : 0;
        }
        return count;
    }

    /// Rows are built outward from their first tile, and an upper tile only on a lower one.
    [[nodiscard]] bool placeable(int tile) const {
        if (has(tile)) {
            return false;
        }
        const int below = layout::tileBelow(tile);
        if (below != 0 && !has(below)) {
            return false;
        }
        const TilePlace place = layout::placeOf(tile);
        return tilesInRow(place.row) == 0 || has(layout::tileAt(place.row, place.position - 1)) ||
               has(layout::tileAt(place.row, place.position + 1));
    }

    /// The second tile of a pair must leave the first one free: never on or under it, and
    /// beside it only while the first one is alone in its row.
    [[nodiscard]] bool placeableBeside(int tile, int first) const {
        if (!placeable(tile)) {
            return false;
        }
        const TilePlace place = layout::placeOf(tile);
        const TilePlace firstPlace = layout::placeOf(first);
        if (place.position == firstPlace.position) {
            return false;
        }
        if (place.row == firstPlace.row && std::abs(place.position - firstPlace.position) == 1) {
            return tilesInRow(place.row) == 1;
        }
        return true;
    }

private:
    static std::size_t index(int tile) { return static_cast<std::size_t>(tile); }

    std::array<bool, tileCount + 1> m_taken{};
};

/// Draws a number 1..count not drawn yet: a uniform draw, moved up to the next unused
/// number when it was taken.
int drawUnused(base::RandomGenerator& random, std::array<bool, pairCount + 1>& used) {
    int k = random.uniform(pairCount) + 1;
    while (used.at(static_cast<std::size_t>(k))) {
        k = k % pairCount + 1;
    }
    used.at(static_cast<std::size_t>(k)) = true;
    return k;
}

/// The first place from a random start, scanning forward around the board, that `fits`.
template <typename Fits> int findPlace(base::RandomGenerator& random, Fits fits) {
    int tile = random.uniform(tileCount) + 1;
    for (int tried = 0; tried < tileCount; ++tried) {
        if (fits(tile)) {
            return tile;
        }
        tile = tile % tileCount + 1;
    }
    return 0;
}

} // namespace

char symbolCharacter(int symbol) {
    const int c = (symbol - 1) % characterCount;
    return c < letterCount ? static_cast<char>('a' + c) : static_cast<char>('0' + c - letterCount);
}

std::string TileDeal::placementText() const {
    std::string text;
    for (const int tile : placement) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(tile);
    }
    return text;
}

TileDeal dealOnce(base::RandomGenerator& random) {
    std::array<bool, pairCount + 1> used{};
    std::array<int, pairCount> order{};
    for (int& symbol : order) {
        symbol = drawUnused(random, used);
    }
    TileDeal result;
    DealingBoard board;
    for (const int symbol : order) {
        const char face = symbolCharacter(symbol);
        const int first = findPlace(random, [&](int t) { return board.placeable(t); });
        if (first == 0) {
            result.failure = "error tile";
            return result;
        }
        board.take(first);
        result.faces.at(static_cast<std::size_t>(first)) = face;
        result.placement.push_back(first);
        const int second =
            findPlace(random, [&](int t) { return board.placeableBeside(t, first); });
        if (second == 0) {
            result.failure = "error tile2";
            return result;
        }
        board.take(second);
        result.faces.at(static_cast<std::size_t>(second)) = face;
        result.placement.push_back(second);
    }
    return result;
}

TileDeal deal(base::RandomGenerator& random, int attempts) {
    TileDeal result;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        result = dealOnce(random);
        if (result.complete()) {
            break;
        }
    }
    return result;
}

} // namespace kalventor::training::tiles
