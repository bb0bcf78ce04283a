// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kalventor::audio {

/// A sound device as the sound-card panel and `kalventor-cli --list-devices` show it.
struct AudioDeviceInfo {
    int index = -1;
    std::string name;
    int maxOutputChannels = 0;
    int maxInputChannels = 0;
};

/// Keeps the audio library initialised while alive. ALSA prints its probing of absent
/// devices on stderr; that chatter is silenced while the library starts.
class PortAudioSession {
public:
    PortAudioSession();
    ~PortAudioSession();
    PortAudioSession(const PortAudioSession&) = delete;
    PortAudioSession& operator=(const PortAudioSession&) = delete;

    /// 0 when the library started, else its error number.
    [[nodiscard]] int error() const { return m_error; }

    [[nodiscard]] static std::vector<AudioDeviceInfo> devices();

    /// The process's one session, started by the first caller on any thread; a caller that
    /// comes while another starts it waits for it. It ends when the last holder lets go.
    [[nodiscard]] static std::shared_ptr<PortAudioSession> shared();

private:
    int m_error = 0;
};

} // namespace kalventor::audio
