// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/tilegamewiring.h"

#include "app/settings/settings.h"
#include "app/shellservices.h"
#include "shell/windowparts.h"
#include "sources/textentry.h"
#include "training/tiles/tilegame.h"
#include "training/tiles/views/tilegamewindow.h"

#include <QAction>
#include <QLineEdit>

namespace kalventor::app {

namespace {

constexpr int tileGameHelpTopic = 29;

} // namespace

// The game is built on the context's random source and clock. Its window takes the game by
// reference and is parented to the main frame's widget, so m_game must stay declared before
// m_window for the game to exist when the window is built.
TileGameWiring::TileGameWiring(const FeatureContext& context, QObject* parent)
    : QObject(parent), m_ctx(context),
      m_game(std::make_unique<training::tiles::TileGame>(context.random, context.clock)),
      m_window(
          std::make_unique<training::tiles::TileGameWindow>(*m_game, &context.frame.widget())) {
    connect(m_ctx.parts.menus.tileGame, &QAction::triggered, this,
            &TileGameWiring::MenuQuadrilloClick);
    // Each character the game reports goes to playCharacter, which hands it to the text source as
    // a keystroke.
    connect(m_game.get(), &training::tiles::TileGame::characterPlayed, this,
            &TileGameWiring::playCharacter);
    connect(m_window.get(), &training::tiles::TileGameWindow::helpRequested, this,
            [this] { m_ctx.shell.openHelp(tileGameHelpTopic); });
}

TileGameWiring::~TileGameWiring() = default;

void TileGameWiring::MenuQuadrilloClick() {
    m_window->showGame();
}

// Only a visible window is hidden and shown again through MenuQuadrilloClick; a hidden window
// stays hidden and is not opened by a language change.
void TileGameWiring::languageChanged() {
    if (m_window->isVisible()) {
        m_window->hide();
        MenuQuadrilloClick();
    }
}

// The character is widened to char32_t and passed to keyTyped, whose result is ignored here.
void TileGameWiring::playCharacter(char character) {
    // as if typed into the text box: not while the box takes no typing (a replay, a series)
    const QLineEdit* box = m_ctx.parts.shared.textBox;
    if (!box->isEnabled() || box->isReadOnly()) {
        return;
    }
    (void)m_ctx.textEntry.keyTyped(static_cast<char32_t>(character));
}

// Statistics are handed over as one pair of played and won counts, in that order.
void TileGameWiring::applySettings(const Settings& settings) {
    m_window->setBackground(settings.tileGame.colour);
    m_game->setStatistics({settings.tileGame.gamesPlayed, settings.tileGame.gamesWon});
}

// Mirror of applySettings: the window's current colour and the game's running counts are written
// back.
void TileGameWiring::storeSettings(Settings& settings) const {
    settings.tileGame.colour = m_window->background();
    settings.tileGame.gamesPlayed = m_game->statistics().played;
    settings.tileGame.gamesWon = m_game->statistics().won;
}

} // namespace kalventor::app
