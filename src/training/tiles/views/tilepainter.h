// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QPointF>

class QPainter;

namespace kalventor::training::tiles {

/// How one tile is drawn besides its character.
struct TileLook {
    bool selected = false;
    bool keyboardCursor = false;
};

/// Draws the game's pictures: a tile as an ivory block showing its character and the
/// character's dots and dashes, golden while selected; and the smiling or sad face of the end
/// box. Everything is drawn at the board's 100 % size; the painter's transform scales it.
namespace tilepainter {

/// The outline of a tile whose top left corner is `origin`: its face and its thickness.
[[nodiscard]] QPainterPath outline(QPointF origin);
void paintTile(QPainter& painter, QPointF origin, char character, TileLook look);
/// The end box's picture: a happy face for a won game, a sad one otherwise.
[[nodiscard]] QPixmap endFace(bool happy, int size);

} // namespace tilepainter

} // namespace kalventor::training::tiles
