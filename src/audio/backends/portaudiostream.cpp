// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/portaudiostream.h"

#include "audio/backends/portaudiosession.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <filesystem>
#include <pa_linux_alsa.h>
#include <sched.h>
#include <string>

namespace kalventor::audio {

std::vector<int> threadIds() {
    std::vector<int> ids;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task", error)) {
        try {
            ids.push_back(std::stoi(entry.path().filename().string()));
        } catch (const std::exception&) {
            // not a thread's folder
        }
    }
    return ids;
}

void raiseNewThreads(const std::vector<int>& before) {
    sched_param priority{};
    priority.sched_priority = sched_get_priority_min(SCHED_FIFO);
    for (const int id : threadIds()) {
        if (std::find(before.begin(), before.end(), id) == before.end() &&
            sched_getscheduler(id) == SCHED_OTHER) {
            // refused without the right to real-time scheduling: it then stays as it was
            (void)sched_setscheduler(id, SCHED_FIFO, &priority);
        }
    }
}

StereoOutputStream openStereoOutput(const PortAudioSession* session, int deviceIndex,
                                    StreamLatency latency, PaStreamCallback* callback, void* user) {
    if (session != nullptr && session->error() != 0) {
        return {.error = session->error()};
    }
    const PaDeviceIndex device = deviceIndex < 0 ? Pa_GetDefaultOutputDevice() : deviceIndex;
    if (device == paNoDevice || device >= Pa_GetDeviceCount()) {
        return {.error = paInvalidDevice};
    }
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (info == nullptr || info->maxOutputChannels < stereoChannels) {
        return {.error = paInvalidDevice};
    }
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = stereoChannels;
    parameters.sampleFormat = paInt16;
    const bool low = latency == StreamLatency::Low;
    parameters.suggestedLatency =
        low ? info->defaultLowOutputLatency : info->defaultHighOutputLatency;
    // Left to itself the library picks periods of half the cushion or more: a key pressed
    // just after a callback would wait for the whole period before it is even rendered.
    const unsigned long framesPerBuffer = low ? lowLatencyFrames : paFramesPerBufferUnspecified;
    const std::vector<int> before = threadIds();
    StereoOutputStream opened;
    opened.error = Pa_OpenStream(&opened.stream, nullptr, &parameters, morse::framesPerSecond,
                                 framesPerBuffer, paNoFlag, callback, user);
    if (opened.error != paNoError) {
        return {.error = opened.error};
    }
    const PaHostApiInfo* host = Pa_GetHostApiInfo(info->hostApi);
    if (host != nullptr && host->type == paALSA) {
        // The library falls back to normal priority by itself where this is not allowed.
        PaAlsa_EnableRealtimeScheduling(opened.stream, 1);
        opened.realtimeRequested = true;
    }
    opened.error = Pa_StartStream(opened.stream);
    if (opened.error != paNoError) {
        Pa_CloseStream(opened.stream);
        return {.error = opened.error};
    }
    if (opened.realtimeRequested) {
        raiseNewThreads(before);
    }
    return opened;
}

void closeStream(PaStream* stream) {
    Pa_AbortStream(stream);
    Pa_CloseStream(stream);
}

} // namespace kalventor::audio
