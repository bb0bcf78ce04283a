// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/portaudiooutput.h"

#include "audio/backends/portaudiostream.h"

#include <QMetaObject>
#include <algorithm>
#include <cmath>
#include <portaudio.h>

namespace kalventor::audio {

static_assert(PortAudioOutput::stoppedError == paDeviceUnavailable);

namespace {

// Often enough that a stall is told within a quarter of a second of its limit.
constexpr std::chrono::milliseconds watchInterval{250};

int streamCallback(const void* input, void* output, unsigned long frames,
                   const PaStreamCallbackTimeInfo* time, PaStreamCallbackFlags flags, void* user) {
    (void)input;
    (void)flags;
    // The library's times count from an origin of their own: only the delay from now to
    // the speaker is taken from them.
    const double delay = time != nullptr && time->outputBufferDacTime > time->currentTime
                             ? time->outputBufferDacTime - time->currentTime
                             : 0.0;
    return static_cast<PortAudioOutput*>(user)->render(static_cast<std::int16_t*>(output), frames,
                                                       PortAudioOutput::now() + delay);
}

StreamLatency latencyFor(bool steady) {
    return steady ? StreamLatency::Safe : StreamLatency::Low;
}

} // namespace

PortAudioOutput::PortAudioOutput(std::shared_ptr<PortAudioSession> session)
    : m_session(std::move(session)) {
    m_checkTimer.setSingleShot(true);
    m_checkTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_checkTimer, &QTimer::timeout, this, [this] { check(); });
    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { stopWhenIdle(); });
    connect(&m_watchTimer, &QTimer::timeout, this, [this] { watch(); });
}

double PortAudioOutput::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

PortAudioOutput::~PortAudioOutput() {
    close();
}

int PortAudioOutput::open(int deviceIndex) {
    close();
    const StereoOutputStream opened = openStereoOutput(
        m_session.get(), deviceIndex, latencyFor(m_steadyWanted), streamCallback, this);
    if (opened.error != paNoError) {
        return opened.error;
    }
    m_deviceIndex = deviceIndex;
    m_steadyOpen = m_steadyWanted;
    m_realtime = opened.realtimeRequested;
    // Started by the open, so that a device that opens but cannot play is refused; it goes
    // on with silence, and the first character is written into a stream already under way.
    m_stream = opened.stream;
    m_running = true;
    m_failure = 0;
    m_idleTimer.start(m_idleHold);
    startWatching();
    return 0;
}

void PortAudioOutput::close() {
    if (m_stream == nullptr) {
        m_failure = 0; // a stream that could not be opened again: nothing more is told
        return;
    }
    auto* stream = static_cast<PaStream*>(m_stream);
    m_stream = nullptr;
    m_running = false;
    m_checkTimer.stop();
    m_idleTimer.stop();
    m_watchTimer.stop();
    m_failure = 0;
    closeStream(stream);
    // the callback has ended: whatever it posted carries the count before this close
    ++m_closes;
    const std::lock_guard lock(m_mutex);
    m_queue.clear();
}

int PortAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    if (m_failure != 0) {
        return m_failure;
    }
    if (m_stream == nullptr) {
        return paBadStreamPtr;
    }
    switchLatencyWhenHeard();
    if (m_stream == nullptr) {
        return m_failure != 0 ? m_failure : paBadStreamPtr;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_queue.push(values, id, kind);
    }
    m_idleTimer.stop();
    if (!m_running) {
        // Not under the lock: the library may call back before this returns.
        const PaError error = Pa_StartStream(static_cast<PaStream*>(m_stream));
        if (error != paNoError) {
            const std::lock_guard lock(m_mutex);
            (void)m_queue.drop();
            return error;
        }
        m_running = true;
        startWatching();
    }
    return 0;
}

int PortAudioOutput::reset() {
    std::vector<BufferId> dropped;
    {
        const std::lock_guard lock(m_mutex);
        dropped = m_queue.drop();
    }
    for (const BufferId id : dropped) {
        report(id);
    }
    postCheck();
    return 0;
}

bool PortAudioOutput::notifyPlayedOut(BufferId id) {
    if (m_stream == nullptr || m_failure != 0) {
        return false; // a failed stream plays nothing more
    }
    bool later = false;
    {
        const std::lock_guard lock(m_mutex);
        later = m_queue.requestPlayedOut(id, now());
    }
    if (later) {
        check();
    }
    return later;
}

void PortAudioOutput::setSteadyPlay(bool steady) {
    m_steadyWanted = steady;
    switchLatencyWhenHeard();
}

