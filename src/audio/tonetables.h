// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::audio {

/// What the tone table is built from.
struct ToneSettings {
    long double pitchHz = 800.0L;
    /// The three-harmonic 830 Hz exam tone; the pitch is then not used.
    bool harmonic = false;
    int levelDb = -12;

    bool operator==(const ToneSettings&) const = default;
};

/// Background-noise parameters: amplitude N (0..32768) and sample-and-hold length H (1,2,4,8).
struct NoiseSettings {
    int amplitude = 16384;
    int hold = 8;

    /// N from the noise slider position 0..20.
    static int amplitudeForSlider(int position);

    bool operator==(const NoiseSettings&) const = default;
};

/// The precomputed tone and noise tables every character is copied from, as interleaved
/// stereo 16-bit values (both channels equal). The sine and the attack ramp are computed
/// here so that synthesizing a character is only copying and scaling. The tone is built
/// as far as it is read, the rest when a longer element asks for it: a start or a short
/// text never pays for ten seconds of sine. Not for use from two threads at once.
class ToneTables {
public:
    static constexpr int toneFrames = 441000;
    static constexpr int noiseFrames = 30000;
    static constexpr int rampFrames = 50;
    static constexpr int harmonicFundamentalHz = 830;

    ToneTables();

    /// Rebuilds both tables; the noise draws from `random`. The tone is built on demand.
    void rebuild(const ToneSettings& tone, const NoiseSettings& noise,
                 base::RandomGenerator& random);
    /// As rebuild(), with the tone built at once up to `frames`: what the next character
    /// needs after a drift of the pitch.
    void rebuildAhead(const ToneSettings& tone, const NoiseSettings& noise,
                      base::RandomGenerator& random, int frames);
    /// Builds the tone up to `frames` (at most `toneFrames`) if it is shorter: every reader
    /// asks for what it is about to read. The values do not depend on how far it was built.
    void ensureTone(int frames) const;
    /// How many tone frames hold the current tone.
    [[nodiscard]] int builtFrames() const { return m_builtFrames; }

    /// The whole tone table, built first where it is not yet.
    [[nodiscard]] std::span<const std::int16_t> tone() const { return tone(toneFrames); }
    /// The tone's first `frames` frames (at most `toneFrames`), built first where they are
    /// not yet: what a reader of one element asks for.
    [[nodiscard]] std::span<const std::int16_t> tone(int frames) const;
    [[nodiscard]] std::span<const std::int16_t> noise() const { return m_noise; }

    /// Linear gain for a level in dB.
    static long double gainForLevel(int levelDb);

    /// One noise sample: Random(N) - Round(N / 2).
    static std::int16_t drawNoise(int amplitude, base::RandomGenerator& random);

private:
    void buildTone(const ToneSettings& settings, int from, int to) const;
    void buildNoise(const NoiseSettings& settings, base::RandomGenerator& random);

    // the tone is a cache of what the settings define: building more changes no value
    mutable std::vector<std::int16_t> m_tone;
    std::vector<std::int16_t> m_noise;
    ToneSettings m_settings;
    mutable int m_builtFrames = 0;
};

} // namespace kalventor::audio
