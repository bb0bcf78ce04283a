// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"

#include <deque>
#include <vector>

namespace kalventor::test {

/// A sound device for tests: records every buffer written and completes them only when
/// the test says so; a write can be made to fail. It keeps the contract of the real devices:
/// a closed device refuses writes and never reports what it dropped, a reset leaves the
/// dropped buffers to be reported later, never from inside the call. It starts open, as
/// most tests hand it straight to the engine.
class FakeAudioOutput final : public audio::AudioOutput {
public:
    struct Written {
        std::vector<std::int16_t> values;
        audio::BufferId id = 0;
        audio::BufferKind kind = audio::BufferKind::Character;
        bool steady = false; ///< written while a steady play was asked for
    };

    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, audio::BufferId id,
              audio::BufferKind kind) override;
    int reset() override;
    /// Holds the request among the pending buffers when `holdPlayedOut` is set, as a device
    /// still sounding does; otherwise all has been played already.
    bool notifyPlayedOut(audio::BufferId id) override;
    void setSteadyPlay(bool steady) override { steadyPlay = steady; }
    void setPaused(bool paused) override { m_paused = paused; }
    void setVolume(double volume) override { m_volume = volume; }
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] std::chrono::microseconds latency() const override { return {}; }
    void setCompletionHandler(CompletionHandler handler) override;
    void setFailureHandler(const FailureHandler& handler) override;

    /// The device stops playing on its own, as when its sound server goes away: the failure
    /// handler hears `error` and every later write returns it until the next open. What is
    /// pending stays for the test to complete.
    void stopPlaying(int error);
    /// Completes the oldest pending buffer; false when none is pending.
    bool completeNext();
    /// Completes buffers until none is pending or `limit` were completed.
    int completeAll(int limit = 100000);
    [[nodiscard]] std::size_t pendingCount() const { return m_pending.size(); }
    [[nodiscard]] bool isOpen() const { return m_open; }

    std::vector<Written> written;
    std::vector<audio::BufferId> playedOutRequests; ///< the requests held, in order
    int failNextWrites = 0;                         ///< this many writes return writeError
    int writeError = 5;
    int openError = 0;
    int closedError = 9988; ///< what a write to the closed device returns
    int openedDevice = -1;  ///< the device number of the last successful open
    int resets = 0;
    bool holdPlayedOut = false;
    bool steadyPlay = false;

private:
    std::deque<audio::BufferId> m_pending;
    CompletionHandler m_handler;
    FailureHandler m_failureHandler;
    int m_failure = 0;
    bool m_open = true;
    bool m_paused = false;
    double m_volume = 1.0;
};

} // namespace kalventor::test
