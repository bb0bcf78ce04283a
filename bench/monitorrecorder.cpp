// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitorrecorder.h"

#include "audio/backends/portaudiooutput.h"
#include "audio/backends/portaudiostream.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <cstdlib>
#include <pa_linux_alsa.h>
#include <portaudio.h>

namespace kalventor::bench {

namespace {

// Ten minutes of frames at the program's rate; once this is full, `captured` drops every later
// buffer rather than grow the vector.
constexpr std::size_t reservedFrames = 10U * 60U * morse::framesPerSecond;

// Runs on the audio library's thread. The delay is `currentTime - inputBufferAdcTime` when that is
// positive, and 0 when there is no time info or the capture time is not earlier. It always returns
// paContinue, so the stream keeps running.
int recordCallback(const void* input, void* output, unsigned long frames,
                   const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user) {
    (void)output;
    (void)flags;
    // only the delay from capture to now is taken from the library's own clock
    const double delay = time != nullptr && time->currentTime > time->inputBufferAdcTime
                             ? time->currentTime - time->inputBufferAdcTime
                             : 0.0;
    // A callback without input stores nothing and adds no date entry.
    if (input != nullptr) {
        static_cast<MonitorRecorder*>(user)->captured(static_cast<const std::int16_t*>(input),
                                                      frames, delay);
    }
    return paContinue;
}

} // namespace

// Both vectors are reserved here so that `captured` never has to allocate. There is one date entry
// per 16 frames, which at the 128 frames per buffer asked for in `start` leaves eight times the
// entries needed.
MonitorRecorder::MonitorRecorder() {
    m_frames.reserve(reservedFrames);
    m_callbacks.reserve(reservedFrames / 16);
}

// Stopping first keeps the callback from reaching a destroyed object.
MonitorRecorder::~MonitorRecorder() {
    stop();
}

bool MonitorRecorder::start() {
    const PaDeviceIndex device = Pa_GetDefaultInputDevice();
    if (device == paNoDevice) {
        return false;
    }
    const PaDeviceInfo* info = Pa_GetDeviceInfo(device);
    if (info == nullptr || info->maxInputChannels < 1) {
        return false;
    }
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = 1;
    parameters.sampleFormat = paInt16;
    parameters.suggestedLatency = info->defaultLowInputLatency;
    // The library's threads before the stream opens, so that `raiseNewThreads` can pick out those
    // the stream adds.
    const std::vector<int> before = audio::threadIds();
    PaStream* stream = nullptr;
    if (Pa_OpenStream(&stream, &parameters, nullptr, morse::framesPerSecond, 128, paNoFlag,
                      recordCallback, this) != paNoError) {
        return false;
    }
    const PaHostApiInfo* host = Pa_GetHostApiInfo(info->hostApi);
    const bool alsa = host != nullptr && host->type == paALSA;
    if (alsa) {
        // a recording that drops frames under load would date the rest wrongly
        PaAlsa_EnableRealtimeScheduling(stream, 1);
    }
    // If opening fails there is nothing to close. If starting fails, the opened stream must be
    // closed here.
    if (Pa_StartStream(stream) != paNoError) {
        Pa_CloseStream(stream);
        return false;
    }
    // The stream's threads exist only once it has started, so they are raised here, after the
    // start.
    if (alsa) {
        audio::raiseNewThreads(before);
    }
    m_stream = stream;
    return true;
}

// Abort discards pending buffers. Recorded frames stay, and a second call does nothing.
void MonitorRecorder::stop() {
    if (m_stream != nullptr) {
        Pa_AbortStream(static_cast<PaStream*>(m_stream));
        Pa_CloseStream(static_cast<PaStream*>(m_stream));
        m_stream = nullptr;
    }
}

// Dates the buffer's first frame as now less the capture delay. Its offset then subtracts the time
// of the frames already held: at a rate of 8000 per second, with 8000 frames held, the offset is
// capturedAt - 1 s.
void MonitorRecorder::captured(const std::int16_t* frames, unsigned long count,
                               double captureDelay) {
    const double capturedAt = audio::PortAudioOutput::now() - captureDelay;
    const std::lock_guard lock(m_mutex);
    // The whole buffer is dropped so the frames already held keep their dates.
    if (m_frames.size() + count > m_frames.capacity()) {
        return; // full: never allocate on the audio thread
    }
    if (m_callbacks.size() < m_callbacks.capacity()) {
        m_callbacks.push_back({m_frames.size(), capturedAt - static_cast<double>(m_frames.size()) /
                                                                 morse::framesPerSecond});
    }
    m_frames.insert(m_frames.end(), frames, frames + count);
}

// Callers must hold m_mutex. upper_bound finds the first entry starting after `frame`, and the one
// before it holds the frame. Up to 40 entries on each side are clamped so at least one remains.
// Example: index 5 of 100 entries gives entries 0 to 44, and the 23rd smallest offset is the
// median. With no entries the date is 0.
double MonitorRecorder::dateOf(std::size_t frame) const {
    if (m_callbacks.empty()) {
        return 0;
    }
    constexpr std::ptrdiff_t around = 40;
    const auto at = std::upper_bound(
        m_callbacks.begin(), m_callbacks.end(), frame,
        [](std::size_t f, const Callback& callback) { return f < callback.firstFrame; });
    const std::ptrdiff_t index = std::distance(m_callbacks.begin(), at) - 1;
    const auto size = static_cast<std::ptrdiff_t>(m_callbacks.size());
    const std::ptrdiff_t first = std::clamp<std::ptrdiff_t>(index - around, 0, size - 1);
    const std::ptrdiff_t last = std::clamp<std::ptrdiff_t>(index + around, first + 1, size);
    std::vector<double> offsets;
    for (std::ptrdiff_t i = first; i < last; ++i) {
        offsets.push_back(m_callbacks[static_cast<std::size_t>(i)].offset);
    }
    const auto middle = offsets.begin() + static_cast<std::ptrdiff_t>(offsets.size() / 2);
    std::nth_element(offsets.begin(), middle, offsets.end());
    return *middle + static_cast<double>(frame) / morse::framesPerSecond;
}

// Each pass adds the date gap times the rate, clamped to 0..size, so the result can be one past
// the last frame. With a steady median offset the first pass already lands exactly.
std::size_t MonitorRecorder::frameAt(double date) const {
    // the dates follow the nominal rate only near a frame: the estimate is refined there
    double frame = 0;
    for (int pass = 0; pass < 3; ++pass) {
        frame += (date - dateOf(static_cast<std::size_t>(frame))) * morse::framesPerSecond;
        frame = std::clamp(frame, 0.0, static_cast<double>(m_frames.size()));
    }
    return static_cast<std::size_t>(frame);
}

std::optional<double> MonitorRecorder::onsetAfter(double from, int threshold) const {
    const std::lock_guard lock(m_mutex);
    for (std::size_t n = frameAt(from); n < m_frames.size(); ++n) {
        // The sample is widened to int first, so -32768 gives 32768.
        if (std::abs(int{m_frames[n]}) >= threshold) {
            return dateOf(n);
        }
    }
    return std::nullopt;
}

std::vector<MonitorRecorder::Run>
MonitorRecorder::runsBetween(double from, double to, int threshold, int bridgeFrames) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Run> runs;
    const std::size_t last = frameAt(to);
    std::optional<std::size_t> begin;
    std::size_t end = 0;
    std::size_t n = frameAt(from);
    // a run under way at `from` began before it: not one of these
    while (n < m_frames.size() && std::abs(int{m_frames[n]}) >= threshold) {
        ++n;
    }
    for (; n < m_frames.size(); ++n) {
        if (std::abs(int{m_frames[n]}) < threshold) {
            continue;
        }
        // A silence longer than bridgeFrames closes the run, dated at the frame after its last
        // loud one. With bridgeFrames 12, loud frames at 100 and 112 stay one run, while 100 and
        // 113 split.
        if (begin && n - end > static_cast<std::size_t>(bridgeFrames)) {
            runs.push_back({dateOf(*begin), dateOf(end + 1)});
            begin.reset();
        }
        if (!begin) {
            // Runs must begin by frameAt(to), but a run already begun may end past it.
            if (n > last) {
                break;
            }
            begin = n;
        }
        end = n;
    }
    // A run still sounding when the recording ends is closed at its last loud frame.
    if (begin) {
        runs.push_back({dateOf(*begin), dateOf(end + 1)});
    }
    return runs;
}

} // namespace kalventor::bench
