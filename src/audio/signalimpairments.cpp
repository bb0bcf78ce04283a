// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/signalimpairments.h"

#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <cmath>

namespace kalventor::audio {

namespace {
constexpr long double wpmPerPeriodUnit = 12.0L;
}

void SignalImpairments::setDrift(const DriftSettings& drift) {
    m_drift = drift;
}

// The phase is drawn from a range of twice the period factor: at 12 wpm and medium speed 6 that is
// round(12 * 12 / 12) = 12 possible starting counts.
void SignalImpairments::randomizeFadingPhase(int wpm) {
    // the phase range R is twice the half-period factor F
    const auto range = static_cast<int>(morse::roundHalfEven(
        wpm * static_cast<long double>(2 * m_fading.speed) / wpmPerPeriodUnit));
    m_counter = m_random.uniform(range);
}

void SignalImpairments::setBasePitch(long double hz) {
    m_basePitch = hz;
    m_pitch = hz;
}

void SignalImpairments::restartDrift() {
    m_pitch = m_basePitch;
    m_direction = 1;
}

// The counter walks a triangle of 2 * half steps, with attenuation climbing linearly to depthDb at
// the middle and falling back. At 12 wpm, speed 6 and depth 10, g = 6 and the counter runs 0..11,
// reaching 10 dB at count 6 for a factor of 10^(-10/20), about 0.32.
long double SignalImpairments::fadingFactor(int wpm) {
    const long double g = wpm * static_cast<long double>(m_fading.speed) / wpmPerPeriodUnit;
    const std::int64_t half = morse::roundHalfEven(g);
    const long double n = m_counter;
    const long double attenuation =
        m_counter <= half ? n * m_fading.depthDb / g : (2 * g - n) * m_fading.depthDb / g;
    ++m_counter;
    if (m_counter >= 2 * half) {
        m_counter -= static_cast<int>(2 * half);
    }
    return std::pow(10.0L, -attenuation / 20.0L);
}

void SignalImpairments::driftStep() {
    const long double step = m_drift.stepHz;
    // A step past a limit is cut back to that limit and turns the direction: 1295 + 10 stops at
    // 1300, and the next step gives 1290.
    if (m_direction > 0) {
        m_pitch += step;
        if (m_pitch > m_drift.upperHz) {
            m_pitch = m_drift.upperHz;
            m_direction = -1;
        }
    } else {
        m_pitch -= step;
        if (m_pitch < m_drift.lowerHz) {
            m_pitch = m_drift.lowerHz;
            m_direction = 1;
        }
    }
}

Impairments SignalImpairments::next(const ImpairmentSwitches& on, bool character, int wpm) {
    // Noise follows its switch on every buffer. Only character buffers advance the fading counter
    // and the drift, and a zero drift step leaves driftedPitchHz unset.
    Impairments impairments;
    impairments.noise = on.noise;
    impairments.noiseSettings = m_noise;
    if (character && on.fading) {
        impairments.fading = true;
        impairments.fadingFactor = fadingFactor(wpm);
    }
    if (character && on.drift && m_drift.stepHz != 0) {
        driftStep();
        impairments.driftedPitchHz = m_pitch;
    }
    return impairments;
}

} // namespace kalventor::audio
