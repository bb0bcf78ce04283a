// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/audioinput.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace kalventor::audio {
class PortAudioSession;
}

namespace kalventor::monitor {

class InputConverter;

/// The sound-card input on PortAudio: records the device at its own rate as float, up to
/// two channels; the audio thread only copies the frames and posts to the window thread,
/// which converts them into the decoder's blocks. A stream that stops by itself (a device
/// unplugged, a server gone) is noticed within a quarter of a second and reported.
class PortAudioInput : public QObject, public AudioInput {
    Q_OBJECT
public:
    /// Hands out the audio library's session when the input first opens.
    using SessionSource = std::function<std::shared_ptr<audio::PortAudioSession>()>;

    explicit PortAudioInput(std::shared_ptr<audio::PortAudioSession> session = {},
                            QObject* parent = nullptr);
    /// The library is started for the input only when it first opens: a program that
    /// never records never waits for it.
    explicit PortAudioInput(SessionSource session, QObject* parent = nullptr);
    ~PortAudioInput() override;
    PortAudioInput(const PortAudioInput&) = delete;
    PortAudioInput& operator=(const PortAudioInput&) = delete;

    int open(int deviceIndex) override;
    void close() override;
    [[nodiscard]] bool isOpen() const override { return m_stream != nullptr; }

    /// The audio thread's side: frames recorded.
    void recorded(const float* frames, unsigned long count);

private:
    void drain();
    void watch();

    SessionSource m_sessionSource;
    std::shared_ptr<audio::PortAudioSession> m_session;
    void* m_stream = nullptr;
    int m_channels = 0;
    std::unique_ptr<InputConverter> m_converter;
    QTimer m_watchdog;
    // shared with the audio thread
    std::mutex m_mutex;
    std::vector<float> m_pending;
    bool m_posted = false;
    std::vector<float> m_taken; // the window thread's copy
};

} // namespace kalventor::monitor
