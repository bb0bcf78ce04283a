// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kalventor::audio {
struct ToneSettings;
}

namespace kalventor::monitor {

/// The straight key's tone, made as the output asks for frames: it starts in the first
/// buffer rendered after a key press, with the attack ramp of played characters, lasts as
/// long as the key was held (past the tone table's length too) and ends with their release
/// ramp, so neither edge clicks. A tone that began late, because the output asked late,
/// still lasts as long as the key was held: the element keeps its length. press() and
/// release() are called on the window thread, render() on the audio thread; they share
/// only atomics.
class Sidetone {
public:
    /// Nanoseconds on a monotonic clock; the steady clock when none is given.
    using Clock = std::function<std::int64_t()>;

    explicit Sidetone(Clock clock = {});

    /// Makes the tone of `tone` (window thread, while no output renders): the attack and one
    /// whole number of periods, looped while the key is held. The pitch is rounded to a
    /// whole hertz so that the loop joins without a step.
    void setTone(const audio::ToneSettings& tone);

    void press();
    void release();
    [[nodiscard]] bool keyDown() const { return m_down.load(std::memory_order_relaxed); }

    /// Fills `out` (interleaved stereo, 22050 Hz) and returns true when any frame sounds.
    bool render(std::span<std::int16_t> out);

    /// From the latest press to the render that began its tone (audio thread's view), or
    /// negative before the first.
    [[nodiscard]] std::chrono::nanoseconds lastStartDelay() const {
        return std::chrono::nanoseconds(m_startDelayNs.load(std::memory_order_acquire));
    }
    /// How many presses have begun sounding.
    [[nodiscard]] std::uint64_t tonesStarted() const {
        return m_started.load(std::memory_order_acquire);
    }

private:
    enum class State { Silent, Sounding, Releasing };

    [[nodiscard]] std::int32_t toneAt(std::int64_t frame) const;
    void follow(std::int64_t now);

    Clock m_clock;
    std::vector<std::int16_t> m_tone; ///< attack + loop, one channel
    std::int64_t m_loopFrames = 1;
    std::atomic<bool> m_down{false};
    std::atomic<std::uint64_t> m_presses{0};
    std::atomic<std::int64_t> m_pressedAtNs{0};
    std::atomic<std::int64_t> m_releasedAtNs{0};
    std::atomic<std::int64_t> m_startDelayNs{-1};
    std::atomic<std::uint64_t> m_started{0};
    // audio thread only
    State m_state = State::Silent;
    std::uint64_t m_seenPresses = 0;
    std::int64_t m_frame = 0;
    /// While sounding: the frame the release ramp begins at, once the key is up.
    std::int64_t m_endFrame = -1;
    int m_releaseLeft = 0;
};

} // namespace kalventor::monitor
