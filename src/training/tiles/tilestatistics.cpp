// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/tiles/tilestatistics.h"

namespace kalventor::training::tiles {

int TileStatistics::successRate() const {
    if (played <= 0) {
        return 0;
    }
    // Widening to long long keeps won * 100 from overflowing int.
    const long long scaled = static_cast<long long>(won) * 100;
    const long long quotient = scaled / played;
    const long long twiceRest = 2 * (scaled % played);
    // Halves are rounded to even: 1 of 8 gives 12 rest 4 and stays 12, while 3 of 8 gives 37 rest
    // 4 and goes up to 38.
    const bool up = twiceRest > played || (twiceRest == played && quotient % 2 != 0);
    return static_cast<int>(quotient + (up ? 1 : 0));
}

} // namespace kalventor::training::tiles
