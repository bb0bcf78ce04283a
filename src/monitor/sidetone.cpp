// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/sidetone.h"

#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace kalventor::monitor {

namespace {

constexpr int rampFrames = audio::ToneTables::rampFrames;
constexpr std::int64_t nsPerSecond = 1000000000;

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Sidetone::Sidetone(Clock clock) : m_clock(clock ? std::move(clock) : Clock(steadyNs)) {}

void Sidetone::setTone(const audio::ToneSettings& tone) {
    // A whole number of periods at the playback rate, so the loop joins without a step.
    audio::ToneSettings whole = tone;
    const int pitch = tone.harmonic ? audio::ToneTables::harmonicFundamentalHz
                                    : std::max(1, static_cast<int>(std::lround(tone.pitchHz)));
    whole.pitchHz = pitch;
    m_loopFrames = morse::framesPerSecond / std::gcd(pitch, morse::framesPerSecond);
    const auto frames = static_cast<int>(rampFrames + m_loopFrames);
    // Tables of its own, built as far as the loop: the engine's may hold another pitch past
    // what its last character needed. Their noise is never heard.
    base::RandomGenerator random;
    audio::ToneTables tables;
    tables.rebuild(whole, {}, random);
    const auto values = tables.tone(frames);
    m_tone.resize(static_cast<std::size_t>(frames));
    for (std::size_t n = 0; n < m_tone.size(); ++n) {
        m_tone[n] = values[2 * n];
    }
}

void Sidetone::press() {
    m_pressedAtNs.store(m_clock(), std::memory_order_relaxed);
    m_down.store(true, std::memory_order_relaxed);
    m_presses.fetch_add(1, std::memory_order_release);
}

void Sidetone::release() {
    m_releasedAtNs.store(m_clock(), std::memory_order_relaxed);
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
        m_endFrame = -1;
        m_startDelayNs.store(now - m_pressedAtNs.load(std::memory_order_relaxed),
                             std::memory_order_release);
        m_started.fetch_add(1, std::memory_order_release);
    }
    if (m_state == State::Sounding && m_endFrame < 0 && !m_down.load(std::memory_order_acquire)) {
        // As long as the key was held, counted from the frame the tone began at: a tone
        // that began late ends as late, rather than short.
        const std::int64_t held =
            std::max<std::int64_t>(0, m_releasedAtNs.load(std::memory_order_relaxed) -
                                          m_pressedAtNs.load(std::memory_order_relaxed));
        m_endFrame = (held * morse::framesPerSecond + nsPerSecond / 2) / nsPerSecond;
    }
}

bool Sidetone::render(std::span<std::int16_t> out) {
    follow(m_clock());
    bool sounded = false;
    for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
        if (m_state == State::Sounding && m_endFrame >= 0 && m_frame >= m_endFrame) {
            m_state = State::Releasing;
            m_releaseLeft = rampFrames;
        }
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