void PortAudioOutput::switchLatencyWhenHeard() {
    if (m_stream == nullptr || m_failure != 0 || m_steadyOpen == m_steadyWanted) {
        return;
    }
    {
        // what the device still holds would be cut: the switch waits for the next check
        const std::lock_guard lock(m_mutex);
        if (!m_queue.heardAll(now())) {
            return;
        }
    }
    // The old stream's callback has ended when it is closed, and nothing is queued: reports
    // already posted are still delivered, unlike after close().
    closeStream(static_cast<PaStream*>(m_stream));
    m_stream = nullptr;
    StereoOutputStream opened = openStereoOutput(m_session.get(), m_deviceIndex,
                                                 latencyFor(m_steadyWanted), streamCallback, this);
    if (opened.error != paNoError) {
        // the device still plays as it did before
        opened = openStereoOutput(m_session.get(), m_deviceIndex, latencyFor(m_steadyOpen),
                                  streamCallback, this);
    } else {
        m_steadyOpen = m_steadyWanted;
    }
    if (opened.error != paNoError) {
        // Writes fail from now on; the handler hears it outside this call, unless the
        // device has been opened again meanwhile.
        m_failure = opened.error;
        m_running = false;
        QMetaObject::invokeMethod(
            this,
            [this, error = opened.error] {
                if (m_stream == nullptr && m_failure == error) {
                    fail(error);
                }
            },
            Qt::QueuedConnection);
        return;
    }
    m_stream = opened.stream;
    m_realtime = opened.realtimeRequested;
    m_running = true;
    m_idleTimer.start(m_idleHold);
    startWatching();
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

void PortAudioOutput::setFailureHandler(const FailureHandler& handler) {
    m_failureHandler = handler;
}

std::string PortAudioOutput::errorText(int error) {
    const std::string text = Pa_GetErrorText(error);
    return error == stoppedError ? "the sound card stopped playing (" + text + ")" : text;
}

void PortAudioOutput::report(BufferId id) {
    QMetaObject::invokeMethod(
        this,
        [this, id, closes = m_closes.load()] {
            if (closes == m_closes && m_handler) {
                m_handler(id);
            }
        },
        Qt::QueuedConnection);
}

void PortAudioOutput::postCheck() {
    QMetaObject::invokeMethod(
        this,
        [this, closes = m_closes.load()] {
            if (closes == m_closes) {
                check();
            }
        },
        Qt::QueuedConnection);
}

void PortAudioOutput::check() {
    if (m_stream == nullptr) {
        return;
    }
    const double time = now();
    OutputQueue::Due due;
    {
        const std::lock_guard lock(m_mutex);
        due = m_queue.check(time);
    }
    if (due.playedOut) {
        report(*due.playedOut);
    }
    if (due.idle) {
        switchLatencyWhenHeard();
        if (m_running && !m_idleTimer.isActive()) {
            m_idleTimer.start(m_idleHold);
        }
    } else if (due.checkAgainAt) {
        const auto wait = std::chrono::milliseconds(
            static_cast<std::int64_t>(std::ceil((*due.checkAgainAt - time) * 1000.0)));
        m_checkTimer.start(std::max(wait, std::chrono::milliseconds(1)));
    }
}

void PortAudioOutput::stopWhenIdle() {
    bool idle = false;
    {
        const std::lock_guard lock(m_mutex);
        idle = m_queue.empty();
    }
    if (idle && m_stream != nullptr) {
        stopStream();
    }
}

void PortAudioOutput::stopStream() {
    // Everything written has been played: only silence is dropped.
    if (m_running) {
        Pa_AbortStream(static_cast<PaStream*>(m_stream));
        m_running = false;
    }
    m_checkTimer.stop();
    m_idleTimer.stop();
    m_watchTimer.stop();
}

void PortAudioOutput::startWatching() {
    m_stallWatch.restart(std::chrono::steady_clock::now());
    m_watchTimer.start(watchInterval);
}

void PortAudioOutput::watch() {
    if (m_stream == nullptr || !m_running) {
        return;
    }
    StallWatch::Look look;
    look.calls = m_calls;
    {
        const std::lock_guard lock(m_mutex);
        look.waiting = m_queue.busy();
    }
    look.active = Pa_IsStreamActive(static_cast<PaStream*>(m_stream)) == 1;
    if (m_stallWatch.stalled(look, std::chrono::steady_clock::now())) {
        fail(stoppedError);
    }
}

void PortAudioOutput::fail(int error) {
    // The dead stream is closed with the output: the play hears of the failure first.
    m_failure = error;
    m_running = false;
    m_checkTimer.stop();
    m_idleTimer.stop();
    m_watchTimer.stop();
    std::vector<BufferId> owed;
    {
        const std::lock_guard lock(m_mutex);
        owed = m_queue.abandon();
    }
    for (const BufferId id : owed) {
        report(id);
    }
    if (m_failureHandler) {
        m_failureHandler(error);
    }
}

int PortAudioOutput::render(std::int16_t* out, unsigned long frames, double dacTime) {
    ++m_calls;
    const std::span values(out, static_cast<std::size_t>(frames) * stereoChannels);
    if (m_paused) {
        std::fill(values.begin(), values.end(), std::int16_t{0});
        return paContinue;
    }
    OutputQueue::Rendered rendered;
    {
        const std::lock_guard lock(m_mutex);
        rendered = m_queue.render(values, m_volume, dacTime);
    }
    for (const BufferId id : rendered.reports) {
        report(id);
    }
    if (rendered.ended) {
        postCheck();
    }
    return paContinue;
}

} // namespace kalventor::audio
