// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <string>

namespace kalventor::monitor {

/// The straight-key classifier's limits in milliseconds, from the speed and the dash weight:
/// shorter than pmax is a dot, longer than tmin a dash, tmax or more an over-long dash (with
/// the dash limit on), and imax is the silence that closes a character.
struct DecoderThresholds {
    int pmax = 0;
    int tmin = 0;
    int tmax = 0;
    int imax = 0;

    /// `weight` is the dash weight (3, 4 or 5, as for playback).
    static DecoderThresholds compute(int wpm, int weight);

    /// " pmax:150  tmin:198  tmax:390  imax:250", the decoder's debug label.
    [[nodiscard]] std::string label() const;

    bool operator==(const DecoderThresholds&) const = default;
};

} // namespace kalventor::monitor
