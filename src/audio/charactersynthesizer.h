// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/tonetables.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace kalventor::base {
class RandomGenerator;
}

namespace kalventor::audio {

/// Noise and fading applied while a character is synthesized; both off for clean sources.
struct Impairments {
    bool noise = false;
    NoiseSettings noiseSettings{};
    bool fading = false;
    long double fadingFactor = 1.0L;
    /// The pitch the drift moved to, heard from the next character on; 0 when none.
    long double driftedPitchHz = 0.0L;
};

/// What one character buffer holds: its elements, the gap after each, then a silence.
struct CharacterRequest {
    std::string_view code; ///< '.' and '-' signs; empty for a pure silence
    std::int32_t dashFrames = 0;
    std::int32_t dotFrames = 0;
    std::int32_t gapFrames = 0;   ///< G in force for this character
    std::int32_t silenceGaps = 0; ///< silence after the elements, in gaps
    Impairments impairments{};
};

/// Writes a character's audio into a caller-owned buffer of interleaved stereo values,
/// copying the tone table and scaling its tail for the release ramp. Writing stops at the
/// end of the buffer: an over-long character is cut, never written past it.
class CharacterSynthesizer {
public:
    /// The character buffer's capacity: about 59 s of audio.
    static constexpr std::size_t bufferFrames = 1300000;

    CharacterSynthesizer(const ToneTables& tables, base::RandomGenerator& random);

    /// Returns the number of 16-bit values written.
    std::size_t synthesize(const CharacterRequest& request, std::span<std::int16_t> out) const;

private:
    class Writer;

    const ToneTables& m_tables;
    base::RandomGenerator& m_random;
};

} // namespace kalventor::audio
