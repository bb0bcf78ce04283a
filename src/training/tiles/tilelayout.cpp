// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tilelayout.h"

#include <array>

namespace kalventor::training::tiles::layout {

namespace {

struct RowShape {
    int first;     ///< first position
    int last;      ///< last position
    int firstTile; ///< number of the tile at the first position
};

// Tile numbers run on without gaps: each firstTile is the previous row's firstTile plus that row's
// count, e.g. row 2 holds positions 3..10, 8 tiles numbered 13..20, so row 3 starts at 21. placeOf
// relies on firstTile rising row by row.
constexpr std::array<RowShape, rowCount> rows{{
    {1, 12, 1},  {3, 10, 13}, {1, 12, 21}, {1, 12, 33}, {1, 12, 45}, {1, 12, 57}, {3, 10, 69},
    {1, 12, 77}, {4, 9, 89},  {4, 9, 95},  {4, 9, 101}, {4, 9, 107}, {4, 9, 113}, {4, 9, 119},
    {5, 8, 125}, {5, 8, 129}, {5, 8, 133}, {5, 8, 137}, {6, 7, 141}, {6, 7, 143},
}};

/// The first row of each layer and where the layer's first row and position are drawn.
struct LayerScreen {
    int firstRow;
    int firstPosition;
    int x;
    int y;
};

// Each layer's origin lies 9 left of and 9 above the tile it covers. Row 9 covers row 2, which
// layer 1 draws at x 10 + 81 * 3 = 253 and y 8 + 61 = 69; layer 2 starts at 244, 60.
constexpr std::array<LayerScreen, 4> layers{{
    {1, 1, 10, 8},
    {9, 4, 244, 60},
    {15, 5, 316, 112},
    {19, 6, 388, 164},
}};

constexpr int rowStep = 61;
constexpr int positionStep = 81;

// A row outside 1..rowCount makes at() throw std::out_of_range; of the callers, only tileAt checks
// the row first.
const RowShape& shapeOf(int row) {
    return rows.at(static_cast<std::size_t>(row - 1));
}

} // namespace

int tileAt(int row, int position) {
    if (row < 1 || row > rowCount) {
        return 0;
    }
    const RowShape& shape = shapeOf(row);
    if (position < shape.first || position > shape.last) {
        return 0;
    }
    // Example: tileAt(2, 3) is 13 + 3 - 3 = 13, while tileAt(2, 11) is 0 because row 2 ends at
    // position 10.
    return shape.firstTile + position - shape.first;
}

// Scanning from the top row down, the first row whose firstTile is not above `tile` holds it. Tile
// 50 stops at row 5 (first tile 45), position 1 + 50 - 45 = 6; a tile below 1 matches no row and
// gives {0, 0}.
TilePlace placeOf(int tile) {
    for (int row = rowCount; row >= 1; --row) {
        const RowShape& shape = shapeOf(row);
        if (tile >= shape.firstTile) {
            return {row, shape.first + tile - shape.firstTile};
        }
    }
    return {};
}

int layerOf(int row) {
    if (row >= 19) {
        return 4;
    }
    if (row >= 15) {
        return 3;
    }
    return row >= 9 ? 2 : 1;
}

int coveredRow(int row) {
    switch (layerOf(row)) {
    case 2:
        return row - 7; // rows 9-14 lie on rows 2-7
    case 3:
        return row - 5; // rows 15-18 on rows 10-13
    case 4:
        return row - 3; // rows 19-20 on rows 16-17
    default:
        return 0;
    }
}

// Rows 9..20 are searched in order. Row 5 gives 12 (12 - 7), row 10 gives 15, and rows 1, 8 and 19
// give 0.
int coveringRow(int row) {
    for (int upper = 9; upper <= rowCount; ++upper) {
        if (coveredRow(upper) == row) {
            return upper;
        }
    }
    return 0;
}

// Example: tile 50 is at row 5, position 6; row 12 covers row 5, and tileAt(12, 6) = 107 + 6 - 4 =
// 109. Tile 45 at position 1 gets 0, because row 12 starts at position 4.
int tileAbove(int tile) {
    const TilePlace place = placeOf(tile);
    return tileAt(coveringRow(place.row), place.position);
}

int tileBelow(int tile) {
    const TilePlace place = placeOf(tile);
    return tileAt(coveredRow(place.row), place.position);
}

int firstPosition(int row) {
    return shapeOf(row).first;
}

int lastPosition(int row) {
    return shapeOf(row).last;
}

// Example: tile 109 is at row 12, position 6, in layer 2, so it goes to 244 + 81 * 2 = 406 and 60
// + 61 * 3 = 243.
ScreenPlace screenPlace(int tile) {
    const TilePlace place = placeOf(tile);
    const LayerScreen& layer = layers.at(static_cast<std::size_t>(layerOf(place.row) - 1));
    return {layer.x + positionStep * (place.position - layer.firstPosition),
            layer.y + rowStep * (place.row - layer.firstRow)};
}

} // namespace kalventor::training::tiles::layout
