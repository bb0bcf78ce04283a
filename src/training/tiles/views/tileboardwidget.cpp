// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/views/tileboardwidget.h"

#include "training/tiles/tilegame.h"
#include "training/tiles/views/tilepainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace kalventor::training::tiles {

namespace {

// Board coordinates are the unscaled boardWidth x boardHeight space that boardTransform maps onto
// the widget.
QPointF originOf(int tile) {
    const ScreenPlace place = layout::screenPlace(tile);
    return {static_cast<double>(place.x), static_cast<double>(place.y)};
}

// The centre of the 81 x 61 face, not of the whole picture with its sides; moveCursor measures
// between these points.
QPointF centreOf(int tile) {
    return originOf(tile) + QPointF(layout::faceWidth / 2.0, layout::faceHeight / 2.0);
}

} // namespace

// Strong focus lets both Tab and a click bring the arrow and letter keys here. Mouse tracking
// sends mouseMoveEvent with no button held, so the pointer shape follows hovering.
TileBoardWidget::TileBoardWidget(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void TileBoardWidget::setGame(const TileGame* game) {
    m_game = game;
    update();
}

void TileBoardWidget::setBackground(QColor colour) {
    m_background = colour;
    update();
}

QSize TileBoardWidget::sizeHint() const {
    return {layout::boardWidth, layout::boardHeight};
}

// The smaller ratio makes the whole board fit, and the translation splits the spare room evenly. A
// 2032 x 700 widget gives scale 700 / 508, a 1400 x 700 board and margins of 316 left and right.
QTransform TileBoardWidget::boardTransform() const {
    const double scale = std::min(width() / static_cast<double>(layout::boardWidth),
                                  height() / static_cast<double>(layout::boardHeight));
    QTransform transform;
    transform.translate((width() - layout::boardWidth * scale) / 2,
                        (height() - layout::boardHeight * scale) / 2);
    transform.scale(scale, scale);
    return transform;
}

int TileBoardWidget::tileAt(QPointF point) const {
    if (m_game == nullptr) {
        return 0;
    }
    // The outlines are defined in board coordinates, so the widget point is taken back through the
    // inverse transform.
    const QPointF onBoard = boardTransform().inverted().map(point);
    // the last tile drawn is the one on top
    for (int tile = tileCount; tile >= 1; --tile) {
        // The outline includes the side strips, so a click on a tile's visible thickness picks
        // that tile too.
        if (m_game->board().present(tile) &&
            tilepainter::outline(originOf(tile)).contains(onBoard)) {
            return tile;
        }
    }
    return 0;
}

// Only the face, without the sides, mapped into widget coordinates.
QRectF TileBoardWidget::tileRect(int tile) const {
    return boardTransform().mapRect(
        QRectF(originOf(tile), QSizeF(layout::faceWidth, layout::faceHeight)));
}

// No cursor is drawn without focus, or when m_cursor is 0 or a tile already taken off the board.
bool TileBoardWidget::cursorShown() const {
    return hasFocus() && m_game != nullptr && m_game->board().present(m_cursor);
}

void TileBoardWidget::paintEvent(QPaintEvent* event) {
    (void)event;
    QPainter painter(this);
    // The background is filled before the null check, so a widget with no game still shows its
    // colour.
    painter.fillRect(rect(), m_background);
    if (m_game == nullptr) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(boardTransform());
    // tile numbers run layer by layer, row by row, left to right: the drawing order
    for (int tile = 1; tile <= tileCount; ++tile) {
        if (m_game->board().present(tile)) {
            tilepainter::paintTile(
                painter, originOf(tile), m_game->board().face(tile),
                {m_game->showsSelected(tile), tile == m_cursor && cursorShown()});
        }
    }
}

void TileBoardWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // A miss gives 0, so a click beside the tiles only takes the focus. The cursor is placed
    // before the signal is sent.
    if (const int tile = tileAt(event->position())) {
        placeCursor(tile);
        Q_EMIT tileClicked(tile);
    }
}

