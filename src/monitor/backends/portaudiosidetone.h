// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

namespace kalventor::audio {
class PortAudioSession;
}

namespace kalventor::monitor {

class Sidetone;

/// The straight key's sidetone on the sound card: a PortAudio stream at the device's lowest
/// latency that asks the sidetone for every period while it is open, so a key press is
/// heard from the next period on. Opened when the monitoring mode is entered and closed
/// when it is left, never for an element; the window thread opens and closes it.
class PortAudioSidetone {
public:
    /// `session` keeps the audio library initialised while the stream lives; without one
    /// it starts its own.
    PortAudioSidetone(Sidetone& sidetone, std::shared_ptr<audio::PortAudioSession> session = {});
    ~PortAudioSidetone();
    PortAudioSidetone(const PortAudioSidetone&) = delete;
    PortAudioSidetone& operator=(const PortAudioSidetone&) = delete;

    /// Opens device `deviceIndex` (-1: the default) and starts the stream. Returns 0 or the
    /// audio library's error number.
    int open(int deviceIndex);
    void close();
    [[nodiscard]] bool isOpen() const { return m_stream != nullptr; }
    /// From a frame leaving the callback to the speaker, as the library tells it.
    [[nodiscard]] std::chrono::microseconds latency() const;
    /// How many times the device ran out of frames before the callback came, as far as
    /// the library tells (a tone then breaks up).
    [[nodiscard]] std::uint64_t underflows() const {
        return m_underflows.load(std::memory_order_relaxed);
    }

    /// Called by the audio library on its thread.
    void render(std::span<std::int16_t> out, bool underflowed);

private:
    Sidetone& m_sidetone;
    std::shared_ptr<audio::PortAudioSession> m_session;
    void* m_stream = nullptr;
    std::atomic<std::uint64_t> m_underflows{0};
};

} // namespace kalventor::monitor
