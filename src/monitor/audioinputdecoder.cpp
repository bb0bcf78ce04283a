// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/audioinputdecoder.h"

#include "monitor/adaptiveclassifier.h"
#include "morse/elementtiming.h"

#include <algorithm>

namespace kalventor::monitor {

namespace {

// Maps an envelope peak to the meter's 0..100 scale: a peak of 128 gives 100 and 64 gives exactly
// 50, rounded to a whole number.
int meter(int peak) {
    return static_cast<int>(morse::roundHalfEven(peak * 100.0L / 128.0L));
}

} // namespace

// Computes coefficients from the default settings so both filters are ready before the first
// block.
AudioInputDecoder::AudioInputDecoder(AdaptiveClassifier& classifier) : m_classifier(classifier) {
    setFilter(m_filterSettings);
}

void AudioInputDecoder::open() {
    // Only the edges are reset here; the dot, dash and gap estimates learned before survive
    // reopening.
    m_classifier.resetEdges();
    for (auto& envelope : m_envelopes) {
        envelope.clear();
    }
    for (auto& filter : m_filters) {
        filter.reset();
    }
}

void AudioInputDecoder::setChannel(AudioChannel channel) {
    m_channel = channel;
    m_classifier.resetEstimates();
    m_classifier.resetEdges();
}

void AudioInputDecoder::setFilter(const FilterSettings& settings) {
    m_filterSettings = settings;
    const auto coefficients = FilterCoefficients::compute(settings.centreHz, settings.bandwidthHz);
    for (auto& filter : m_filters) {
        filter.setCoefficients(coefficients);
    }
}

void AudioInputDecoder::processBlock(std::span<std::uint8_t> block) {
    // Clamps to one buffer and ignores an odd trailing byte: 3000 bytes still give 1110 pairs, and
    // 2221 bytes give 1110.
    const auto pairs = std::min<std::size_t>(block.size() / 2, blockPairs);
    // The enum's value is the byte offset within a pair, left byte first.
    const auto chosen = static_cast<std::size_t>(m_channel);
    m_classifier.beginBuffer();
    if (m_filterSettings.active) {
        BandPassFilter& filter = m_filters[chosen];
        for (std::size_t n = 0; n < pairs; ++n) {
            block[2 * n + chosen] = filter.filter(block[2 * n + chosen]);
        }
    }
    // the other channel only feeds its meter, which shows the peak of the block's last
    // 30 samples: those are all its window needs
    const std::size_t other = 1 - chosen;
    // With 1110 pairs only the last PeakWindow::length pairs are pushed; a block shorter than the
    // window is pushed whole.
    const std::size_t otherFrom = pairs > PeakWindow::length ? pairs - PeakWindow::length : 0;
    for (std::size_t n = otherFrom; n < pairs; ++n) {
        m_envelopes[other].push(block[2 * n + other]);
    }
    PeakWindow& envelope = m_envelopes[chosen];
    for (std::size_t n = 0; n < pairs; ++n) {
        const int level = envelope.push(block[2 * n + chosen]);
        // The pair index doubles as the classifier's sample position in the current buffer.
        m_classifier.sample(static_cast<int>(n), level >= m_threshold);
    }
    m_levels = {meter(m_envelopes[0].peak()), meter(m_envelopes[1].peak())};
}

} // namespace kalventor::monitor
