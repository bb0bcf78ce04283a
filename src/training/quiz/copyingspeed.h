// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <chrono>
#include <string_view>

namespace kalventor::training {

/// How fast the user copies, measured from the quiz's answer times; unlike the answer
/// speed, the answer delay and the pauses between characters do not count.
///
/// Each right answer adds two things:
/// - the character's Morse length L in dot units: 1 for a dot, 3 for a dash, 1 for each gap
///   between two of its elements (".-" is 5 units; the silence after the character is not
///   part of it);
/// - its copying time T: the character's own length at the speed it was sent, L × 1200 / wpm
///   milliseconds, plus the time from its end to the moment its answer was typed (nothing
///   when the answer came while it was still sounding).
///
/// The copying speed is the speed, in words per minute of the standard word PARIS
/// (50 dot units, so a dot lasts 1200 / wpm ms), at which these characters would have to
/// be sent for the user's copying to keep up:
///
///     copying wpm = 1200 ms × ΣL / ΣT
///
/// Someone who answers each character the moment it ends is told the speed it was sent at;
/// hesitating as long as the character itself lasted halves it. Wrong and missing answers
/// add nothing: nothing was copied.
class CopyingSpeed {
public:
    /// L of a code of dots and dashes; 0 for an empty code.
    [[nodiscard]] static int lengthUnits(std::string_view code);
    /// L × 1200 / wpm: how long a character of `units` lasts at `wpm`.
    [[nodiscard]] static std::chrono::duration<double, std::milli> duration(int units, int wpm);

    /// A right answer to a character of `units` dot units sent at `wpm`, typed
    /// `sinceStart` after the character began to sound.
    void addAnswer(int units, int wpm, std::chrono::milliseconds sinceStart);
    void clear() { *this = {}; }

    /// At least one right answer has been timed.
    [[nodiscard]] bool known() const { return m_units > 0; }
    /// The copying speed in wpm; 0 when not known.
    [[nodiscard]] double wpm() const;

private:
    long long m_units = 0;
    std::chrono::duration<double, std::milli> m_time{0};
};

} // namespace kalventor::training
