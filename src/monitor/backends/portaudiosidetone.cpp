// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/backends/portaudiosidetone.h"

#include "audio/backends/portaudiosession.h"
#include "audio/backends/portaudiostream.h"
#include "monitor/sidetone.h"

#include <cmath>
#include <portaudio.h>
#include <span>

namespace kalventor::monitor {

namespace {

// The output buffer is interleaved 16-bit stereo, so it holds frames × stereoChannels samples; the
// library's underflow flag is passed on to be counted.
int renderCallback(const void* input, void* output, unsigned long frames,
                   const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user) {
    (void)input;
    (void)time;
    static_cast<PortAudioSidetone*>(user)->render(
        std::span(static_cast<std::int16_t*>(output),
                  static_cast<std::size_t>(frames) * audio::stereoChannels),
        (flags & paOutputUnderflow) != 0);
    return paContinue;
}

} // namespace

PortAudioSidetone::PortAudioSidetone(Sidetone& sidetone,
                                     std::shared_ptr<audio::PortAudioSession> session)
    : m_sidetone(sidetone),
      // Without a session of its own, the stream would close under it when the program's
      // output, and with it the last session, is replaced.
      m_session(session != nullptr ? std::move(session)
                                   : std::make_shared<audio::PortAudioSession>()) {}

// The stream is closed before the object its callback receives goes away.
PortAudioSidetone::~PortAudioSidetone() {
    close();
}

int PortAudioSidetone::open(int deviceIndex) {
    // Reopening closes the previous stream first, so only one stream renders into the sidetone at
    // a time.
    close();
    const audio::StereoOutputStream opened = audio::openStereoOutput(
        m_session.get(), deviceIndex, audio::StreamLatency::Low, renderCallback, this);
    if (opened.error != paNoError) {
        return opened.error;
    }
    // The stream is kept only on success; a failed open leaves the sidetone closed.
    m_stream = opened.stream;
    return 0;
}

void PortAudioSidetone::close() {
    if (m_stream == nullptr) {
        return;
    }
    auto* stream = static_cast<PaStream*>(m_stream);
    // Cleared before closing so isOpen reads false during teardown.
    m_stream = nullptr;
    audio::closeStream(stream);
}

void PortAudioSidetone::render(std::span<std::int16_t> out, bool underflowed) {
    if (underflowed) {
        // Relaxed order suffices: the value is a standalone count with no other data tied to it.
        m_underflows.fetch_add(1, std::memory_order_relaxed);
    }
    m_sidetone.render(out);
}

std::chrono::microseconds PortAudioSidetone::latency() const {
    if (m_stream == nullptr) {
        return {};
    }
    const PaStreamInfo* info = Pa_GetStreamInfo(static_cast<PaStream*>(m_stream));
    // The library gives seconds: 0.0116 s becomes 11600 µs; a closed stream or missing info gives
    // zero.
    return info == nullptr ? std::chrono::microseconds{}
                           : std::chrono::microseconds(std::llround(info->outputLatency * 1e6));
}

} // namespace kalventor::monitor
