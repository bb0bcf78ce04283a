// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <portaudio.h>
#include <vector>

namespace kalventor::audio {

class PortAudioSession;

/// Every output stream is stereo: the two channels carry the same tone.
constexpr int stereoChannels = 2;

/// How deep an output stream's cushion is.
enum class StreamLatency {
    /// The device's lowest latency in small periods: a key or a typed character is heard at
    /// once, at the risk of a dropout when the machine is loaded.
    Low,
    /// The device's safe latency: a long play never drops out, its start is heard later.
    Safe,
};

/// Frames the callback fills at a time at the low latency: 2.9 ms at the program's rate.
constexpr unsigned long lowLatencyFrames = 64;

/// A running stereo 16-bit output stream at the program's rate, or the library's error.
struct StereoOutputStream {
    PaStream* stream = nullptr;
    PaError error = paNoError;
    bool realtimeRequested = false; ///< its callback asked for real-time scheduling (ALSA)
};

/// Opens and starts an output stream on `deviceIndex` (-1: the default device) with the
/// cushion `latency`. A device that opens but cannot play is refused here, and so is
/// everything when the session's library failed to start.
[[nodiscard]] StereoOutputStream openStereoOutput(const PortAudioSession* session, int deviceIndex,
                                                  StreamLatency latency, PaStreamCallback* callback,
                                                  void* user);

/// The ids of this process's threads.
[[nodiscard]] std::vector<int> threadIds();
/// Gives the threads started since `before` that run at normal priority the real-time
/// priority of the library's callback thread, where the system allows it. The sound
/// server's ALSA plugin hands the samples over on a thread of its own, holding a lock that
/// the callback waits for: left at normal priority, a loaded machine preempts it and the
/// real-time callback misses its period all the same (the tone breaks up).
void raiseNewThreads(const std::vector<int>& before);

/// Stops a stream at once and closes it.
void closeStream(PaStream* stream);

} // namespace kalventor::audio
