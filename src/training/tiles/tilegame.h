// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "training/tiles/tileboard.h"
#include "training/tiles/tiledeal.h"
#include "training/tiles/tilestatistics.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace kalventor::base {
class Clock;
class RandomGenerator;
class Timer;
} // namespace kalventor::base

namespace kalventor::training::tiles {

/// How a game ended, as the end box shows it.
enum class TileGameEnding { None, Won, Stuck };

/// The Morse tile game: deals a board, takes the player's clicks on tiles (selecting one
/// plays its character, a second of the same character takes both away), shows a suggestion,
/// restarts the same deal, solves it by itself and counts games played and won. Its waits run
/// on the program's clock.
class TileGame : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds removalDelay{500};
    static constexpr std::chrono::milliseconds blinkPeriod{500};
    static constexpr std::chrono::milliseconds solveStepDelay{400};
    static constexpr int blinkCount = 5;
    static constexpr int dealAttempts = 100;

    TileGame(base::RandomGenerator& random, base::Clock& clock, QObject* parent = nullptr);
    ~TileGame() override;

    // the window's commands
    void MenuDealClick();
    void MenuRejouerPartieClick();
    void MenuResoudrePartieClick();
    void MenuConseilClick();
    void MenuRemettreazeroClick();
    /// A click on a tile; ignored during an automatic solution and while the last pair
    /// waits to be taken away.
    void ImageTile1Click(int tile);
    /// Esc or closing the window ends an automatic solution.
    void stopSolution();
    /// The end box's OK.
    void hideEnding();
    void setMuted(bool muted) { m_muted = muted; }
    [[nodiscard]] bool muted() const { return m_muted; }

    void setStatistics(const TileStatistics& statistics);
    [[nodiscard]] const TileStatistics& statistics() const { return m_statistics; }

    [[nodiscard]] const TileBoard& board() const { return m_board; }
    [[nodiscard]] const TileDeal& currentDeal() const { return m_deal; }
    /// The tile shows its selected face (selected, about to go, or blinking as a suggestion).
    [[nodiscard]] bool showsSelected(int tile) const;
    [[nodiscard]] int selected() const { return m_selected; }
    [[nodiscard]] std::optional<std::pair<int, int>> hint() const { return m_hint; }
    [[nodiscard]] TileGameEnding ending() const { return m_ending; }
    [[nodiscard]] bool solving() const { return m_solving; }
    /// A pair has been matched and waits to be taken away.
    [[nodiscard]] bool removing() const;
    [[nodiscard]] bool suggesting() const;

    [[nodiscard]] bool newGameEnabled() const { return !m_solving; }
    [[nodiscard]] bool restartEnabled() const { return m_dealt && !m_solving; }
    [[nodiscard]] bool solveEnabled() const { return m_dealt; }
    [[nodiscard]] bool suggestionEnabled() const {
        return m_dealt && !m_solving && m_suggestionAllowed;
    }

Q_SIGNALS:
    /// The board, the faces, the end box or the commands changed.
    void changed();
    /// A selected tile's character is to be played.
    void characterPlayed(char character);
    void statisticsChanged();

private:
    void processClick(int tile);
    void select(int tile);
    void takePairAway();
    void lookForPairs();
    void endGame(TileGameEnding ending);
    void restartBoard();
    void countGame();
    void solveStep();
    void continueSolution();
    void finishSolution();
    void blinkStep();
    void stopTimers();

    base::RandomGenerator& m_random;
    std::unique_ptr<base::Timer> m_removalTimer;
    std::unique_ptr<base::Timer> m_blinkTimer;
    std::unique_ptr<base::Timer> m_solveTimer;
    TileDeal m_deal;
    TileBoard m_board;
    TileStatistics m_statistics;
    std::array<bool, tileCount + 1> m_selectedFace{};
    std::optional<std::pair<int, int>> m_hint;
    std::pair<int, int> m_matched{};
    std::pair<int, int> m_blinkPair{};
    int m_blinkStep = 0;
    int m_selected = 0;
    int m_solveNext = 0; ///< how many placements are still to be clicked
    TileGameEnding m_ending = TileGameEnding::None;
    bool m_dealt = false;
    bool m_solving = false;
    bool m_suggestionAllowed = false;
    bool m_muted = false;
};

} // namespace kalventor::training::tiles
