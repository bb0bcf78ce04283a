// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/feature.h"
#include "app/featurecontext.h"

#include <QObject>
#include <memory>

namespace kalventor::base {
class Clock;
class RandomGenerator;
} // namespace kalventor::base
namespace kalventor::sources {
class TextEntry;
}
namespace kalventor::training::tiles {
class TileGame;
class TileGameWindow;
} // namespace kalventor::training::tiles

namespace kalventor::app {

class ShellServices;

/// The Morse tile game ("Entertainment"): its window, opened from the main menu, plays the
/// character of each tile the player selects as if it were typed into the text box, and its
/// colour and statistics are kept in the settings.
class TileGameWiring : public QObject, public Feature {
    Q_OBJECT
public:
    explicit TileGameWiring(const FeatureContext& context, QObject* parent = nullptr);
    ~TileGameWiring() override;

    void applySettings(const Settings& settings) override;
    void storeSettings(Settings& settings) const override;
    void languageChanged() override;

    void MenuQuadrilloClick();
    [[nodiscard]] training::tiles::TileGame& game() { return *m_game; }
    [[nodiscard]] training::tiles::TileGameWindow& window() { return *m_window; }

private:
    void playCharacter(char character);

    FeatureContext m_ctx;
    std::unique_ptr<training::tiles::TileGame> m_game;
    std::unique_ptr<training::tiles::TileGameWindow> m_window;
};

} // namespace kalventor::app
