// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tilegame.h"

#include "base/clock.h"
#include "base/randomgenerator.h"

namespace kalventor::training::tiles {

namespace {

// These timers fire once; the blink and the solution restart theirs for every step.
std::unique_ptr<base::Timer> oneShot(base::Clock& clock, std::function<void()> callback) {
    auto timer = clock.createTimer();
    timer->setSingleShot(true);
    timer->setCallback(std::move(callback));
    return timer;
}

} // namespace

TileGame::TileGame(base::RandomGenerator& random, base::Clock& clock, QObject* parent)
    : QObject(parent), m_random(random), m_removalTimer(oneShot(clock, [this] { takePairAway(); })),
      m_blinkTimer(oneShot(clock, [this] { blinkStep(); })),
      m_solveTimer(oneShot(clock, [this] { solveStep(); })) {}

TileGame::~TileGame() = default;

bool TileGame::showsSelected(int tile) const {
    if (!m_board.present(tile)) {
        return false;
    }
    if (suggesting()) {
        // During a suggestion even steps light the first tile and odd ones the second: step 3
        // lights the second.
        const int lit = m_blinkStep % 2 == 0 ? m_blinkPair.first : m_blinkPair.second;
        if (tile == lit) {
            return true;
        }
    }
    return m_selectedFace.at(static_cast<std::size_t>(tile));
}

bool TileGame::removing() const {
    return m_removalTimer->isActive();
}

bool TileGame::suggesting() const {
    return m_blinkTimer->isActive();
}

// Deal, restart and statistics ----------------------------------------------------------

void TileGame::MenuDealClick() {
    if (!newGameEnabled()) {
        return;
    }
    // A removal or blink still pending from the old board is dropped.
    stopTimers();
    m_ending = TileGameEnding::None;
    m_deal = deal(m_random, dealAttempts);
    m_board = TileBoard(m_deal.faces);
    m_selectedFace = {};
    m_selected = 0;
    // A failed deal disables restart, solve and suggestion.
    m_dealt = m_deal.complete();
    m_suggestionAllowed = m_dealt;
    m_hint.reset();
    if (m_dealt) {
        // With no free pair on the new board, the game ends at once as Stuck.
        lookForPairs();
    }
    // Every deal counts as played, complete or not.
    countGame();
    Q_EMIT changed();
}

void TileGame::MenuRejouerPartieClick() {
    if (!restartEnabled()) {
        return;
    }
    restartBoard();
    // A restart counts as another game played.
    countGame();
    Q_EMIT changed();
}

void TileGame::restartBoard() {
    stopTimers();
    m_ending = TileGameEnding::None;
    m_board = TileBoard(m_deal.faces);
    m_selectedFace = {};
    m_selected = 0;
    m_suggestionAllowed = true;
    // Unlike lookForPairs, this sets the hint without ending the game when none is found.
    m_hint = m_board.hintPair();
}

void TileGame::countGame() {
    // Games replayed by the automatic solution are not counted.
    if (m_solving) {
        return;
    }
    ++m_statistics.played;
    Q_EMIT statisticsChanged();
}

void TileGame::MenuRemettreazeroClick() {
    m_statistics = {};
    Q_EMIT statisticsChanged();
}

void TileGame::setStatistics(const TileStatistics& statistics) {
    m_statistics = statistics;
    Q_EMIT statisticsChanged();
}

void TileGame::hideEnding() {
    m_ending = TileGameEnding::None;
    Q_EMIT changed();
}

void TileGame::stopTimers() {
    m_removalTimer->stop();
    m_blinkTimer->stop();
}

// Clicks ----------------------------------------------------------------------------------

void TileGame::ImageTile1Click(int tile) {
    if (m_solving) {
        return; // the solution clicks by itself
    }
    processClick(tile);
}

void TileGame::processClick(int tile) {
    // Clicks on a tile that is not free, or while a matched pair waits, are ignored.
    if (removing() || !m_board.isFree(tile)) {
        return;
    }
    if (m_selected == 0) {
        select(tile);
    } else if (tile == m_selected) {
        m_selectedFace.at(static_cast<std::size_t>(tile)) = false;
        m_selected = 0;
    } else if (m_board.face(tile) != m_board.face(m_selected)) {
        // A different character moves the selection to the new tile.
        m_selectedFace.at(static_cast<std::size_t>(m_selected)) = false;
        select(tile);
    } else {
        m_selectedFace.at(static_cast<std::size_t>(tile)) = true;
        if (!m_solving && !m_muted) {
            Q_EMIT characterPlayed(m_board.face(tile));
        }
        // Both tiles show selected and wait removalDelay (500 ms) before takePairAway; m_selected
        // stays set until then.
        m_matched = {m_selected, tile};
        m_removalTimer->start(removalDelay);
    }
    Q_EMIT changed();
}

void TileGame::select(int tile) {
    m_selectedFace.at(static_cast<std::size_t>(tile)) = true;
    m_selected = tile;
    if (!m_solving && !m_muted) {
        Q_EMIT characterPlayed(m_board.face(tile));
    }
}

void TileGame::takePairAway() {
    for (const int tile : {m_matched.first, m_matched.second}) {
        m_board.remove(tile);
        m_selectedFace.at(static_cast<std::size_t>(tile)) = false;
    }
    m_selected = 0;
    // A win is counted only when the player cleared the board.
    if (m_board.empty()) {
        m_hint.reset();
        if (!m_solving) {
            ++m_statistics.won;
            Q_EMIT statisticsChanged();
        }
        m_suggestionAllowed = false;
        endGame(TileGameEnding::Won);
    } else {
        lookForPairs();
    }
    Q_EMIT changed();
    if (m_solving) {
        // During a solution the next step is scheduled here, because solveStep does not continue
        // while a removal waits.
        continueSolution();
    }
}

void TileGame::lookForPairs() {
    m_hint = m_board.hintPair();
    if (!m_hint) {
        endGame(TileGameEnding::Stuck);
    }
}

void TileGame::endGame(TileGameEnding ending) {
    m_ending = ending;
}

// Suggestion ------------------------------------------------------------------------------

void TileGame::MenuConseilClick() {
    if (!suggestionEnabled() || !m_hint) {
        return;
    }
    // A plain selection is dropped so it doesn't blink along with the suggestion; a matched pair
    // that waits keeps its faces.
    if (m_selected != 0 && !removing()) {
        m_selectedFace.at(static_cast<std::size_t>(m_selected)) = false;
        m_selected = 0;
    }
    m_blinkPair = *m_hint;
    m_blinkStep = 0;
    m_blinkTimer->start(blinkPeriod);
    Q_EMIT changed();
}

void TileGame::blinkStep() {
    // the two tiles light up in turn, each for one period, blinkCount times
    if (++m_blinkStep < 2 * blinkCount) {
        // With blinkCount 5 the timer fires 10 times (steps 1..10), so the suggestion lasts 5 s
        // and suggesting() turns false after the last firing.
        m_blinkTimer->start(blinkPeriod);
    }
    Q_EMIT changed();
}

// Automatic solution ------------------------------------------------------------------------

void TileGame::MenuResoudrePartieClick() {
    if (m_solving) {
        // The same command stops a running solution.
        stopSolution();
        return;
    }
    if (!solveEnabled()) {
        return;
    }
    m_solving = true;
    // The solution starts again from the dealt board, discarding the player's progress and any
    // pending removal or blink.
    restartBoard();
    // A complete deal of 72 pairs gives 144 clicks.
    m_solveNext = static_cast<int>(m_deal.placement.size());
    m_solveTimer->start(solveStepDelay);
    Q_EMIT changed();
}

void TileGame::solveStep() {
    // the tiles are taken in the reverse order of the deal: each pair is free at its turn
    --m_solveNext;
    processClick(m_deal.placement.at(static_cast<std::size_t>(m_solveNext)));
    // A selecting click continues at once; a matching one leaves it to takePairAway.
    if (!removing()) {
        continueSolution();
    }
}

void TileGame::continueSolution() {
    if (m_solveNext > 0) {
        m_solveTimer->start(solveStepDelay);
    } else {
        finishSolution();
    }
}

void TileGame::stopSolution() {
    if (m_solving) {
        m_solveTimer->stop();
        // A stopped solution leaves the board as it stands.
        finishSolution();
    }
}

void TileGame::finishSolution() {
    m_solving = false;
    // a cleared board has nothing to suggest, however it was cleared
    m_suggestionAllowed = !m_board.empty();
    Q_EMIT changed();
}

} // namespace kalventor::training::tiles
