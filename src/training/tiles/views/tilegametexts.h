// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>
#include <QString>

namespace kalventor::training::tiles {

/// The tile game window's caption, menu items and end messages in one language.
struct TileGameTexts {
    QString caption;
    QString newGame;
    QString restart;
    QString solve;
    QString suggestion;
    QString backgroundColour;
    QString statistics;
    QString gamesPlayed; ///< followed by the number
    QString gamesWon;    ///< followed by the number
    QString successRate; ///< followed by the rate and "%"
    QString reset;
    QString close;
    QString won;
    QString stuck;

    /// The texts of a language letter (E, F, D, I, S, P, M); English for any other.
    [[nodiscard]] static TileGameTexts forLanguage(QChar language);
};

} // namespace kalventor::training::tiles
