// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <chrono>
#include <cstdint>

namespace kalventor::audio {

/// Tells when a running output stream has stopped playing: the audio library no longer
/// calls it for sound while some is waiting (the sound server went away), or says the
/// stream is no longer active. Kept apart from the library so that it runs on made-up
/// times in tests.
class StallWatch {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// What the stream showed at one look.
    struct Look {
        std::uint64_t calls = 0; ///< how many times the library has called the stream so far
        bool waiting = false;    ///< sound is queued or still to be played out
        bool active = true;      ///< the library counts the stream as running
    };

    explicit StallWatch(std::chrono::milliseconds limit) : m_limit(limit) {}

    /// Starts watching afresh at `now`, as a stream (re)started does.
    void restart(TimePoint now);
    /// True when the stream has stopped playing by `now`.
    [[nodiscard]] bool stalled(const Look& look, TimePoint now);
    [[nodiscard]] std::chrono::milliseconds limit() const { return m_limit; }

private:
    std::chrono::milliseconds m_limit;
    std::uint64_t m_calls = 0;
    TimePoint m_progress{}; ///< when the stream was last seen playing or idle
};

} // namespace kalventor::audio
