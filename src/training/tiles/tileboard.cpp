// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tileboard.h"

#include <algorithm>

namespace kalventor::training::tiles {

TileBoard::TileBoard(const TileFaces& faces) : m_faces(faces) {
    // Entry 0 is not a tile and stays '\0', so it is never counted as present.
    m_faces.at(0) = '\0';
}

bool TileBoard::present(int tile) const {
    return face(tile) != '\0';
}

char TileBoard::face(int tile) const {
    // Any number outside 1..tileCount reads as absent, so isFree can ask about a missing tile
    // above or a neighbour past the row's end without checking first.
    if (tile < 1 || tile > tileCount) {
        return '\0';
    }
    return m_faces.at(static_cast<std::size_t>(tile));
}

bool TileBoard::isFree(int tile) const {
    if (!present(tile) || present(layout::tileAbove(tile))) {
        return false;
    }
    const TilePlace place = layout::placeOf(tile);
    // At least one side must be open: a tile with both row neighbours present is not free.
    return !present(layout::tileAt(place.row, place.position - 1)) ||
           !present(layout::tileAt(place.row, place.position + 1));
}

std::vector<int> TileBoard::freeTiles() const {
    std::vector<int> tiles;
    // tile numbers run row by row, position by position: their order is the row order
    for (int tile = 1; tile <= tileCount && std::ssize(tiles) < maxFreeTiles; ++tile) {
        if (isFree(tile)) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

std::optional<std::pair<int, int>> TileBoard::hintPair() const {
    const std::vector<int> tiles = freeTiles();
    for (auto first = tiles.begin(); first != tiles.end(); ++first) {
        // Each free tile is compared with the free tiles after it, so the pair returned has the
        // earliest possible first tile.
        const auto second =
            std::find_if(first + 1, tiles.end(), [&](int t) { return face(t) == face(*first); });
        if (second != tiles.end()) {
            return std::pair{*first, *second};
        }
    }
    return std::nullopt;
}

void TileBoard::remove(int tile) {
    // Removing a tile that is already gone, or a number off the board, does nothing.
    if (present(tile)) {
        m_faces.at(static_cast<std::size_t>(tile)) = '\0';
    }
}

int TileBoard::remaining() const {
    return static_cast<int>(
        std::count_if(m_faces.begin() + 1, m_faces.end(), [](char c) { return c != '\0'; }));
}

} // namespace kalventor::training::tiles
