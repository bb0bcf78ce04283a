// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::training {

/// How a random series is started and ended, as the settings file keeps it; the comments
/// name the control and the settings key of each field.
struct RandomSeriesSettings {
    static constexpr int minCount = 5;
    static constexpr int maxCount = 1000;
    static constexpr int countStep = 5;
    static constexpr int defaultCount = 250;
    static constexpr int maxDelaySeconds = 5;

    int count = defaultCount;        ///< SpinEditRandomNumber, RANDOM_COUNT (5..1000)
    int delaySeconds = 0;            ///< MenuDelaiRandom0..5, DELAY_RANDOM (1..5; 0 not written)
    bool replayOnRightClick = false; ///< MenuReplayRandom, REPLAYRANDOM=1
    bool enterStops = false;         ///< MenuDiversEnter, ENTERSTOP=1
    bool closingSound = false;       ///< MenuSonFermeture, STOPSOUND=1
    bool hideWhenPlaying = false;    ///< MenuHide (not stored)
    bool entrySheet = false;         ///< MenuSaisie, SHEET=1

    bool operator==(const RandomSeriesSettings&) const = default;
};

} // namespace kalventor::training
