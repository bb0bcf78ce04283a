// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/pacedaudiooutput.h"

#include "morse/elementtiming.h"

#include <algorithm>

namespace kalventor::app::cli {

namespace {

// Buffers hold interleaved stereo, so two values make one frame.
constexpr int channels = 2;
constexpr int closedError = 2; // what a write to the closed device returns

std::chrono::steady_clock::time_point now() {
    return std::chrono::steady_clock::now();
}

} // namespace

// The single-shot timer is re-armed for the earliest report after every change. PreciseTimer asks
// Qt for millisecond accuracy.
PacedAudioOutput::PacedAudioOutput() {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { reportDue(); });
}

int PacedAudioOutput::open(int deviceIndex) {
    (void)deviceIndex;
    m_open = true;
    // The paced clock starts at opening. The first buffer plays from then, or from its write if
    // that comes later.
    m_end = now();
    return 0;
}

void PacedAudioOutput::close() {
    m_open = false;
    m_reports.clear();
    m_timer.stop();
}

int PacedAudioOutput::write(std::span<const std::int16_t> values, audio::BufferId id,
                            audio::BufferKind kind) {
    if (!m_open) {
        return closedError;
    }
    if (kind == audio::BufferKind::Filler) {
        return 0; // background noise is cut by the next character anyway
    }
    // The buffer's length in time comes from its frames. For example, 2400 frames at a
    // framesPerSecond of 48000 would last 50 ms.
    const auto frames = static_cast<long long>(values.size() / channels);
    const auto length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::nanoseconds(frames * 1'000'000'000LL / morse::framesPerSecond));
    // A buffer starts when the previous one ends, or now if everything has already played. Buffers
    // therefore play back to back without overlapping.
    m_lastStart = std::max(now(), m_end);
    m_end = m_lastStart + length;
    // The report comes reportLead before the end but never before the start. A 100 ms buffer is
    // reported after 75 ms; a 10 ms one is reported at its start.
    m_reports.push_back({std::max(m_lastStart, m_end - reportLead), id});
    armNext();
    return 0;
}

int PacedAudioOutput::reset() {
    // what was written is dropped: it is all reported at once, as played
    const auto at = now();
    for (Report& report : m_reports) {
        report.at = at;
    }
    m_end = at;
    armNext();
    return 0;
}

// A marker is reported when everything written has played. With nothing left to play it is not
// queued, and false is returned.
bool PacedAudioOutput::notifyPlayedOut(audio::BufferId id) {
    if (!m_open || now() >= m_end) {
        return false;
    }
    m_reports.push_back({m_end, id});
    armNext();
    return true;
}

std::chrono::microseconds PacedAudioOutput::latency() const {
    const auto ahead = m_end - now();
    return ahead > std::chrono::steady_clock::duration::zero()
               ? std::chrono::duration_cast<std::chrono::microseconds>(ahead)
               : std::chrono::microseconds{0};
}

void PacedAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

void PacedAudioOutput::armNext() {
    if (m_reports.empty()) {
        m_timer.stop();
        return;
    }
    // The wait is rounded up, so the timer never fires before the report is due. A time already
    // past gives a wait of 0.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(m_reports.front().at - now());
    m_timer.start(std::max(wait, std::chrono::milliseconds{0}));
}

void PacedAudioOutput::reportDue() {
    // Every report that is due is delivered in order. A write from the handler appends a later
    // report, and armNext then aims at whatever is first.
    while (!m_reports.empty() && m_reports.front().at <= now()) {
        const audio::BufferId id = m_reports.front().id;
        m_reports.pop_front();
        if (m_handler) {
            m_handler(id); // may write the next buffer
        }
    }
    armNext();
}

} // namespace kalventor::app::cli
