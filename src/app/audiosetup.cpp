// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/audiosetup.h"

#include "audio/backends/nullaudiooutput.h"
#include "audio/backends/portaudiooutput.h"
#include "audio/playbackengine.h"

namespace kalventor::app {

AudioSetup::AudioSetup(base::Clock& clock) : m_clock(clock) {}

AudioSetup::~AudioSetup() {
    if (m_output != nullptr) {
        m_output->close();
    }
}

std::optional<int> AudioSetup::attach(audio::PlaybackEngine& engine, int deviceIndex) {
    engine.setOutput(nullptr, false);
    if (m_output != nullptr) {
        m_output->close();
        m_output.reset();
    }
    if (m_session == nullptr) {
        m_session = std::make_unique<audio::PortAudioSession>();
    }
    int error = m_session->error();
    if (error == 0) {
        auto card = std::make_unique<audio::PortAudioOutput>();
        error = card->open(deviceIndex);
        if (error == 0) {
            m_output = std::move(card);
            engine.setOutput(m_output.get(), false);
            return std::nullopt;
        }
    }
    m_output = std::make_unique<audio::NullAudioOutput>(m_clock);
    engine.setOutput(m_output.get(), true);
    return error;
}

} // namespace kalventor::app
