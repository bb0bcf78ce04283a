// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <portaudio.h>

namespace kalventor::audio {

class PortAudioSession;

/// Every output stream is stereo: the two channels carry the same tone.
constexpr int stereoChannels = 2;

/// A running stereo 16-bit output stream at the program's rate, or the library's error.
struct StereoOutputStream {
    PaStream* stream = nullptr;
    PaError error = paNoError;
    bool realtimeRequested = false; ///< its callback asked for real-time scheduling (ALSA)
};

/// Opens and starts an output stream on `deviceIndex` (-1: the default device) with the
/// device's low or high suggested latency. A device that opens but cannot play is refused
/// here, and so is everything when the session's library failed to start.
[[nodiscard]] StereoOutputStream openStereoOutput(const PortAudioSession* session, int deviceIndex,
                                                  bool lowLatency, PaStreamCallback* callback,
                                                  void* user);

/// Stops a stream at once and closes it.
void closeStream(PaStream* stream);

} // namespace kalventor::audio
