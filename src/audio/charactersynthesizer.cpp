// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/charactersynthesizer.h"

#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <algorithm>

namespace kalventor::audio {

namespace {

constexpr std::int64_t clampLimit = 32767;
// Each stereo frame is two values, left then right.
constexpr int releaseValues = 100; // 50 frames of release ramp

// The clamp is symmetric, so -32768 is never written.
std::int16_t clampSample(std::int64_t value) {
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -clampLimit, clampLimit));
}

} // namespace

/// Keeps the write position and the cut-off at the buffer's end.
class CharacterSynthesizer::Writer {
public:
    Writer(std::span<std::int16_t> out, const Impairments& impairments, const ToneTables& tables,
           base::RandomGenerator& random)
        : m_out(out), m_imp(impairments), m_tables(tables), m_random(random) {}

    [[nodiscard]] std::size_t position() const { return m_pos; }
    [[nodiscard]] bool full() const { return m_pos >= m_out.size(); }

    // Writes 2*frames values. Values past the tone table are zeros. The last 100 are scaled by
    // (remaining/2)/rampFrames, and the integer halving gives each stereo pair one factor:
    // remaining 1 and 0 both give 0, so the element ends at silence.
    void element(std::int32_t frames) {
        const auto tone = m_tables.tone(frames);
        const auto noise = m_tables.noise();
        const std::int64_t n = 2 * static_cast<std::int64_t>(frames);
        for (std::int64_t i = 0; i < n && !full(); ++i) {
            if (static_cast<std::size_t>(i) >= tone.size()) {
                put(0);
                continue;
            }
            std::int64_t x = tone[static_cast<std::size_t>(i)];
            const std::int64_t remaining = n - 1 - i;
            if (remaining < releaseValues) {
                x = morse::divideHalfEven(x * (remaining / 2), ToneTables::rampFrames);
            }
            // Fading scales the already-ramped value, rounded half to even.
            if (m_imp.fading) {
                x = morse::roundHalfEven(static_cast<long double>(x) * m_imp.fadingFactor);
            }
            // Noise is added on even positions only, with its index counted from the element's
            // start. The odd value copies the even one, so both channels carry the same sample.
            if (m_imp.noise) {
                if (m_pos % 2 == 0) {
                    const auto index = static_cast<std::size_t>(i);
                    x = clampSample(x + (index < noise.size() ? noise[index] : 0));
                } else {
                    x = m_out[m_pos - 1];
                }
            }
            put(x);
        }
    }

    // startsGap marks only the first frame of an inter-element gap; the trailing silence passes
    // false.
    void silence(std::int64_t frames, bool startsGap) {
        const std::int64_t values = 2 * frames;
        for (std::int64_t i = 0; i < values && !full(); ++i) {
            if (!m_imp.noise) {
                put(0);
            } else if (m_pos % 2 == 1) {
                put(m_out[m_pos - 1]);
            } else {
                put(noiseOverSilence(startsGap && i == 0));
            }
        }
    }

private:
    // A value is drawn for every frame, even one that is held, so the random sequence advances at
    // the same rate whatever hold is. With hold 2, positions 2, 6, 10 copy the previous value,
    // which repeats the frame before. With hold 3, positions 4, 12 are held too, and with hold 5,
    // position 8 as well. A gap's first frame always takes a fresh value.
    std::int16_t noiseOverSilence(bool firstFrameOfGap) {
        auto value = ToneTables::drawNoise(m_imp.noiseSettings.amplitude, m_random);
        const int hold = m_imp.noiseSettings.hold;
        const std::size_t p = m_pos;
        const bool held =
            (p % 4 == 2 && hold > 1) || (p % 8 == 4 && hold > 2) || (p % 16 == 8 && hold > 4);
        if (!firstFrameOfGap && held && p > 0) {
            value = m_out[p - 1];
        }
        return value;
    }

    void put(std::int64_t value) { m_out[m_pos++] = clampSample(value); }

    std::span<std::int16_t> m_out;
    const Impairments& m_imp;
    const ToneTables& m_tables;
    base::RandomGenerator& m_random;
    std::size_t m_pos = 0;
};

CharacterSynthesizer::CharacterSynthesizer(const ToneTables& tables, base::RandomGenerator& random)
    : m_tables(tables), m_random(random) {}

// Each sign is followed by one gap, then silenceGaps gaps of silence follow. An empty code yields
// only that silence. The return never exceeds out.size().
std::size_t CharacterSynthesizer::synthesize(const CharacterRequest& request,
                                             std::span<std::int16_t> out) const {
    Writer writer(out, request.impairments, m_tables, m_random);
    for (const char sign : request.code) {
        writer.element(sign == '-' ? request.dashFrames : request.dotFrames);
        writer.silence(request.gapFrames, true);
    }
    // Widening before the multiply keeps a large silenceGaps times gapFrames from overflowing 32
    // bits.
    writer.silence(static_cast<std::int64_t>(request.silenceGaps) * request.gapFrames, false);
    return writer.position();
}

} // namespace kalventor::audio
