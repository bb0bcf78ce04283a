// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/backends/portaudiosidetone.h"

#include "audio/backends/portaudiosession.h"
#include "monitor/sidetone.h"
#include "morse/elementtiming.h"

#include <cmath>
#include <pa_linux_alsa.h>
#include <portaudio.h>
#include <span>

namespace kalventor::monitor {

namespace {

constexpr int stereo = 2;

int renderCallback(const void* input, void* output, unsigned long frames,
                   const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user) {
    (void)input;
    (void)time;
    (void)flags;
    static_cast<Sidetone*>(user)->render(
        std::span(static_cast<std::int16_t*>(output), static_cast<std::size_t>(frames) * stereo));
    return paContinue;
}

} // namespace

PortAudioSidetone::PortAudioSidetone(Sidetone& sidetone,
                                     std::shared_ptr<audio::PortAudioSession> session)
    : m_sidetone(sidetone), m_session(std::move(session)) {}

PortAudioSidetone::~PortAudioSidetone() {
    close();
}

int PortAudioSidetone::open(int deviceIndex) {
    close();
    if (m_session != nullptr && m_session->error() != 0) {
        return m_session->error();
    }
    const PaDeviceIndex device = deviceIndex < 0 ? Pa_GetDefaultOutputDevice() : deviceIndex;
    if (device == paNoDevice || device >= Pa_GetDeviceCount()) {
        return paInvalidDevice;
    }
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (info == nullptr || info->maxOutputChannels < stereo) {
        return paInvalidDevice;
    }
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = stereo;
    parameters.sampleFormat = paInt16;
    parameters.suggestedLatency = info->defaultLowOutputLatency;
    PaStream* stream = nullptr;
    PaError error =
        Pa_OpenStream(&stream, nullptr, &parameters, morse::framesPerSecond,
                      paFramesPerBufferUnspecified, paNoFlag, renderCallback, &m_sidetone);
    if (error != paNoError) {
        return error;
    }
    const PaHostApiInfo* host = Pa_GetHostApiInfo(info->hostApi);
    if (host != nullptr && host->type == paALSA) {
        PaAlsa_EnableRealtimeScheduling(stream, 1);
    }
    error = Pa_StartStream(stream);
    if (error != paNoError) {
        Pa_CloseStream(stream);
        return error;
    }
    m_stream = stream;
    return 0;
}

void PortAudioSidetone::close() {
    if (m_stream == nullptr) {
        return;
    }
    auto* stream = static_cast<PaStream*>(m_stream);
    m_stream = nullptr;
    Pa_AbortStream(stream);
    Pa_CloseStream(stream);
}

std::chrono::microseconds PortAudioSidetone::latency() const {
    if (m_stream == nullptr) {
        return {};
    }
    const PaStreamInfo* info = Pa_GetStreamInfo(static_cast<PaStream*>(m_stream));
    return info == nullptr ? std::chrono::microseconds{}
                           : std::chrono::microseconds(std::llround(info->outputLatency * 1e6));
}

} // namespace kalventor::monitor
