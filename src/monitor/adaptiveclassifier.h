// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::monitor {

class CharacterDecoder;

/// The classifier of the sound-card input: tone and silence lengths counted in input samples
/// (11025 per second), judged against estimates of the dot (p), the dash (t) and the element
/// gap (i) that follow the sender's speed. Fed sample by sample in buffers of 1110.
class AdaptiveClassifier {
public:
    static constexpr int unknown = -1;
    static constexpr int glitchSamples = 165; ///< 15 ms
    static constexpr int bufferSamples = 1110;
    static constexpr int samplesPerSecond = 11025;

    explicit AdaptiveClassifier(CharacterDecoder& decoder);

    /// p, t and i unknown (a key mode or an audio channel was chosen).
    void resetEstimates();
    /// Monitoring was entered: no tone start or end, base 0, the tone taken as on.
    void resetEdges();

    /// A new input buffer begins.
    void beginBuffer();
    /// Sample `n` (0..1109) of the current buffer, at or above the threshold or not.
    void sample(int n, bool aboveThreshold);

    [[nodiscard]] int dotEstimate() const { return m_p; }
    [[nodiscard]] int dashEstimate() const { return m_t; }
    [[nodiscard]] int gapEstimate() const { return m_i; }
    [[nodiscard]] bool toneOn() const { return m_toneOn; }

private:
    void toneEnd(int n);
    void toneStart(int n);
    void silenceCheck(int n);
    void classify(int length);
    void dashUpdate(int length);
    void dotUpdate(int length);
    void discard();
    void showEstimates();

    CharacterDecoder& m_decoder;
    int m_p = unknown;
    int m_t = unknown;
    int m_i = unknown;
    long long m_base = 0;
    long long m_toneStart = unknown;
    long long m_toneEnd = unknown;
    long long m_lastTone = unknown;
    long long m_lastGap = unknown;
    bool m_toneOn = true;
    bool m_wordClosed = false;
};

} // namespace kalventor::monitor
