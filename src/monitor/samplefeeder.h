// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>

namespace kalventor::monitor {

class AdaptiveClassifier;

/// Feeds the adaptive classifier a keyed signal as the sound-card input would: sample by
/// sample in buffers of 1110, each sample above or below the threshold.
class SampleFeeder {
public:
    explicit SampleFeeder(AdaptiveClassifier& classifier) : m_classifier(classifier) {}

    /// `samples` samples of tone (`on`) or silence.
    void feed(bool on, std::int64_t samples);
    [[nodiscard]] std::int64_t position() const { return m_position; }

private:
    AdaptiveClassifier& m_classifier;
    std::int64_t m_position = 0;
};

} // namespace kalventor::monitor
