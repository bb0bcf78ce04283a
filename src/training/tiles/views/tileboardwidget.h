// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QColor>
#include <QWidget>

namespace kalventor::training::tiles {

class TileGame;

/// The board of the tile game as the player sees and touches it: the tiles still on it,
/// upper layers above lower ones, scaled to the widget with their proportions kept. A mouse
/// click or Space on the keyboard cursor clicks a tile; the arrow keys move the cursor to the
/// nearest free tile that way, and a letter or figure key to the next free tile showing it.
class TileBoardWidget : public QWidget {
    Q_OBJECT
public:
    explicit TileBoardWidget(QWidget* parent = nullptr);

    void setGame(const TileGame* game);
    /// The colour around and under the tiles.
    void setBackground(QColor colour);
    [[nodiscard]] QColor background() const { return m_background; }
    /// The topmost tile under a point of the widget, 0 for none.
    [[nodiscard]] int tileAt(QPointF point) const;
    /// Where a tile's face is in the widget.
    [[nodiscard]] QRectF tileRect(int tile) const;
    [[nodiscard]] int keyboardCursor() const { return m_cursor; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void tileClicked(int tile);
    void escapePressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    [[nodiscard]] QTransform boardTransform() const;
    [[nodiscard]] bool cursorShown() const;
    void moveCursor(int dx, int dy);
    void jumpToCharacter(char character);
    void placeCursor(int tile);

    const TileGame* m_game = nullptr;
    QColor m_background = Qt::darkGreen;
    int m_cursor = 0;
};

} // namespace kalventor::training::tiles
