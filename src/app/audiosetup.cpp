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

/// A sound-card output that keeps the audio library initialised while it lives.
class SessionOutput final : public audio::AudioOutput {
public:
    SessionOutput() : m_session(sharedSession()) {}
    int open(int deviceIndex) override {
        return m_session->error() != 0 ? m_session->error() : m_card.open(deviceIndex);
    }
    void close() override { m_card.close(); }
    int write(std::span<const std::int16_t> values, audio::BufferId id,
              audio::BufferKind kind) override {
        return m_card.write(values, id, kind);
    }
    int reset() override { return m_card.reset(); }
    void setPaused(bool paused) override { m_card.setPaused(paused); }
    void setVolume(double volume) override { m_card.setVolume(volume); }
    [[nodiscard]] double volume() const override { return m_card.volume(); }
    [[nodiscard]] std::chrono::microseconds latency() const override { return m_card.latency(); }
    void setCompletionHandler(CompletionHandler handler) override {
        m_card.setCompletionHandler(std::move(handler));
    }

private:
    std::shared_ptr<audio::PortAudioSession> m_session; // declared first: outlives the card
    audio::PortAudioOutput m_card;
};

} // namespace

AudioSetup::OutputFactory AudioSetup::soundCardOutputs() {
    return [] { return std::make_unique<SessionOutput>(); };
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
