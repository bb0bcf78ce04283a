// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QColor>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TileGameWindow;
}

namespace kalventor::training::tiles {

class TileBoardWidget;
class TileGame;

/// The tile game's own window: its menu, the board and the end box. It shows the game's
/// state and hands the player's commands to the game; it holds no rules.
class TileGameWindow : public QMainWindow {
    Q_OBJECT
public:
    /// Asks the user for a colour, starting from the current one; nullopt when cancelled.
    using ColourChooser = std::function<std::optional<QColor>(QColor current, QWidget* parent)>;

    /// `parent` is the main window; the game window stays a window of its own.
    explicit TileGameWindow(TileGame& game, QWidget* parent = nullptr);
    ~TileGameWindow() override;

    /// Shows the window in the language installed, its board taking the keyboard.
    void showGame();
    /// The window's background, a colour value whose low byte is red and third byte blue.
    void setBackground(int colourValue);
    [[nodiscard]] int background() const { return m_colourValue; }
    void setColourChooser(ColourChooser chooser) { m_chooseColour = std::move(chooser); }
    [[nodiscard]] TileBoardWidget& board();
    [[nodiscard]] const TileGame& game() const { return m_game; }

    [[nodiscard]] static QColor colourOf(int colourValue);
    [[nodiscard]] static int valueOf(QColor colour);

Q_SIGNALS:
    void helpRequested();
    void backgroundChosen(int colourValue);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void connectMenu();
    void refresh();
    /// The texts set at run time, after a language change.
    void retranslate();
    void showStatistics();
    void showEnding();
    void chooseBackground();
    void placeOverlays();

    TileGame& m_game;
    std::unique_ptr<Ui::TileGameWindow> m_ui;
    ColourChooser m_chooseColour;
    int m_colourValue = 0;
};

} // namespace kalventor::training::tiles
