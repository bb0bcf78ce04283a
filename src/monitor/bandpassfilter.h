// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>

namespace kalventor::monitor {

/// The audio filter's settings: centre and bandwidth in Hz, and whether it filters at all.
struct FilterSettings {
    static constexpr int minCentre = 500;
    static constexpr int maxCentre = 1500;
    static constexpr int centreStep = 10;
    static constexpr int minBandwidth = 50;
    static constexpr int maxBandwidth = 400;
    static constexpr int bandwidthStep = 50;

    int centreHz = 800;
    int bandwidthHz = 100;
    bool active = false;

    bool operator==(const FilterSettings&) const = default;
};

/// The band-pass filter's coefficients for the input rate of 11025 Hz: a resonant two-pole
/// filter with zeros at 0 Hz and at half the rate, so the x[n-1] term is always 0.
struct FilterCoefficients {
    long double a0 = 0;
    long double a2 = 0;
    long double b1 = 0;
    long double b2 = 0;

    static FilterCoefficients compute(int centreHz, int bandwidthHz);
    /// The resonance Q = centre / bandwidth.
    static long double quality(int centreHz, int bandwidthHz);
};

/// One channel's band-pass filter over 8-bit unsigned samples (128 = silence). Its history
/// survives a change of coefficients, so moving the centre does not click.
class BandPassFilter {
public:
    void setCoefficients(const FilterCoefficients& coefficients) { m_c = coefficients; }
    [[nodiscard]] const FilterCoefficients& coefficients() const { return m_c; }
    /// Forgets the history (the input was opened).
    void reset();

    /// Filters one sample: the result is (y + 1) x 128 truncated, clamped to 0..255.
    std::uint8_t filter(std::uint8_t sample);

private:
    FilterCoefficients m_c;
    long double m_x1 = 0;
    long double m_x2 = 0;
    long double m_y1 = 0;
    long double m_y2 = 0;
};

} // namespace kalventor::monitor
