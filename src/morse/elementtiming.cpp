// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "morse/elementtiming.h"

#include <cfenv>
#include <cmath>

namespace kalventor::morse {

namespace {

// 30000 / X with X = wpm / 2.5: the dash length before rounding.
long double dashUnit(int wpm) {
    const long double x = static_cast<long double>(wpm) / 2.5L;
    return 30000.0L / x;
}

} // namespace

std::int64_t divideHalfEven(std::int64_t numerator, std::int64_t denominator) {
    std::int64_t quotient = numerator / denominator;
    const std::int64_t rest = numerator % denominator;
    const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
    if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
        quotient += numerator < 0 ? -1 : 1;
    }
    return quotient;
}

std::int64_t roundHalfEven(long double value) {
    // llrintl honours the current rounding mode, which the program never changes from
    // round-to-nearest-even; set it explicitly so a library that did cannot bias timing.
    const int previous = std::fegetround();
    if (previous != FE_TONEAREST) {
        std::fesetround(FE_TONEAREST);
    }
    const std::int64_t rounded = std::llrint(value);
    if (previous != FE_TONEAREST) {
        std::fesetround(previous);
    }
    return rounded;
}

ElementTiming ElementTiming::compute(int wpm, int weight) {
    const long double unit = dashUnit(wpm);
    ElementTiming timing;
    timing.dashFrames = static_cast<std::int32_t>(roundHalfEven(unit));
    timing.dotFrames = static_cast<std::int32_t>(roundHalfEven(unit / weight));
    timing.gapFrames = static_cast<std::int32_t>(roundHalfEven(unit / 3));
    return timing;
}

std::int32_t ElementTiming::keyerGapFrames(int wpm, long double calibration) {
    const long double x = static_cast<long double>(wpm) / 2.5L;
    return static_cast<std::int32_t>(roundHalfEven(dashUnit(wpm) / (x * calibration + 3)));
}

std::int32_t ElementTiming::framesToMs(std::int32_t frames) {
    const long double values = 2.0L * frames;
    return static_cast<std::int32_t>(roundHalfEven(values * 1000 / 44100));
}

} // namespace kalventor::morse
