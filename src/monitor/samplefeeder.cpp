// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/samplefeeder.h"

#include "monitor/adaptiveclassifier.h"

namespace kalventor::monitor {

// Each call continues where the last one stopped, because m_position carries across calls. Buffer
// boundaries therefore fall on the whole signal, not on each call. A zero or negative `samples`
// feeds nothing.
void SampleFeeder::feed(bool on, std::int64_t samples) {
    constexpr std::int64_t buffer = AdaptiveClassifier::bufferSamples;
    for (std::int64_t k = 0; k < samples; ++k, ++m_position) {
        // This is the place within the current buffer. For example, with a buffer of 1110,
        // position 2220 gives n 0, so beginBuffer runs before that sample is passed.
        const auto n = static_cast<int>(m_position % buffer);
        if (n == 0) {
            m_classifier.beginBuffer();
        }
        m_classifier.sample(n, on);
    }
}

} // namespace kalventor::monitor
