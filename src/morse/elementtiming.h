// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>

namespace kalventor::morse {

/// Frames per second of the playback format; every length below is in frames.
constexpr int framesPerSecond = 22050;

/// The user's spacing settings as the playback engine uses them.
struct Spacing {
    int espacement = 2;   ///< extra gaps after a character: 3 x (spaces between characters) - 1
    int espacemot = 1;    ///< spaces between words
    int espacemotFin = 0; ///< fine adjustment of the word gap, in gaps
    int leadingSpaces = 0;

    /// Character-spacing spin-box value n gives 3n - 1 extra gaps.
    static int espacementFor(int spacesBetweenCharacters) {
        return 3 * spacesBetweenCharacters - 1;
    }
    /// Silence of a space (and of the end of a random group), in gaps.
    [[nodiscard]] int wordSilenceGaps() const {
        return 7 * espacemot + espacemotFin + espacement - 3;
    }
};

/// Dash, dot and gap lengths for one speed and weight, rounded half to even in extended
/// precision. The gap (silence after every element) does not depend on the weight.
struct ElementTiming {
    std::int32_t dashFrames = 0;
    std::int32_t dotFrames = 0;
    std::int32_t gapFrames = 0;

    static constexpr int minWpm = 5;
    static constexpr int maxWpm = 70;
    static constexpr double defaultKeyerCalibration = 0.2;

    /// Lengths at `wpm` with weight `weight`/1 (3, 4 or 5).
    static ElementTiming compute(int wpm, int weight);
    /// The shorter gap the electronic keyer uses while a paddle is held.
    static std::int32_t keyerGapFrames(int wpm, long double calibration);

    /// A length in frames as whole milliseconds (the unit of the keying schedule).
    static std::int32_t framesToMs(std::int32_t frames);

    bool operator==(const ElementTiming&) const = default;
};

/// Round to nearest, halves to even, in extended precision.
[[nodiscard]] std::int64_t roundHalfEven(long double value);
/// numerator / denominator rounded to nearest, halves to even, exact in integers;
/// `denominator` > 0.
[[nodiscard]] std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t denominator);

} // namespace kalventor::morse
