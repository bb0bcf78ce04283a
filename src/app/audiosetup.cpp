// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/audiosetup.h"

#include "app/firstplayoutput.h"
#include "audio/backends/nullaudiooutput.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/playbackengine.h"

#include <mutex>

namespace kalventor::app {

// Each call of the returned factory makes a new PortAudio output on the shared session, so the
// library stays started while that output lives.
AudioSetup::OutputFactory AudioSetup::soundCardOutputs() {
    return
        [] { return std::make_unique<audio::PortAudioOutput>(audio::PortAudioSession::shared()); };
}

AudioSetup::DeviceLister AudioSetup::soundCardDevices() {
    // the lister keeps the library started once it has listed: the card opened at the first
    // play then finds it ready
    struct Held {
        // The mutex guards `session`, since the lister may run on several threads at once.
        std::mutex mutex;
        // Holds the latest session so the library stays started after the lister returns; each
        // listing replaces it with the shared one.
        std::shared_ptr<audio::PortAudioSession> session;
    };
    auto held = std::make_shared<Held>();
    return [held] {
        auto session = audio::PortAudioSession::shared();
        // A session whose error() is not 0 did not start; the lister then returns an empty list
        // instead of asking for devices, yet still keeps that session.
        const bool started = session->error() == 0;
        const std::lock_guard lock(held->mutex);
        held->session = std::move(session);
        return started ? audio::PortAudioSession::devices() : std::vector<audio::AudioDeviceInfo>{};
    };
}

AudioSetup::AudioSetup(base::Clock& clock, OutputFactory outputs)
    : m_clock(clock), m_outputs(std::move(outputs)) {}

// The output is closed before the unique_ptr destroys it.
AudioSetup::~AudioSetup() {
    if (m_output != nullptr) {
        m_output->close();
    }
}

// Without an output this reports 0 microseconds.
std::chrono::microseconds AudioSetup::latency() const {
    return m_output ? m_output->latency() : std::chrono::microseconds{0};
}

void AudioSetup::release(audio::PlaybackEngine& engine) {
    // The engine drops its pointer first: assigning m_output below destroys the old output, which
    // the engine would otherwise still point at.
    engine.setOutput(nullptr, false);
    if (m_output != nullptr) {
        m_output->close();
    }
    m_output = std::make_unique<audio::NullAudioOutput>(m_clock);
    // The no-sound output is passed with true, as attach() does after a failed open.
    engine.setOutput(m_output.get(), true);
}

void AudioSetup::attachOnFirstPlay(audio::PlaybackEngine& engine, int deviceIndex,
                                   FirstPlayOutput::Prepare prepare,
                                   std::function<void(int error)> failed) {
    engine.setOutput(nullptr, false);
    if (m_output != nullptr) {
        m_output->close();
    }
    // The callback captures `engine` by reference, so the engine must outlive this output.
    FirstPlayOutput::Options options{
        m_outputs, deviceIndex, std::move(prepare),
        [this, &engine, failed = std::move(failed)](int error) {
            engine.setOutput(m_output.get(), true); // its stand-in keeps time from now on
            failed(error);
        }};
    // Replacing m_output destroys the previous output, already closed above.
    m_output = std::make_unique<FirstPlayOutput>(std::move(options), m_clock);
    engine.setOutput(m_output.get(), false);
}

std::optional<int> AudioSetup::attach(audio::PlaybackEngine& engine, int deviceIndex) {
    engine.setOutput(nullptr, false);
    if (m_output != nullptr) {
        m_output->close();
        // The old output is destroyed before the factory makes a new card, so two cards are never
        // alive at once.
        m_output.reset();
    }
    auto card = m_outputs();
    // On failure the card is destroyed when the function returns; the engine gets a no-sound
    // output and the caller the error number.
    const int error = card->open(deviceIndex);
    if (error == 0) {
        m_output = std::move(card);
        engine.setOutput(m_output.get(), false);
        return std::nullopt;
    }
    m_output = std::make_unique<audio::NullAudioOutput>(m_clock);
    engine.setOutput(m_output.get(), true);
    return error;
}

} // namespace kalventor::app