void TileBoardWidget::mouseMoveEvent(QMouseEvent* event) {
    const int tile = tileAt(event->position());
    // The game is only read when a tile was hit, and tileAt gives 0 while there is no game.
    const bool free = tile != 0 && m_game->board().isFree(tile);
    setCursor(free ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void TileBoardWidget::leaveEvent(QEvent* event) {
    unsetCursor();
    QWidget::leaveEvent(event);
}

void TileBoardWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(-1, 0);
        return;
    case Qt::Key_Right:
        moveCursor(1, 0);
        return;
    case Qt::Key_Up:
        moveCursor(0, -1);
        return;
    case Qt::Key_Down:
        moveCursor(0, 1);
        return;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_game != nullptr && m_game->board().present(m_cursor)) {
            Q_EMIT tileClicked(m_cursor);
        }
        return;
    case Qt::Key_Escape:
        Q_EMIT escapePressed();
        return;
    default:
        break;
    }
    // The text is lowercased before matching, so A with or without Shift looks for the same face.
    // Keys not handled here go to QWidget, which ignores them and lets the parent see them.
    const QString text = event->text().toLower();
    if (text.size() == 1 && text.front().isLetterOrNumber() && text.front().unicode() < 0x80) {
        jumpToCharacter(text.front().toLatin1());
        return;
    }
    QWidget::keyPressEvent(event);
}

void TileBoardWidget::placeCursor(int tile) {
    m_cursor = tile;
    update();
}

void TileBoardWidget::moveCursor(int dx, int dy) {
    if (m_game == nullptr) {
        return;
    }
    const std::vector<int> free = m_game->board().freeTiles();
    if (free.empty()) {
        return;
    }
    // A cursor that is not on a present tile first jumps to the first free tile, without moving.
    if (!m_game->board().present(m_cursor)) {
        placeCursor(free.front());
        return;
    }
    // the nearest free tile ahead in the same row or column of the screen; when there is
    // none, the nearest one ahead anywhere, sideways distance counting double
    const QPointF from = centreOf(m_cursor);
    // For a sideways move, a tile whose centre is less than half a face height above or below
    // counts as being in the same row; for an up or down move, half a face width counts as the
    // same column.
    const double lane = (dx != 0 ? layout::faceHeight : layout::faceWidth) / 2.0;
    int best = 0;
    double bestDistance = 0;
    for (const int tile : free) {
        const QPointF step = centreOf(tile) - from;
        const double ahead = step.x() * dx + step.y() * dy;
        // Tiles level with the cursor or behind it never qualify, so with none ahead the cursor
        // stays put.
        if (ahead <= 0) {
            continue;
        }
        const double sideways = std::abs(dx != 0 ? step.y() : step.x());
        // The 1e6 penalty puts every tile outside the lane behind every tile inside it. Moving
        // right, a tile 162 ahead and 0 aside scores 162, while one 81 ahead and 61 aside scores
        // 81 + 122 + 1e6.
        const double distance = ahead + 2 * sideways + (sideways < lane ? 0 : 1e6);
        // best == 0 works as "nothing yet", since tile numbers start at 1.
        if (best == 0 || distance < bestDistance) {
            best = tile;
            bestDistance = distance;
        }
    }
    if (best != 0) {
        placeCursor(best);
    }
}

void TileBoardWidget::jumpToCharacter(char character) {
    if (m_game == nullptr) {
        return;
    }
    const std::vector<int> free = m_game->board().freeTiles();
    std::vector<int> showing;
    std::copy_if(free.begin(), free.end(), std::back_inserter(showing),
                 [&](int tile) { return m_game->board().face(tile) == character; });
    if (showing.empty()) {
        return;
    }
    // the next one after the cursor, round the board
    const auto next = std::upper_bound(showing.begin(), showing.end(), m_cursor);
    // With free tiles 5, 40 and 90 showing the key, a cursor on 40 moves to 90, on 90 it wraps to
    // 5, and at 0 it goes to 5.
    placeCursor(next == showing.end() ? showing.front() : *next);
}

} // namespace kalventor::training::tiles
