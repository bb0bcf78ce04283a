// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <optional>

namespace kalventor::shell {

/// What one step of "Enlarge" gives the few controls whose sizes are set by hand rather than
/// scaled with the rest of the window: the lists, the lesson numbers beside the lesson list
/// and the small fading and drift buttons. Font sizes are in points.
struct ZoomStep {
    int percent = 100;
    int alphabetFont = 0;        ///< the alphabet list
    int alphabetRowsRunTime = 0; ///< rows the alphabet list shows after a change while running
    int alphabetRowsAtStart = 0; ///< ... and when the enlargement is restored at start
    int lessonFont = 0;          ///< the lesson list
    int lessonItemHeight = 0;    ///< pixels per row of the lesson list
    int lessonNumbersFont = 0;   ///< the "#01 #02 ..." column beside it
    double lessonNumbersTop = 1; ///< its top is the 100 % top × this × percent / 100
    int fadingButtonFont = 9;    ///< QSB and QRH of the Random and File panels
};

/// The enlargements the "Enlarge" menu offers, in its order.
inline constexpr std::array<int, 5> zoomPercents{100, 125, 150, 175, 200};

/// The step of `percent`, or nothing when the menu has no such item. At 100 % the controls go
/// back to the sizes they had at start; only the buttons' font is given.
[[nodiscard]] constexpr std::optional<ZoomStep> zoomStep(int percent) {
    constexpr std::array<ZoomStep, 5> steps{{
        {100, 0, 0, 0, 0, 0, 0, 1, 9},
        {125, 12, 33, 33, 11, 15, 11, 0.98, 11},
        {150, 14, 33, 31, 14, 19, 14, 0.95, 11},
        {175, 17, 32, 32, 15, 20, 15, 0.95, 13},
        {200, 19, 32, 31, 18, 29, 18, 0.95, 13},
    }};
    for (const ZoomStep& step : steps) {
        if (step.percent == percent) {
            return step;
        }
    }
    return std::nullopt;
}

/// Enlargement is only offered on a screen of 96 logical dots per inch, the density the
/// windows are laid out for.
inline constexpr int zoomableScreenDpi = 96;

} // namespace kalventor::shell
