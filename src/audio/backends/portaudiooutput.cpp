// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/portaudiooutput.h"

#include "morse/elementtiming.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <pa_linux_alsa.h>
#include <portaudio.h>

namespace kalventor::audio {

namespace {

constexpr int stereo = 2;

int streamCallback(const void* input, void* output, unsigned long frames,
                   const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user) {
    (void)input;
    (void)time;
    (void)flags;
    return static_cast<PortAudioOutput*>(user)->render(static_cast<std::int16_t*>(output), frames);
}

} // namespace

PortAudioOutput::PortAudioOutput(std::shared_ptr<PortAudioSession> session)
    : m_session(std::move(session)) {}

PortAudioOutput::~PortAudioOutput() {
    close();
}

int PortAudioOutput::open(int deviceIndex) {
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
    // Playing text wants no dropout more than a short delay: an underrun would stretch a
    // silence. The key sidetone asks for the low latency instead.
    parameters.suggestedLatency =
        m_lowLatency ? info->defaultLowOutputLatency : info->defaultHighOutputLatency;
    PaStream* stream = nullptr;
    PaError error = Pa_OpenStream(&stream, nullptr, &parameters, morse::framesPerSecond,
                                  paFramesPerBufferUnspecified, paNoFlag, streamCallback, this);
    if (error != paNoError) {
        return error;
    }
    const PaHostApiInfo* host = Pa_GetHostApiInfo(info->hostApi);
    if (host != nullptr && host->type == paALSA) {
        // The library falls back to normal priority by itself where this is not allowed.
        PaAlsa_EnableRealtimeScheduling(stream, 1);
        m_realtime = true;
    }
    error = Pa_StartStream(stream);
    if (error != paNoError) {
        Pa_CloseStream(stream);
        return error;
    }
    m_stream = stream;
    return 0;
}

void PortAudioOutput::close() {
    if (m_stream == nullptr) {
        return;
    }
    auto* stream = static_cast<PaStream*>(m_stream);
    m_stream = nullptr;
    Pa_AbortStream(stream);
    Pa_CloseStream(stream);
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
}

int PortAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    if (m_stream == nullptr) {
        return paBadStreamPtr;
    }
    const std::lock_guard lock(m_mutex);
    std::erase_if(m_queue, [](const Queued& q) { return q.kind == BufferKind::Filler; });
    m_queue.push_back(
        {std::vector<std::int16_t>(values.begin(), values.end()), 0, id, kind, false});
    return 0;
}

int PortAudioOutput::reset() {
    std::deque<Queued> dropped;
    {
        const std::lock_guard lock(m_mutex);
        dropped.swap(m_queue);
    }
    for (const auto& q : dropped) {
        if (q.kind == BufferKind::Character && !q.reported) {
            report(q.id);
        }
    }
    return 0;
}

std::chrono::microseconds PortAudioOutput::latency() const {
    if (m_stream == nullptr) {
        return {};
    }
    const PaStreamInfo* info = Pa_GetStreamInfo(static_cast<PaStream*>(m_stream));
    if (info == nullptr) {
        return {};
    }
    return std::chrono::microseconds(std::llround(info->outputLatency * 1e6));
}

void PortAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

void PortAudioOutput::report(BufferId id) {
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (m_handler) {
                m_handler(id);
            }
        },
        Qt::QueuedConnection);
}

int PortAudioOutput::render(std::int16_t* out, unsigned long frames) {
    const std::size_t wanted = static_cast<std::size_t>(frames) * stereo;
    std::fill_n(out, wanted, std::int16_t{0});
    if (m_paused) {
        return paContinue;
    }
    const double volume = m_volume;
    const std::lock_guard lock(m_mutex);
    std::size_t filled = 0;
    while (filled < wanted && !m_queue.empty()) {
        Queued& head = m_queue.front();
        const std::size_t count = std::min(wanted - filled, head.values.size() - head.position);
        for (std::size_t i = 0; i < count; ++i) {
            const double scaled = head.values[head.position + i] * volume;
            out[filled + i] = static_cast<std::int16_t>(scaled);
        }
        filled += count;
        head.position += count;
        if (head.position >= head.values.size()) {
            if (head.kind == BufferKind::Character && !head.reported) {
                report(head.id);
            }
            m_queue.pop_front();
        }
    }
    reportEarly(frames);
    return paContinue;
}

void PortAudioOutput::reportEarly(unsigned long framesPerCallback) {
    // A character that ends within the next callback is reported now, so that the engine
    // queues its successor before the device runs out.
    if (m_queue.empty()) {
        return;
    }
    Queued& head = m_queue.front();
    const std::size_t left = head.values.size() - head.position;
    if (m_queue.size() == 1 && head.kind == BufferKind::Character && !head.reported &&
        left <= static_cast<std::size_t>(framesPerCallback) * stereo) {
        head.reported = true;
        report(head.id);
    }
}

} // namespace kalventor::audio
