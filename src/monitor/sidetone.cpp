// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/sidetone.h"

#include "audio/tonetables.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <numeric>

namespace kalventor::monitor {

namespace {

constexpr int rampFrames = audio::ToneTables::rampFrames;

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Sidetone::Sidetone() = default;

void Sidetone::setTone(const audio::ToneTables& tables, int pitchHz) {
    // A whole number of periods at the playback rate, so the loop joins without a step.
    const int pitch = std::max(pitchHz, 1);
    m_loopFrames = morse::framesPerSecond / std::gcd(pitch, morse::framesPerSecond);
    const auto frames = static_cast<std::size_t>(rampFrames + m_loopFrames);
    const auto tone = tables.tone(static_cast<int>(frames));
    m_tone.resize(frames);
    for (std::size_t n = 0; n < frames && 2 * n < tone.size(); ++n) {
        m_tone[n] = tone[2 * n];
    }
}

void Sidetone::press() {
    m_pressedAtNs.store(steadyNs(), std::memory_order_relaxed);
    m_down.store(true, std::memory_order_relaxed);
    m_presses.fetch_add(1, std::memory_order_release);
}

void Sidetone::release() {
    m_down.store(false, std::memory_order_release);
}

std::int32_t Sidetone::toneAt(std::int64_t frame) const {
    if (m_tone.empty()) {
        return 0;
    }
    const std::int64_t index = frame < rampFrames + m_loopFrames
                                   ? frame
                                   : rampFrames + (frame - rampFrames) % m_loopFrames;
    return m_tone[static_cast<std::size_t>(index)];
}

void Sidetone::follow(std::int64_t now) {
    const std::uint64_t presses = m_presses.load(std::memory_order_acquire);
    if (presses != m_seenPresses) {
        m_seenPresses = presses;
        m_state = State::Sounding;
        m_frame = 0;
        m_startDelayNs.store(now - m_pressedAtNs.load(std::memory_order_relaxed),
                             std::memory_order_release);
        m_started.fetch_add(1, std::memory_order_release);
    }
    if (m_state == State::Sounding && !m_down.load(std::memory_order_acquire)) {
        m_state = State::Releasing;
        m_releaseLeft = rampFrames;
    }
}

bool Sidetone::render(std::span<std::int16_t> out) {
    follow(steadyNs());
    bool sounded = false;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        std::int32_t value = 0;
        if (m_state == State::Sounding) {
            value = toneAt(m_frame++);
        } else if (m_state == State::Releasing) {
            // the release ramp of played elements: 49/50 down to 0/50
            --m_releaseLeft;
            value = static_cast<std::int32_t>(
                morse::divideHalfEven(std::int64_t{toneAt(m_frame++)} * m_releaseLeft, rampFrames));
            if (m_releaseLeft == 0) {
                m_state = State::Silent;
            }
        }
        sounded = sounded || m_state != State::Silent;
        out[i] = static_cast<std::int16_t>(value);
        out[i + 1] = static_cast<std::int16_t>(value);
    }
    return sounded;
}

} // namespace kalventor::monitor
