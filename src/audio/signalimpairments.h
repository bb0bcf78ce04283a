// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/charactersynthesizer.h"
#include "audio/tonetables.h"

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::audio {

/// Fading (QSB): depth D in dB and speed F (2 fast, 6 medium, 10 slow).
struct FadingSettings {
    static constexpr int fast = 2;
    static constexpr int medium = 6;
    static constexpr int slow = 10;

    int depthDb = 10;
    int speed = medium;
    bool operator==(const FadingSettings&) const = default;
};

/// Drift (QRH): the step per character and the limits the pitch turns back at, in Hz.
struct DriftSettings {
    int stepHz = 10;
    int upperHz = 1300;
    int lowerHz = 300;
    bool operator==(const DriftSettings&) const = default;
};

/// Which impairments a source has switched on.
struct ImpairmentSwitches {
    bool noise = false;
    bool fading = false;
    bool drift = false;
};

/// The state of noise (QRN), fading (QSB) and drift (QRH) across the characters of a play:
/// the fading counter, the drift's pitch and direction. A source asks next() once per buffer
/// and hands the result to the engine; the random draws come from the program's generator,
/// so a seeded generator gives the same rendering again.
class SignalImpairments {
public:
    explicit SignalImpairments(base::RandomGenerator& random) : m_random(random) {}

    void setNoise(const NoiseSettings& noise) { m_noise = noise; }
    void setFading(const FadingSettings& fading) { m_fading = fading; }
    /// Keeps the direction of the drift with the new step.
    void setDrift(const DriftSettings& drift);
    [[nodiscard]] const NoiseSettings& noise() const { return m_noise; }
    [[nodiscard]] const FadingSettings& fading() const { return m_fading; }
    [[nodiscard]] const DriftSettings& drift() const { return m_drift; }

    /// The fading counter at a random place in its period: at a speed change, a new fading
    /// speed and the start of a series.
    void randomizeFadingPhase(int wpm);
    [[nodiscard]] int fadingCounter() const { return m_counter; }

    /// The pitch the user chose, which the drift starts from and returns to.
    void setBasePitch(long double hz);
    [[nodiscard]] long double basePitch() const { return m_basePitch; }
    /// The pitch heard now.
    [[nodiscard]] long double pitch() const { return m_pitch; }
    /// Back to the base pitch, drifting upwards (series start, file load, Stop, drift off).
    void restartDrift();

    /// The impairments of the next buffer; `character` is false for spaces and leading
    /// silences, which neither fade nor drift.
    Impairments next(const ImpairmentSwitches& on, bool character, int wpm);

private:
    long double fadingFactor(int wpm);
    void driftStep();

    base::RandomGenerator& m_random;
    NoiseSettings m_noise;
    FadingSettings m_fading;
    DriftSettings m_drift;
    int m_counter = 0;
    long double m_basePitch = 800.0L;
    long double m_pitch = 800.0L;
    int m_direction = 1;
};

} // namespace kalventor::audio
