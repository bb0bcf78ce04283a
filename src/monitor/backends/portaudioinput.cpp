// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/backends/portaudioinput.h"

#include "audio/backends/portaudiosession.h"
#include "monitor/inputconverter.h"

#include <algorithm>
#include <cmath>
#include <portaudio.h>

namespace kalventor::monitor {

namespace {

constexpr int watchIntervalMs = 250;
// what the window thread may fall behind before the oldest frames are dropped: 10 s
constexpr double backlogSeconds = 10.0;

// Runs on the audio thread for each period; it only copies, and paContinue keeps the stream
// running.
int recordCallback(const void* input, void* output, unsigned long frames,
                   const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user) {
    (void)output;
    (void)time;
    (void)flags;
    if (input != nullptr) {
        static_cast<PortAudioInput*>(user)->recorded(static_cast<const float*>(input), frames);
    }
    return paContinue;
}

} // namespace

PortAudioInput::PortAudioInput(std::shared_ptr<audio::PortAudioSession> session, QObject* parent)
    : QObject(parent), m_session(std::move(session)) {
    m_watchdog.setInterval(watchIntervalMs);
    connect(&m_watchdog, &QTimer::timeout, this, &PortAudioInput::watch);
}

// The session stays empty until the first open asks the source for it.
PortAudioInput::PortAudioInput(SessionSource session, QObject* parent)
    : PortAudioInput(std::shared_ptr<audio::PortAudioSession>{}, parent) {
    m_sessionSource = std::move(session);
}

PortAudioInput::~PortAudioInput() {
    close();
}

int PortAudioInput::open(int deviceIndex) {
    close();
    // The source is asked once; later opens reuse the session it gave.
    if (m_session == nullptr && m_sessionSource) {
        m_session = m_sessionSource();
    }
    if (m_session != nullptr && m_session->error() != 0) {
        return m_session->error();
    }
    const PaDeviceIndex device = deviceIndex < 0 ? Pa_GetDefaultInputDevice() : deviceIndex;
    // A negative deviceIndex means the system's input; paNoDevice comes back when there is none.
    if (device == paNoDevice || device >= Pa_GetDeviceCount()) {
        return paInvalidDevice;
    }
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (info == nullptr || info->maxInputChannels < 1) {
        return paInvalidDevice;
    }
    // A mono device is recorded as one channel, anything wider as two.
    m_channels = std::min(info->maxInputChannels, 2);
    // The device's own rate, e.g. 44100.0 becoming 44100, is passed to the converter with the
    // channel count.
    const int rate = static_cast<int>(std::lround(info->defaultSampleRate));
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = m_channels;
    parameters.sampleFormat = paFloat32;
    parameters.suggestedLatency = info->defaultLowInputLatency;
    PaStream* stream = nullptr;
    PaError error = Pa_OpenStream(&stream, &parameters, nullptr, rate, paFramesPerBufferUnspecified,
                                  paNoFlag, recordCallback, this);
    if (error != paNoError) {
        return error;
    }
    // Built before the stream starts, since the first callback may already post a drain.
    m_converter = std::make_unique<InputConverter>(
        rate, m_channels, [this](std::span<std::uint8_t> block) { deliver(block); });
    m_pending.reserve(static_cast<std::size_t>(rate) * static_cast<std::size_t>(m_channels));
    error = Pa_StartStream(stream);
    // On a failed start nothing is left open: m_stream stays null and the watchdog is never
    // started.
    if (error != paNoError) {
        Pa_CloseStream(stream);
        m_converter.reset();
        return error;
    }
    m_stream = stream;
    m_watchdog.start();
    return 0;
}

void PortAudioInput::close() {
    m_watchdog.stop();
    if (m_stream != nullptr) {
        // Cleared first so isOpen is false while the stream is torn down.
        auto* stream = static_cast<PaStream*>(m_stream);
        m_stream = nullptr;
        Pa_AbortStream(stream);
        Pa_CloseStream(stream);
    }
    m_converter.reset();
    // A drain already queued finds the converter gone and nothing pending.
    const std::lock_guard lock(m_mutex);
    m_pending.clear();
}

void PortAudioInput::recorded(const float* frames, unsigned long count) {
    const std::lock_guard lock(m_mutex);
    const std::size_t samples = count * static_cast<unsigned long>(m_channels);
    // With two channels this is 10 × 192000 × 2 = 3,840,000 floats; a callback whose frames would
    // pass it is not stored.
    const auto limit = static_cast<std::size_t>(backlogSeconds * 192000 * m_channels);
    if (m_pending.size() + samples <= limit) {
        m_pending.insert(m_pending.end(), frames, frames + samples);
    }
    // Only one drain is queued at a time; later callbacks just append until it runs.
    if (!m_posted) {
        m_posted = true;
        QMetaObject::invokeMethod(this, &PortAudioInput::drain, Qt::QueuedConnection);
    }
}

void PortAudioInput::drain() {
    {
        const std::lock_guard lock(m_mutex);
        m_posted = false;
        // Swapping keeps the lock short: conversion and delivery happen outside it, on the window
        // thread.
        m_taken.swap(m_pending);
        m_pending.clear();
    }
    if (m_converter != nullptr && !m_taken.empty()) {
        m_converter->write(m_taken);
    }
    m_taken.clear();
}

void PortAudioInput::watch() {
    if (m_stream == nullptr) {
        return;
    }
    // The call returns 1 while running, 0 once stopped and a negative error number on failure.
    const PaError active = Pa_IsStreamActive(static_cast<PaStream*>(m_stream));
    if (active == 1) {
        return;
    }
    // Closing first means the failure handler sees a closed input and may reopen it; a stream that
    // stopped without an error is reported as paUnanticipatedHostError.
    close();
    fail(active < 0 ? active : paUnanticipatedHostError);
}

} // namespace kalventor::monitor
