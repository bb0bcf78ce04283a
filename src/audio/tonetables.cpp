// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/tonetables.h"

#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalventor::audio {

namespace {

constexpr long double fullScale = 32767.0L;
constexpr long double twoPi = 2.0L * std::numbers::pi_v<long double>;

// Clamps before narrowing, so a value beyond 16 bits saturates instead of wrapping.
std::int16_t toSample(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32768, 32767));
}

long double sineValue(int n, long double pitchHz) {
    return fullScale * std::sin(twoPi * n * pitchHz / morse::framesPerSecond);
}

long double harmonicValue(int n) {
    const long double w = twoPi * ToneTables::harmonicFundamentalHz / morse::framesPerSecond;
    return fullScale *
           (0.214L * std::sin(w * n) + 0.557L * std::sin(2 * w * n) + 0.228L * std::sin(3 * w * n));
}

} // namespace

// Position 0 gives 32768, 10 gives 16384 and 20 gives 0, so the amplitude falls linearly across
// the slider.
int NoiseSettings::amplitudeForSlider(int position) {
    return static_cast<int>(morse::roundHalfEven((20 - position) * 65536.0L / 40));
}

// the tone's storage grows as it is built: a short text never touches ten seconds of it
ToneTables::ToneTables() : m_noise(static_cast<std::size_t>(2 * noiseFrames)) {}

long double ToneTables::gainForLevel(int levelDb) {
    return std::pow(10.0L, static_cast<long double>(levelDb) / 20.0L);
}

std::int16_t ToneTables::drawNoise(int amplitude, base::RandomGenerator& random) {
    // Subtracting half the amplitude centres the draw on zero; N = 16384 takes 8192 off.
    const int half = static_cast<int>(morse::roundHalfEven(amplitude / 2.0L));
    return toSample(random.uniform(amplitude) - half);
}

void ToneTables::rebuild(const ToneSettings& tone, const NoiseSettings& noise,
                         base::RandomGenerator& random) {
    rebuildAhead(tone, noise, random, 0);
}

void ToneTables::rebuildAhead(const ToneSettings& tone, const NoiseSettings& noise,
                              base::RandomGenerator& random, int frames) {
    m_settings = tone;
    // Resetting the built count makes the old tone values stale. They are overwritten as readers
    // ask, and the vector is never shrunk.
    m_builtFrames = 0;
    ensureTone(frames);
    buildNoise(noise, random);
}

void ToneTables::ensureTone(int frames) const {
    // The lower clamp means the attack ramp is always built: tone(10) builds 50 frames and returns
    // 10.
    const int to = std::clamp(frames, rampFrames, toneFrames);
    if (to > m_builtFrames) {
        buildTone(m_settings, m_builtFrames, to);
        m_builtFrames = to;
    }
}

std::span<const std::int16_t> ToneTables::tone(int frames) const {
    ensureTone(frames);
    const int readable = std::clamp(frames, 0, toneFrames);
    return std::span<const std::int16_t>(m_tone).first(2 * static_cast<std::size_t>(readable));
}

void ToneTables::buildTone(const ToneSettings& settings, int from, int to) const {
    const long double gain = gainForLevel(settings.levelDb);
    if (m_tone.size() < 2 * static_cast<std::size_t>(to)) {
        m_tone.resize(2 * static_cast<std::size_t>(to));
    }
    for (int n = from; n < to; ++n) {
        // The harmonic tone ignores the pitch and sums three partials of the 830 Hz fundamental.
        const long double v = settings.harmonic ? harmonicValue(n) : sineValue(n, settings.pitchHz);
        std::int64_t sample = morse::roundHalfEven(v * gain);
        // Frame n gets (n + 1)/50 of its value, from 1/50 at frame 0 to full value at frame 49.
        if (n < rampFrames) {
            // the attack ramp is formed in integers before the division
            sample = morse::roundHalfEven(static_cast<long double>((n + 1) * sample) / rampFrames);
        }
        const auto index = 2 * static_cast<std::size_t>(n);
        m_tone[index] = toSample(sample);
        m_tone[index + 1] = m_tone[index];
    }
}

void ToneTables::buildNoise(const NoiseSettings& settings, base::RandomGenerator& random) {
    for (int k = 0; k < noiseFrames; ++k) {
        const int j = 2 * k;
        // A draw is taken for every frame even when it is then held, so the generator advances by
        // the same count for every hold length.
        auto left = drawNoise(settings.amplitude, random);
        // Frames with k odd, k % 4 = 2 or k % 8 = 4 copy the previous frame when H exceeds 1, 2 or
        // 4. For H = 8 that covers frames 1..7 of each eight, so each draw lasts H frames. Frame 0
        // never holds, so index j - 1 is never read there.
        const bool hold = (j % 4 == 2 && settings.hold > 1) || (j % 8 == 4 && settings.hold > 2) ||
                          (j % 16 == 8 && settings.hold > 4);
        if (hold) {
            left = m_noise[static_cast<std::size_t>(j) - 1];
        }
        const auto at = static_cast<std::size_t>(j);
        m_noise[at] = left;
        m_noise[at + 1] = left;
    }
}

} // namespace kalventor::audio
