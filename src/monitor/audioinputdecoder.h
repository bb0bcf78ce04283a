// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/bandpassfilter.h"
#include "monitor/peakwindow.h"

#include <array>
#include <cstdint>
#include <span>

namespace kalventor::monitor {

class AdaptiveClassifier;

/// The channel of the sound-card input that is decoded.
enum class AudioChannel { Left = 0, Right = 1 };

/// The two level meters, 0..100.
struct InputLevels {
    int left = 0;
    int right = 0;
    bool operator==(const InputLevels&) const = default;
};

/// The sound-card input's decoder: filters the chosen channel, follows both envelopes,
/// compares the chosen one with the threshold and hands the tone edges to the adaptive
/// classifier. Input: 8-bit unsigned stereo at 11025 Hz (128 = silence, left byte first), in
/// blocks of 1110 sample pairs. The window and `kalventor-cli decode` both run it.
class AudioInputDecoder {
public:
    static constexpr int sampleRate = 11025;
    static constexpr int blockPairs = 1110;
    static constexpr int blockBytes = 2 * blockPairs;
    static constexpr int maxThreshold = 127;
    static constexpr int defaultThreshold = 64;

    explicit AudioInputDecoder(AdaptiveClassifier& classifier);

    /// The input was opened: no edges yet, empty envelopes, filter histories forgotten.
    void open();
    /// Another channel is decoded: the classifier's estimates and edges start afresh.
    void setChannel(AudioChannel channel);
    void setThreshold(int threshold) { m_threshold = threshold; }
    /// New filter settings; the filter's history is kept.
    void setFilter(const FilterSettings& settings);

    /// Decodes one block of interleaved sample pairs (at most 1110 pairs). The chosen
    /// channel's samples are filtered in place when the filter is active.
    void processBlock(std::span<std::uint8_t> block);

    [[nodiscard]] AudioChannel channel() const { return m_channel; }
    [[nodiscard]] int threshold() const { return m_threshold; }
    [[nodiscard]] const FilterSettings& filter() const { return m_filterSettings; }
    [[nodiscard]] const FilterCoefficients& coefficients() const {
        return m_filters[0].coefficients();
    }
    /// The meters after the last block.
    [[nodiscard]] InputLevels levels() const { return m_levels; }

private:
    AdaptiveClassifier& m_classifier;
    AudioChannel m_channel = AudioChannel::Left;
    int m_threshold = defaultThreshold;
    FilterSettings m_filterSettings;
    std::array<BandPassFilter, 2> m_filters;
    std::array<PeakWindow, 2> m_envelopes;
    InputLevels m_levels;
};

} // namespace kalventor::monitor
