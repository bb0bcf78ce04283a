// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/decoderthresholds.h"
#include "monitor/keytime.h"

#include <optional>

namespace kalventor::monitor {

class CharacterDecoder;
class GapTimer;

/// What the straight key's classifier needs from the settings.
struct StraightKeyOptions {
    int wpm = 12;
    int weight = 3;           ///< the dash weight of playback (3, 4 or 5)
    bool dashLimitOff = true; ///< "Unlimited dash duration if CTRL or single key"
};

/// The fixed-threshold classifier of the straight key and the CTRL key: each press is
/// measured from its key-down to its key-up and becomes a dot, a dash, an ambiguous "?" or
/// an over-long "!" by the speed's thresholds; presses and releases under 20 ms are bounces
/// that lose the character being keyed. Each key-up starts the gap timer.
class StraightKeyClassifier {
public:
    static constexpr int bounceMs = 20;

    StraightKeyClassifier(CharacterDecoder& decoder, GapTimer& gapTimer);

    /// Takes new settings and recomputes the thresholds.
    void setOptions(const StraightKeyOptions& options);
    [[nodiscard]] const StraightKeyOptions& options() const { return m_options; }
    /// Recomputes the thresholds from the speed and weight and shows them on the debug label.
    void recomputeThresholds();
    [[nodiscard]] const DecoderThresholds& thresholds() const { return m_thresholds; }

    /// Forgets both times (the key mode was chosen).
    void resetTiming();
    /// Monitoring was entered: the last lengths are unknown again.
    void resetLengths();

    void keyDown(KeyTime at);
    void keyUp(KeyTime at);
    /// The character stage of the gap timer closed a character: the next gap is not measured.
    void characterClosed() { m_keyUp.reset(); }

    [[nodiscard]] bool toneOn() const { return m_toneOn; }
    [[nodiscard]] int lastLengthMs() const { return m_lastLengthMs; }
    [[nodiscard]] int lastGapMs() const { return m_lastGapMs; }

    /// The sign of an element of `lengthMs`.
    [[nodiscard]] char classify(int lengthMs) const;

private:
    void discardCharacter();
    void showState();

    CharacterDecoder& m_decoder;
    GapTimer& m_gapTimer;
    StraightKeyOptions m_options;
    DecoderThresholds m_thresholds;
    std::optional<KeyTime> m_keyDown;
    std::optional<KeyTime> m_keyUp;
    int m_lastLengthMs = -1;
    int m_lastGapMs = -1;
    bool m_toneOn = false;
};

} // namespace kalventor::monitor
