// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::training::tiles {

/// The tile games played and won, kept from run to run.
struct TileStatistics {
    int played = 0;
    int won = 0;

    /// Games won in percent of games played, rounded half to even; 0 before the first game.
    [[nodiscard]] int successRate() const;
    bool operator==(const TileStatistics&) const = default;
};

} // namespace kalventor::training::tiles
