// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"
#include "audio/backends/outputqueue.h"
#include "audio/backends/portaudiosession.h"
#include "audio/backends/stallwatch.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace kalventor::audio {

/// The sound card through PortAudio: a callback stream at 22050 Hz, 16-bit stereo, that
/// plays the written buffers back to back and reports each one on the UI thread. A
/// character is reported a little before its last frame leaves the callback, so the next
/// one is queued in time and no silence is inserted between characters; the end of a play
/// is reported when its last frame has been played (OutputQueue keeps that timing).
///
/// The stream starts when the device is opened and plays silence between plays: a stream
/// started for each character drops out in its first element on a loaded machine (the
/// sound server begins with an empty cushion). It stops only after a long silence, to leave
/// an unused program asleep, and starts again at the next write.
///
/// It runs at the device's lowest latency, so that a typed character is heard at once; a
/// steady play (a file) reopens it with the safe latency once what was playing has been
/// heard, and the end of that play brings the low latency back the same way.
///
/// A stream whose sound server goes away is not always ended by the library: it may just
/// stop calling. A stream that has not been called for `stallLimit` while sound waits, or
/// that the library no longer runs, has failed: the failure handler hears `stoppedError`.
class PortAudioOutput final : public QObject, public AudioOutput {
public:
    /// The error of a stream that stopped playing on its own (the library's "Device
    /// unavailable").
    static constexpr int stoppedError = -9985;
    static constexpr std::chrono::milliseconds stallLimit{1000};

    /// `session` keeps the audio library initialised while this output lives; without one
    /// the caller keeps it.
    explicit PortAudioOutput(std::shared_ptr<PortAudioSession> session = {});
    ~PortAudioOutput() override;

    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) override;
    int reset() override;
    bool notifyPlayedOut(BufferId id) override;
    void setSteadyPlay(bool steady) override;
    void setPaused(bool paused) override { m_paused = paused; }
    void setVolume(double volume) override { m_volume = volume; }
    [[nodiscard]] double volume() const override { return m_volume; }
    [[nodiscard]] std::chrono::microseconds latency() const override;
    void setCompletionHandler(CompletionHandler handler) override;
    void setFailureHandler(const FailureHandler& handler) override;

    /// What went wrong, in words, for an error number of this output.
    [[nodiscard]] static std::string errorText(int error);

    /// True while the stream runs with the safe latency of a steady play.
    [[nodiscard]] bool steadyLatency() const { return m_steadyOpen; }

    /// True when the stream's thread runs with real-time scheduling.
    [[nodiscard]] bool realtimeRequested() const { return m_realtime; }
    /// True while the stream runs: from the open or a write until `idleHold()` after what
    /// was written has been played.
    [[nodiscard]] bool streamRunning() const { return m_running; }
    /// How long the stream goes on with silence once everything written has been played.
    void setIdleHold(std::chrono::milliseconds hold) { m_idleHold = hold; }
    [[nodiscard]] std::chrono::milliseconds idleHold() const { return m_idleHold; }

    /// Called by the audio library on its thread: fills `frames` frames whose first one
    /// reaches the speaker at `dacTime` (seconds on the steady clock).
    int render(std::int16_t* out, unsigned long frames, double dacTime);

    /// Seconds on the clock render() is given its times on.
    [[nodiscard]] static double now();

private:
    void report(BufferId id);
    void postCheck();
    void check();
    void stopStream();
    void stopWhenIdle();
    void startWatching();
    void watch();
    void fail(int error);
    void switchLatencyWhenHeard();

    std::shared_ptr<PortAudioSession> m_session; // first: outlives the stream
    void* m_stream = nullptr;
    bool m_running = false;
    std::mutex m_mutex;
    OutputQueue m_queue; // guarded by m_mutex
    std::atomic<bool> m_paused = false;
    std::atomic<double> m_volume = 1.0;
    /// Counts closes: what was posted before one is not delivered after it.
    std::atomic<unsigned> m_closes = 0;
    QTimer m_checkTimer;
    QTimer m_idleTimer;
    QTimer m_watchTimer;
    StallWatch m_stallWatch{stallLimit};
    std::atomic<std::uint64_t> m_calls = 0; ///< render() calls since the output was made
    int m_failure = 0;                      ///< the error every write returns once failed
    FailureHandler m_failureHandler;
    std::chrono::milliseconds m_idleHold = std::chrono::minutes(1);
    CompletionHandler m_handler;
    bool m_realtime = false;
    int m_deviceIndex = -1;
    bool m_steadyWanted = false; ///< the latency the plays ask for
    bool m_steadyOpen = false;   ///< the latency the stream was opened with
};

} // namespace kalventor::audio
