// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tilegame.h"

#include "base/randomgenerator.h"
#include "fakes/fakeclock.h"

#include <QSignalSpy>
#include <QTest>

using namespace kalventor::training::tiles;
using namespace std::chrono_literals;

/// A seed whose deal ends stuck when the player always takes the suggested pair.
constexpr std::uint32_t stuckSeed = 3;

class TileGameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before each test. It reseeds the generator with 42 and builds a new game over the
    // member clock, which itself is never replaced.
    void init() {
        m_random.seed(42);
        m_game = std::make_unique<TileGame>(m_random, m_clock);
    }
    // The game is destroyed after each test, before the next init builds another on the same
    // clock.
    void cleanup() { m_game.reset(); }

    // Before any deal, only a new game is offered, and a tile click selects nothing.
    void nothingIsOfferedBeforeTheFirstDeal() {
        QVERIFY(m_game->newGameEnabled());
        QVERIFY(!m_game->restartEnabled());
        QVERIFY(!m_game->solveEnabled());
        QVERIFY(!m_game->suggestionEnabled());
        m_game->ImageTile1Click(1);
        QCOMPARE(m_game->selected(), 0);
    }

    // A click on a free tile selects it and plays its character. Clicking it again deselects it
    // silently. A click on a free tile with another face moves the selection.
    void selectingPlaysDeselectsAndMovesTheSelection() {
        m_game->MenuDealClick();
        QSignalSpy played(m_game.get(), &TileGame::characterPlayed);
        const auto [a, b] = *m_game->hint();
        const int other = otherFreeTile(a);
        const TileBoard& board = m_game->board();

        m_game->ImageTile1Click(a);
        QCOMPARE(m_game->selected(), a);
        QVERIFY(m_game->showsSelected(a));
        m_game->ImageTile1Click(a); // the same tile again: deselected, silent
        QCOMPARE(m_game->selected(), 0);
        QVERIFY(!m_game->showsSelected(a));
        m_game->ImageTile1Click(a);
        m_game->ImageTile1Click(other);
        QCOMPARE(m_game->selected(), other);
        QVERIFY(!m_game->showsSelected(a));
        // The three plays come from the first click on a, the click after the deselect, and the
        // click on other.
        QCOMPARE(played.size(), 3);
        QCOMPARE(played.at(0).at(0).value<char>(), board.face(a));
        QCOMPARE(played.at(2).at(0).value<char>(), board.face(other));

        // Tile 2 lies between tiles 1 and 3 in row 1, so right after a deal it is not free, and
        // the click changes and plays nothing.
        m_game->ImageTile1Click(2); // under its neighbours: not free
        QCOMPARE(m_game->selected(), other);
        QCOMPARE(played.size(), 3);
        (void)b;
    }

    // Selecting both tiles of the hint keeps both shown for 500 ms. Then both go and the selection
    // clears, and clicks in the meantime are ignored.
    void aMatchedPairGoesAfterHalfASecond() {
        m_game->MenuDealClick();
        const auto [a, b] = *m_game->hint();
        const int other = otherFreeTile(a);
        m_game->ImageTile1Click(a);
        m_game->ImageTile1Click(b);
        QVERIFY(m_game->showsSelected(a) && m_game->showsSelected(b));
        m_game->ImageTile1Click(other); // ignored while the pair waits
        m_clock.advance(499ms);
        QVERIFY(m_game->board().present(a) && m_game->board().present(b));
        m_clock.advance(1ms);
        QVERIFY(!m_game->board().present(a) && !m_game->board().present(b));
        QCOMPARE(m_game->selected(), 0);
        QVERIFY(!m_game->showsSelected(other));
        QCOMPARE(m_game->board().remaining(), tileCount - 2);
    }

    // Clicking the placement from its end clears the board pair by pair, and the board counts a
    // game played and won. Two statisticsChanged signals arrive: the deal counts the game played,
    // and the win counts it won.
    void clearingTheBoardWinsAndCounts() {
        m_game->setStatistics({10, 4});
        QSignalSpy statistics(m_game.get(), &TileGame::statisticsChanged);
        m_game->MenuDealClick();
        const std::vector<int> placement = m_game->currentDeal().placement;
        // Advancing 500 ms after each click lets a matched pair leave before the next click.
        for (auto tile = placement.rbegin(); tile != placement.rend(); ++tile) {
            m_game->ImageTile1Click(*tile);
            m_clock.advance(500ms);
        }
        QVERIFY(m_game->board().empty());
        QCOMPARE(m_game->ending(), TileGameEnding::Won);
        QCOMPARE(m_game->statistics(), (TileStatistics{11, 5}));
        QCOMPARE(statistics.size(), 2);
        QVERIFY(!m_game->suggestionEnabled());
        QVERIFY(m_game->restartEnabled());

        // The restart replays the same deal and counts another game, so played rises to 12 while
        // won stays 5.
        m_game->MenuRejouerPartieClick(); // the same deal again, one more game played
        QCOMPARE(m_game->ending(), TileGameEnding::None);
        QCOMPARE(m_game->board().remaining(), tileCount);
        QCOMPARE(m_game->currentDeal().placement, placement);
        QCOMPARE(m_game->statistics(), (TileStatistics{12, 5}));
        QVERIFY(m_game->suggestionEnabled());
    }

    // Reseeding before the deal and always taking the hint leaves fewer than pairCount pairs
    // removed and no pair available. The game ends as Stuck, with the deal's played count and no
    // win.
    void noPairLeftLosesTheGame() {
        m_random.seed(stuckSeed);
        m_game->MenuDealClick();
        int pairs = 0;
        while (const auto pair = m_game->hint()) {
            m_game->ImageTile1Click(pair->first);
            m_game->ImageTile1Click(pair->second);
            m_clock.advance(500ms);
            ++pairs;
        }
        QVERIFY(pairs < pairCount);
        QCOMPARE(m_game->ending(), TileGameEnding::Stuck);
        QCOMPARE(m_game->statistics(), (TileStatistics{1, 0}));
        m_game->hideEnding();
        QCOMPARE(m_game->ending(), TileGameEnding::None);
    }

    // With one tile already selected, the solve starts the deal over and clicks the tiles itself.
    // No characters are played, no statistics change, and the player's menu and tile clicks are
    // ignored until it ends.
    void theSolutionClearsTheBoardWithoutSoundOrCount() {
        m_game->MenuDealClick();
        m_game->ImageTile1Click(m_game->hint()->first);
        m_clock.advance(500ms);
        QSignalSpy played(m_game.get(), &TileGame::characterPlayed);
        QSignalSpy statistics(m_game.get(), &TileGame::statisticsChanged);
        m_game->MenuResoudrePartieClick();
        QVERIFY(m_game->solving());
        QVERIFY(!m_game->newGameEnabled() && !m_game->restartEnabled());
        QVERIFY(!m_game->suggestionEnabled());
        QCOMPARE(m_game->selected(), 0);                // the game starts again
        m_game->MenuDealClick();                        // disabled meanwhile
        m_game->ImageTile1Click(m_game->hint()->first); // the player's clicks wait
        QCOMPARE(m_game->selected(), 0);

        m_clock.advance(400ms); // the last tile dealt is clicked first
        QCOMPARE(m_game->selected(), m_game->currentDeal().placement.back());
        // The limit of 1000 steps of 100 ms keeps the test from hanging if the solution never
        // finishes.
        for (int step = 0; step < 1000 && m_game->solving(); ++step) {
            m_clock.advance(100ms);
        }
        QVERIFY(!m_game->solving());
        QVERIFY(m_game->board().empty());
        QCOMPARE(m_game->ending(), TileGameEnding::Won);
        // The deal counted the game, and a win by solution adds nothing to won.
        QCOMPARE(m_game->statistics(), (TileStatistics{1, 0}));
        QCOMPARE(played.size(), 0);
        QCOMPARE(statistics.size(), 0);
        QVERIFY(m_game->newGameEnabled() && m_game->restartEnabled());
        QVERIFY(!m_game->suggestionEnabled()); // as after a game the player won
    }

    void aSecondSolveOrEscapeStopsTheSolution_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("menu again") << false;
        QTest::newRow("escape") << true;
    }
    // Stopping the solution in either way keeps the tiles already removed. A pair already matched
    // still leaves within the next second, and nothing goes after that.
    void aSecondSolveOrEscapeStopsTheSolution() {
        QFETCH(bool, byEscape);
        m_game->MenuDealClick();
        m_game->MenuResoudrePartieClick();
        m_clock.advance(2000ms);
        if (byEscape) {
            m_game->stopSolution();
        } else {
            m_game->MenuResoudrePartieClick();
        }
        QVERIFY(!m_game->solving());
        m_clock.advance(1000ms); // a pair already matched still goes
        const int left = m_game->board().remaining();
        QVERIFY(left > 0 && left < tileCount);
        m_clock.advance(5000ms);
        QCOMPARE(m_game->board().remaining(), left);
        QVERIFY(m_game->newGameEnabled() && m_game->suggestionEnabled());
    }

    // The hint is read after other is selected. A suggestion drops the selection, then shows a and
    // b in turn every 500 ms for blinkCount turns, and finally shows neither.
    void theSuggestionBlinksTheFirstFreePairInTurn() {
        m_game->MenuDealClick();
        const int other = otherFreeTile(m_game->hint()->first);
        m_game->ImageTile1Click(other);
        const auto [a, b] = *m_game->hint();
        m_game->MenuConseilClick();
        QCOMPARE(m_game->selected(), 0); // the selection is given up
        for (int turn = 0; turn < TileGame::blinkCount; ++turn) {
            QVERIFY(m_game->showsSelected(a) && !m_game->showsSelected(b));
            m_clock.advance(500ms);
            QVERIFY(!m_game->showsSelected(a) && m_game->showsSelected(b));
            m_clock.advance(500ms);
        }
        QVERIFY(!m_game->showsSelected(a) && !m_game->showsSelected(b));
        QVERIFY(!m_game->suggesting());
    }

    // Reset sets the statistics to zero and emits statisticsChanged once.
    void resetClearsTheStatistics() {
        m_game->setStatistics({5, 2});
        QSignalSpy statistics(m_game.get(), &TileGame::statisticsChanged);
        m_game->MenuRemettreazeroClick();
        QCOMPARE(m_game->statistics(), TileStatistics{});
        QCOMPARE(statistics.size(), 1);
    }

private:
    /// A free tile whose character differs from `tile`'s.
    int otherFreeTile(int tile) const {
        // Scans free tiles in ascending order and returns the first whose face differs, or 0 when
        // every free tile shows the same character.
        const TileBoard& board = m_game->board();
        for (const int free : board.freeTiles()) {
            if (board.face(free) != board.face(tile)) {
                return free;
            }
        }
        return 0;
    }

    // Declared before m_game, so the game is destroyed first and never outlives the clock it was
    // built with.
    kalventor::test::FakeClock m_clock;
    kalventor::base::RandomGenerator m_random;
    std::unique_ptr<TileGame> m_game;
};

QTEST_GUILESS_MAIN(TileGameTest)
#include "tilegametest.moc"
