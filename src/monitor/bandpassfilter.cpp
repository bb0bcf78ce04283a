// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/bandpassfilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalventor::monitor {

namespace {

constexpr long double inputRate = 11025.0L;

} // namespace

long double FilterCoefficients::quality(int centreHz, int bandwidthHz) {
    return static_cast<long double>(centreHz) / bandwidthHz;
}

FilterCoefficients FilterCoefficients::compute(int centreHz, int bandwidthHz) {
    const long double q = quality(centreHz, bandwidthHz);
    // The centre as an angle per sample: 800 Hz at the 11025 Hz input rate gives about 0.456 rad.
    const long double theta = 2.0L * std::numbers::pi_v<long double> * centreHz / inputRate;
    const long double tangent = std::tan(theta / (2.0L * q));
    const long double beta = 0.5L * (1.0L - tangent) / (1.0L + tangent);
    const long double gamma = (0.5L + beta) * std::cos(theta);
    // a2 is the negation of a0, and b1 and b2 are the feedback terms that filter() subtracts.
    return {.a0 = 0.5L - beta, .a2 = -(0.5L - beta), .b1 = -2.0L * gamma, .b2 = 2.0L * beta};
}

void BandPassFilter::reset() {
    m_x1 = m_x2 = m_y1 = m_y2 = 0;
}

std::uint8_t BandPassFilter::filter(std::uint8_t sample) {
    // Maps 0..255 onto -1..0.992, so 128 becomes 0.
    const long double x = (static_cast<long double>(sample) - 128.0L) / 128.0L;
    // There is no x[n-1] term: y = a0 x[n] + a2 x[n-2] - b1 y[n-1] - b2 y[n-2].
    const long double y = m_c.a0 * x + m_c.a2 * m_x2 - m_c.b1 * m_y1 - m_c.b2 * m_y2;
    // The history shifts oldest first, so x[n-2] takes the old x[n-1] before that is overwritten.
    m_x2 = m_x1;
    m_x1 = x;
    m_y2 = m_y1;
    m_y1 = y;
    // truncated toward zero, as the sample is stored
    const long double scaled = std::trunc((y + 1.0L) * 128.0L);
    // For example, y = 1 gives 256, clamped to 255, and y = -1.2 gives trunc(-25.6) = -25, clamped
    // to 0.
    return static_cast<std::uint8_t>(std::clamp(scaled, 0.0L, 255.0L));
}

} // namespace kalventor::monitor
