// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Records the sound server's default input (a null sink's monitor, set up by
// bench/with_pulse.sh) and tells when each recorded frame reached the server.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace kalventor::bench {

/// A mono 16-bit recording at the program's rate, each frame dated on the steady clock
/// (seconds, as PortAudioOutput::now()). A callback's frames are dated from the delay the
/// audio library gives between their capture and the callback, itself the sound server's
/// latency report for the recording stream. A frame is dated by the median of the callbacks
/// around it (on the nominal rate), so the jitter of a single report does not count and a
/// dropped buffer shifts only the dates near it.
class MonitorRecorder {
public:
    MonitorRecorder();
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    /// Starts recording the default input; false when there is none.
    bool start();
    void stop();

    /// The first frame at or after `from` (steady seconds) whose level reaches `threshold`,
    /// as its date; nullopt when none has been recorded yet.
    [[nodiscard]] std::optional<double> onsetAfter(double from, int threshold) const;
    /// The runs of sound (frames at or above `threshold`, with silences shorter than
    /// `bridgeFrames` inside a run) that begin between `from` and `to`, as their begin and
    /// end dates.
    struct Run {
        double begin = 0;
        double end = 0;
    };
    [[nodiscard]] std::vector<Run> runsBetween(double from, double to, int threshold,
                                               int bridgeFrames) const;

    /// Called by the audio library on its thread.
    void captured(const std::int16_t* frames, unsigned long count, double captureDelay);

private:
    [[nodiscard]] double dateOf(std::size_t frame) const;
    [[nodiscard]] std::size_t frameAt(double date) const;

    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_frames;
    struct Callback {
        std::size_t firstFrame = 0;
        double offset = 0; ///< its first frame's date less the frame's index, in seconds
    };
    std::vector<Callback> m_callbacks;
    void* m_stream = nullptr;
};

} // namespace kalventor::bench
