// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/playbackengine.h"
#include "fakes/requirechild.h"
#include "fakes/testprogram.h"
#include "shell/helpdispatcher.h"
#include "shell/mainwindow.h"
#include "training/tiles/tilegame.h"
#include "training/tiles/views/tileboardwidget.h"
#include "training/tiles/views/tilegamewindow.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

using kalventor::training::tiles::TileBoardWidget;
using kalventor::training::tiles::TileGameWindow;
using namespace std::chrono_literals;

class TileGameWiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test builds its own TestProgram, and cleanup destroys it, so no window, settings file
    // or fake device carries over.
    void init() { m_program = std::make_unique<kalventor::test::TestProgram>(); }
    void cleanup() { m_program.reset(); }

    void opensFromTheMenuAndPlaysTilesByMouseAndKeyboard() {
        // Started without arguments the texts are English; the second test starts with /F and
        // checks French ones.
        m_program->start();
        TileGameWindow* window = openGame();
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Quadrillo, the Mahjong for the Morse code"));
        // After a deal the hint item is enabled, and hint() is dereferenced directly, so the dealt
        // board must offer a pair.
        item("MenuDeal")->trigger();
        QVERIFY(item("MenuConseil")->isEnabled());
        TileBoardWidget& board = window->board();
        const auto& tiles = window->game();
        const auto [first, second] = *tiles.hint();
        const char face = tiles.board().face(first);

        // A left click at the centre of the first tile's rectangle selects it.
        QTest::mouseClick(&board, Qt::LeftButton, {}, board.tileRect(first).center().toPoint());
        QCOMPARE(tiles.selected(), first);
        // the tile's character goes to the sound card as if typed
        QCOMPARE(m_program->program->engine().playQueue(), std::string_view(&face, 1));
        QVERIFY(!m_program->card.current->written.empty());
        // Completing the card ends that character's sound before the keyboard part.
        m_program->card.current->completeAll();

        board.setFocus();
        // Typing the face moves the keyboard cursor to the hint's other tile.
        QTest::keyClick(&board, face); // to the next free tile showing the character...
        QCOMPARE(board.keyboardCursor(), second);
        QTest::keyClick(&board, Qt::Key_Space); // ...and take it
        QVERIFY(tiles.removing());
        // The fake clock is advanced 500 ms so the removal started by Space finishes; both tiles
        // are then gone.
        m_program->clock.advance(500ms);
        QVERIFY(!tiles.board().present(first) && !tiles.board().present(second));

        item("menuhelp")->trigger();
        QCOMPARE(m_program->program->help().lastTopic(), 29);
    }

    void statisticsAndColourComeFromAndGoBackToTheSettings() {
        // Written before start so the program reads it. 3 won of 7 played gives 42.9, shown as
        // 43%, and 255 is read as red.
        writeIni("JONGPLAYED=7\r\nJONGWON=3\r\nJONGCOLOR=255\r\n");
        m_program->start({QStringLiteral("/F")});
        TileGameWindow* window = openGame();
        QCOMPARE(window->windowTitle(),
                 QStringLiteral("Quadrillo, le Mah-jong pour le code Morse"));
        QCOMPARE(item("MenuPartiesjouees")->text(), QStringLiteral("Nombre de parties jouées = 7"));
        QCOMPARE(item("Menutauxdereussite")->text(), QStringLiteral("Taux de réussite = 43%"));
        QCOMPARE(window->board().background(), QColor(Qt::red));

        // The chooser replaces the colour dialog. It answers (0, 0x80, 0xff) only when asked with
        // red; otherwise it returns nullopt as a cancel would.
        window->setColourChooser([](QColor current, QWidget*) {
            return current == QColor(Qt::red) ? std::optional(QColor(0, 0x80, 0xff)) : std::nullopt;
        });
        item("MenuCouleurFond")->trigger();
        // Dealing again counts as a played game, 7 to 8, and the won count stays at 3.
        item("MenuDeal")->trigger();
        QCOMPARE(item("MenuPartiesgagnees")->text(),
                 QStringLiteral("Nombre de parties gagnées = 3"));
        QCOMPARE(item("MenuPartiesjouees")->text(), QStringLiteral("Nombre de parties jouées = 8"));

        // Quitting from the menu writes the settings, which are read back raw. The colour (0,
        // 0x80, 0xff) becomes 0xff8000 = 255·65536 + 128·256 = 16744448.
        const QByteArray ini = quitAndReadIni();
        QVERIFY(ini.contains("JONGPLAYED=8\r\n"));
        QVERIFY(ini.contains("JONGWON=3\r\n"));
        QVERIFY(ini.contains("JONGCOLOR=16744448\r\n")); // 0xff8000: blue, green, red
    }

private:
    // qFatal stops the run, since QVERIFY can only be used in a function returning void.
    TileGameWindow* openGame() {
        item("MenuQuadrillo")->trigger();
        auto* window = kalventor::test::control<TileGameWindow>(m_program->program->window(),
                                                                QStringLiteral("FormQuadrillo"));
        if (!window->isVisible()) {
            qFatal("the game window did not open");
        }
        return window;
    }
    // Menu items are found by object name, not by their translated text.
    QAction* item(const char* name) {
        return kalventor::test::menuItem(m_program->program->window(), QString::fromLatin1(name));
    }
    // A failing QVERIFY here only returns from this helper; the test goes on and fails later when
    // the values do not match.
    void writeIni(const QByteArray& lines) {
        QFile file(m_program->folder.filePath(QStringLiteral("kalventor.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[kalventor]\r\n") + lines);
    }
    QByteArray quitAndReadIni() {
        item("MenuOutilsQuit")->trigger();
        QFile file(m_program->folder.filePath(QStringLiteral("kalventor.ini")));
        // An unopenable file gives an empty array, so each contains check fails.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<kalventor::test::TestProgram> m_program;
};

QTEST_MAIN(TileGameWiringTest)
#include "tilegamewiringtest.moc"
