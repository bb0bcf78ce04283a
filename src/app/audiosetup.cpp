// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/audiosetup.h"

#include "audio/backends/nullaudiooutput.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/playbackengine.h"

namespace kalventor::app {

namespace {

std::shared_ptr<audio::PortAudioSession> sharedSession() {
    static std::weak_ptr<audio::PortAudioSession> current;
    auto session = current.lock();
    if (session == nullptr) {
        session = std::make_shared<audio::PortAudioSession>();
        current = session;
    }
    return session;
}

} // namespace

AudioSetup::OutputFactory AudioSetup::soundCardOutputs() {
    return [] { return std::make_unique<audio::PortAudioOutput>(sharedSession()); };
}

AudioSetup::DeviceLister AudioSetup::soundCardDevices() {
    return [] {
        const auto session = sharedSession();
        return session->error() == 0 ? audio::PortAudioSession::devices()
                                     : std::vector<audio::AudioDeviceInfo>{};
    };
}

AudioSetup::AudioSetup(base::Clock& clock, OutputFactory outputs)
    : m_clock(clock), m_outputs(std::move(outputs)) {}

AudioSetup::~AudioSetup() {
    if (m_output != nullptr) {
        m_output->close();
    }
}

std::chrono::microseconds AudioSetup::latency() const {
    return m_output ? m_output->latency() : std::chrono::microseconds{0};
}

void AudioSetup::release(audio::PlaybackEngine& engine) {
    engine.setOutput(nullptr, false);
    if (m_output != nullptr) {
        m_output->close();
    }
    m_output = std::make_unique<audio::NullAudioOutput>(m_clock);
    engine.setOutput(m_output.get(), true);
}

std::optional<int> AudioSetup::attach(audio::PlaybackEngine& engine, int deviceIndex) {
    engine.setOutput(nullptr, false);
    if (m_output != nullptr) {
        m_output->close();
        m_output.reset();
    }
    auto card = m_outputs();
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
