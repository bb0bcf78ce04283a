// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace kalventor::audio {

/// The sound card's written buffers and the timing of what it reports, kept apart from the
/// audio library so that it runs on made-up times in tests. Times are seconds on one
/// monotonic clock; a render is told when its first frame will reach the speaker.
///
/// A character that is the last buffer queued is reported as soon as its remaining frames
/// fit in one render, so that its successor is written in time and joins it without a gap.
/// When none follows, the end of play waits for requestPlayedOut(): that report comes when
/// the last frame of the last character has actually been played.
/// Not thread-safe: the owner serialises the audio thread's render() with the rest.
class OutputQueue {
public:
    static constexpr int channels = 2;

    /// What a render leaves the UI thread to do.
    struct Rendered {
        std::vector<BufferId> reports; ///< character buffers to report now
        bool ended = false;            ///< a buffer ended: check() may have something due
    };

    /// What check() found due at the time it was given.
    struct Due {
        std::optional<BufferId> playedOut; ///< report it now
        bool idle = false; ///< everything written has been played: the stream may stop
        std::optional<double> checkAgainAt;
    };

    /// Queues a copy of `values` behind the others; a filler not yet started is dropped
    /// first, one under way is cut.
    void push(std::span<const std::int16_t> values, BufferId id, BufferKind kind);
    /// Fills `out` (interleaved stereo) from the queue, silence where it runs out; the first
    /// frame of `out` reaches the speaker at `dacTime`.
    Rendered render(std::span<std::int16_t> out, double volume, double dacTime);
    /// Drops every buffer and returns the characters not yet reported (a reset).
    std::vector<BufferId> drop();
    /// Drops everything and forgets a played-out request (a close).
    void clear();
    /// Drops everything and returns every id still owed a report: the characters not yet
    /// reported, then the played-out request (the device stopped playing).
    std::vector<BufferId> abandon();
    [[nodiscard]] bool empty() const { return m_queue.empty(); }
    /// Something is still to be played: a buffer, or the end a played-out request waits for.
    [[nodiscard]] bool busy() const { return !m_queue.empty() || m_playedOut.has_value(); }
    /// Everything written has been played by `now`: the stream can be replaced unheard.
    [[nodiscard]] bool heardAll(double now) const { return !busy() && m_lastFrameEnd <= now; }

    /// Asks for `id` once the last frame of the last character written has been played;
    /// false when it already has been at `now` (nothing will be reported).
    bool requestPlayedOut(BufferId id, double now);
    /// What is due at `now`, and when to look again.
    Due check(double now);

private:
    struct Buffer {
        std::vector<std::int16_t> values;
        std::size_t position = 0;
        BufferId id = 0;
        BufferKind kind = BufferKind::Character;
        bool reported = false;
    };

    [[nodiscard]] bool charactersQueued() const;
    void reportEarly(std::size_t valuesPerRender, Rendered& rendered);

    std::deque<Buffer> m_queue;
    double m_lastCharacterEnd = 0; ///< when the last character's last frame is played
    double m_lastFrameEnd = 0;     ///< when the last written frame is played
    std::optional<BufferId> m_playedOut;
};

} // namespace kalventor::audio
