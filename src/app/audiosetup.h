// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "app/firstplayoutput.h"
#include "audio/audiooutput.h"
#include "audio/backends/portaudiosession.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kalventor::base {
class Clock;
}
namespace kalventor::audio {
class PlaybackEngine;
}

namespace kalventor::app {

/// Chooses the sound device: the sound card when it opens, otherwise the no-sound stand-in
/// that keeps time. Owns whichever it chose.
class AudioSetup {
public:
    using OutputFactory = std::function<std::unique_ptr<audio::AudioOutput>()>;
    using DeviceLister = std::function<std::vector<audio::AudioDeviceInfo>()>;

    /// The sound card through PortAudio (the library stays initialised while any output or
    /// lister made here lives, the lister from its first listing on). The lister may run on
    /// any thread.
    static OutputFactory soundCardOutputs();
    static DeviceLister soundCardDevices();

    AudioSetup(base::Clock& clock, OutputFactory outputs);
    ~AudioSetup();
    AudioSetup(const AudioSetup&) = delete;
    AudioSetup& operator=(const AudioSetup&) = delete;

    /// Opens device `deviceIndex` (-1: default) and hands the result to `engine`, closing
    /// the device used before. Returns the error number when the card could not be opened
    /// (the engine then runs in no-sound mode).
    std::optional<int> attach(audio::PlaybackEngine& engine, int deviceIndex);
    /// Hands `engine` a card that opens device `deviceIndex` when it first plays, once
    /// `prepare` has the sound system ready, closing the device used before. When the card
    /// does not open then, the engine keeps time without sound and `failed` hears the error
    /// on the window thread.
    void attachOnFirstPlay(audio::PlaybackEngine& engine, int deviceIndex,
                           FirstPlayOutput::Prepare prepare, std::function<void(int error)> failed);
    /// Closes the sound card for the sound-card input; the engine keeps time without sound
    /// until the next attach().
    void release(audio::PlaybackEngine& engine);
    /// How long the sound written now takes to be heard (0 without a sound card).
    [[nodiscard]] std::chrono::microseconds latency() const;

private:
    base::Clock& m_clock;
    OutputFactory m_outputs;
    std::unique_ptr<audio::AudioOutput> m_output;
};

} // namespace kalventor::app
