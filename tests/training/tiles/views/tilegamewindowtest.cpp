// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/views/tilegamewindow.h"

#include "base/randomgenerator.h"
#include "fakes/fakeclock.h"
#include "fakes/requirechild.h"
#include "training/tiles/tilegame.h"
#include "training/tiles/views/tileboardwidget.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace kalventor::training::tiles;
using kalventor::test::control;
using namespace std::chrono_literals;

// Drives a TileGameWindow over a TileGame built on a seeded RandomGenerator and a FakeClock, so
// every deal and every timed step repeats from run to run. init builds the game before the window,
// which is constructed from a reference to it, and cleanup destroys them in reverse order. Tests
// reach menu commands by object name through item, play with key events on the board widget or
// with direct game calls, and read results from game state, signal spies and named child widgets.
class TileGameWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        // Reseeding before each test gives the same deal every run; a test that needs another deal
        // reseeds before triggering MenuDeal.
        m_random.seed(42);
        m_game = std::make_unique<TileGame>(m_random, m_clock);
        m_window = std::make_unique<TileGameWindow>(*m_game);
        m_window->showGame();
    }
    void cleanup() {
        // The window goes first because it was constructed from a reference to the game.
        m_window.reset();
        m_game.reset();
    }

    void arrowsAndSpacePlayFromTheKeyboard() {
        item("MenuDeal")->trigger();
        TileBoardWidget& board = m_window->board();
        board.setFocus();
        QTest::keyClick(&board, Qt::Key_Right); // no cursor yet: the first free tile
        QCOMPARE(board.keyboardCursor(), 1);
        QTest::keyClick(&board, Qt::Key_Right); // along the top row to its other end
        QCOMPARE(board.keyboardCursor(), 12);
        QTest::keyClick(&board, Qt::Key_Down);
        // Only the vertical order is checked: Down must land on a tile drawn lower on screen than
        // tile 12, whatever its number.
        QVERIFY(layout::screenPlace(board.keyboardCursor()).y > layout::screenPlace(12).y);
        QSignalSpy played(m_game.get(), &TileGame::characterPlayed);
        // Space selects the tile under the keyboard cursor, which shows as the game's selection
        // and as exactly one characterPlayed signal.
        QTest::keyClick(&board, Qt::Key_Space);
        QCOMPARE(m_game->selected(), board.keyboardCursor());
        QCOMPARE(played.size(), 1);
        QCOMPARE(board.tileAt(board.tileRect(95).center()), 95); // above the tiles it covers
    }

    void theEndBoxShowsHowTheGameEnded() {
        m_random.seed(3); // a deal the suggested pairs do not clear
        item("MenuDeal")->trigger();
        m_window->board().setFocus();
        // Each pass clicks both tiles of the hinted pair and then advances the fake clock 500 ms
        // so timed game steps can run; the loop stops once hint() yields an empty value.
        while (const auto pair = m_game->hint()) {
            m_game->ImageTile1Click(pair->first);
            m_game->ImageTile1Click(pair->second);
            m_clock.advance(500ms);
        }
        // With no pair left, GroupBoxFin appears with its message, and focus sits on ButtonOK.
        auto* box = control<QWidget>(*m_window, QStringLiteral("GroupBoxFin"));
        QVERIFY(box->isVisible());
        QCOMPARE(control<QLabel>(*m_window, QStringLiteral("LabelFin"))->text(),
                 QStringLiteral("No more tiles to clear!"));
        auto* ok = control<QPushButton>(*m_window, QStringLiteral("ButtonOK"));
        QCOMPARE(m_window->focusWidget(), ok);
        // Return on ButtonOK hides the box and gives focus back to the board, so keyboard play can
        // go on.
        QTest::keyClick(ok, Qt::Key_Return);
        QVERIFY(!box->isVisible());
        QCOMPARE(m_window->focusWidget(), &m_window->board());
        // Replaying the deal puts all tileCount tiles back on the board.
        item("MenuRejouerPartie")->trigger();
        QCOMPARE(m_game->board().remaining(), tileCount);
    }

    void hiddenCommandsShowTheDealAndMute() {
        item("MenuDeal")->trigger();
        auto* resolve = control<QLabel>(*m_window, QStringLiteral("LabelResolve"));
        QVERIFY(!resolve->isVisible());
        // Besides triggering the action, trigger checks that it belongs to the window's own
        // actions with the Ctrl+Alt+R shortcut.
        trigger("MenuShowResolve", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
        QVERIFY(resolve->isVisible());
        // The shown text must begin with the deal's first placement value followed by a space.
        QVERIFY(resolve->text().startsWith(
            QString::number(m_game->currentDeal().placement.front()) + u' '));

        QSignalSpy played(m_game.get(), &TileGame::characterPlayed);
        trigger("MenuMute", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_M));
        // After MenuMute, clicking a hinted tile emits no characterPlayed signal, unlike keyboard
        // play in the first test.
        m_game->ImageTile1Click(m_game->hint()->first);
        QCOMPARE(played.size(), 0);
    }

    void escapeStopsTheSolution() {
        item("MenuDeal")->trigger();
        // While MenuResoudrePartie plays the solution, MenuDeal is disabled; a second of fake time
        // passes so solving steps run before Escape.
        item("MenuResoudrePartie")->trigger();
        QVERIFY(!item("MenuDeal")->isEnabled());
        m_clock.advance(1000ms);
        // Escape on the board stops solving and re-enables MenuDeal.
        QTest::keyClick(&m_window->board(), Qt::Key_Escape);
        QVERIFY(!m_game->solving());
        QVERIFY(item("MenuDeal")->isEnabled());
    }

private:
    /// A hidden command: its key is the window's, though no menu shows it.
    void trigger(const char* name, const QKeySequence& key) {
        QAction* action = item(name);
        // QVERIFY and QCOMPARE return only from this helper: on failure the action is not
        // triggered, the test is marked failed, and the calling slot keeps running.
        QVERIFY(m_window->actions().contains(action));
        QCOMPARE(action->shortcut(), key);
        action->trigger();
    }
    QAction* item(const char* name) {
        // Actions are found by object name; the name is read as Latin-1.
        return kalventor::test::menuItem(*m_window, QString::fromLatin1(name));
    }

    // Members are destroyed in reverse order, so the window and game always go before the
    // generator and clock they use, even without cleanup.
    kalventor::test::FakeClock m_clock;
    kalventor::base::RandomGenerator m_random;
    std::unique_ptr<TileGame> m_game;
    std::unique_ptr<TileGameWindow> m_window;
};

QTEST_MAIN(TileGameWindowTest)
#include "tilegamewindowtest.moc"
