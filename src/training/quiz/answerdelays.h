// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <chrono>

namespace kalventor::training {

/// The 23 answer delays of the quiz (UpDownDelay positions 1..23): the text EditDelay shows
/// and the settings file keeps, and the answer timer's interval.
class AnswerDelays {
public:
    static constexpr int firstPosition = 1;
    static constexpr int lastPosition = 23;
    static constexpr int defaultPosition = 17;

    /// The text of `position` ("0.2" .. "9"); positions outside 1..23 are brought within.
    [[nodiscard]] static QString text(int position);
    [[nodiscard]] static std::chrono::milliseconds interval(int position);
    /// The position whose text equals `text` (the DELAY setting), if any; 0 when none.
    [[nodiscard]] static int positionOf(const QString& text);
    [[nodiscard]] static int clamp(int position);
};

} // namespace kalventor::training
