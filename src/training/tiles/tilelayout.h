// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::training::tiles {

constexpr int tileCount = 144;
constexpr int rowCount = 20;
constexpr int positionCount = 12;
constexpr int pairCount = tileCount / 2;

/// A place of the board: row 1..20 and position 1..12.
struct TilePlace {
    int row = 0;
    int position = 0;
    bool operator==(const TilePlace&) const = default;
};

/// Where a tile's picture goes in the window, at 100 %: its top left corner.
struct ScreenPlace {
    int x = 0;
    int y = 0;
};

/// The fixed shape of the board: 144 tiles in 20 rows of four layers (88, 36, 16 and 4
/// tiles). A tile of an upper layer lies on the tile with the same position in the row it
/// covers. Tiles are numbered 1..144 row by row.
namespace layout {

/// The tile at a place, 0 when the place has none (or is off the board).
[[nodiscard]] int tileAt(int row, int position);
[[nodiscard]] TilePlace placeOf(int tile);
/// 1 (bottom) to 4 (top).
[[nodiscard]] int layerOf(int row);
/// The row a row of an upper layer lies on; 0 for the bottom layer.
[[nodiscard]] int coveredRow(int row);
/// The row that lies on a row; 0 when none does.
[[nodiscard]] int coveringRow(int row);
/// The tile lying on `tile`'s place (whether still there or not); 0 when there is none.
[[nodiscard]] int tileAbove(int tile);
/// The tile `tile` lies on; 0 for the bottom layer.
[[nodiscard]] int tileBelow(int tile);
/// The first and last position of a row.
[[nodiscard]] int firstPosition(int row);
[[nodiscard]] int lastPosition(int row);
[[nodiscard]] ScreenPlace screenPlace(int tile);

/// A tile's picture is 90 x 70; neighbours are 81 and 61 apart so that each one shows the
/// thickness of the tile beside and above it.
constexpr int tileWidth = 90;
constexpr int tileHeight = 70;
constexpr int faceWidth = 81;
constexpr int faceHeight = 61;
constexpr int boardWidth = 1016;
constexpr int boardHeight = 508;

} // namespace layout

} // namespace kalventor::training::tiles
