// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/decoderthresholds.h"

#include "morse/elementtiming.h"

namespace kalventor::monitor {

namespace {

int rounded(long double value) {
    return static_cast<int>(morse::roundHalfEven(value));
}

} // namespace

// At 12 wpm and weight 3: pmax 1800/12 = 150, tmin 2376/12 = 198, tmax 3 x 1200 x 1.3/12 = 390 and
// imax 3000/12 = 250.
DecoderThresholds DecoderThresholds::compute(int wpm, int weight) {
    const auto s = static_cast<long double>(wpm);
    return {rounded(1800.0L / s), rounded(2376.0L / s),
            rounded(static_cast<long double>(weight) * 1200.0L * 1.3L / s), rounded(3000.0L / s)};
}

std::string DecoderThresholds::label() const {
    // Each field is joined by two spaces after a leading space.
    return " pmax:" + std::to_string(pmax) + "  tmin:" + std::to_string(tmin) +
           "  tmax:" + std::to_string(tmax) + "  imax:" + std::to_string(imax);
}

} // namespace kalventor::monitor
