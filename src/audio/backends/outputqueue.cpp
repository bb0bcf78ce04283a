// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/outputqueue.h"

#include "morse/elementtiming.h"

#include <algorithm>

namespace kalventor::audio {

namespace {

/// When the frame that follows the first `values` of a render reaches the speaker.
double timeAfter(double dacTime, std::size_t values) {
    // Values are interleaved, so for stereo 4410 values are 2205 frames, 0.1 s at 22050 frames a
    // second.
    const std::size_t frames = values / OutputQueue::channels;
    return dacTime + static_cast<double>(frames) / morse::framesPerSecond;
}

} // namespace

void OutputQueue::push(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    // Any queued filler is dropped before the new buffer, even one partly rendered.
    std::erase_if(m_queue, [](const Buffer& b) { return b.kind == BufferKind::Filler; });
    m_queue.push_back(
        {std::vector<std::int16_t>(values.begin(), values.end()), 0, id, kind, false});
}

OutputQueue::Rendered OutputQueue::render(std::span<std::int16_t> out, double volume,
                                          double dacTime) {
    // What the queue cannot fill stays silent.
    std::fill(out.begin(), out.end(), std::int16_t{0});
    Rendered rendered;
    std::size_t filled = 0;
    while (filled < out.size() && !m_queue.empty()) {
        Buffer& head = m_queue.front();
        const std::size_t count = std::min(out.size() - filled, head.values.size() - head.position);
        for (std::size_t i = 0; i < count; ++i) {
            // Volume scales each sample, and the cast truncates the product.
            out[filled + i] = static_cast<std::int16_t>(head.values[head.position + i] * volume);
        }
        filled += count;
        head.position += count;
        if (head.kind == BufferKind::Character) {
            // Rewritten after each rendered chunk of a character, so it ends at the time just
            // after that character's last rendered value.
            m_lastCharacterEnd = timeAfter(dacTime, filled);
        }
        if (head.position >= head.values.size()) {
            // A character already reported early is not reported again when it ends.
            if (head.kind == BufferKind::Character && !head.reported) {
                rendered.reports.push_back(head.id);
            }
            // Set when any buffer, filler included, finished in this render.
            rendered.ended = true;
            m_queue.pop_front();
        }
    }
    if (filled > 0) {
        m_lastFrameEnd = timeAfter(dacTime, filled);
    }
    reportEarly(out.size(), rendered);
    return rendered;
}

void OutputQueue::reportEarly(std::size_t valuesPerRender, Rendered& rendered) {
    // The last character queued is reported while the next render can still take its
    // successor: the two join without a gap.
    if (m_queue.size() != 1) {
        return;
    }
    Buffer& head = m_queue.front();
    if (head.kind == BufferKind::Character && !head.reported &&
        head.values.size() - head.position <= valuesPerRender) {
        head.reported = true;
        rendered.reports.push_back(head.id);
    }
}

std::vector<BufferId> OutputQueue::drop() {
    std::vector<BufferId> dropped;
    for (const auto& b : m_queue) {
        // Characters reported early are not returned as dropped.
        if (b.kind == BufferKind::Character && !b.reported) {
            dropped.push_back(b.id);
        }
    }
    m_queue.clear();
    return dropped;
}

void OutputQueue::clear() {
    // Discards the buffers and the played-out request without returning any ids.
    m_queue.clear();
    m_playedOut.reset();
}

std::vector<BufferId> OutputQueue::abandon() {
    std::vector<BufferId> owed = drop();
    // A pending played-out request is owed too, so its id is returned alongside the dropped ones.
    if (m_playedOut) {
        owed.push_back(*m_playedOut);
    }
    m_playedOut.reset();
    return owed;
}

bool OutputQueue::charactersQueued() const {
    return std::any_of(m_queue.begin(), m_queue.end(),
                       [](const Buffer& b) { return b.kind == BufferKind::Character; });
}

bool OutputQueue::requestPlayedOut(BufferId id, double now) {
    // Refuses when nothing is left to hear: no character queued and the last one's end already
    // past.
    if (!charactersQueued() && m_lastCharacterEnd <= now) {
        return false;
    }
    m_playedOut = id;
    return true;
}

OutputQueue::Due OutputQueue::check(double now) {
    Due due;
    // A played-out request falls due only after every queued character has been rendered.
    if (m_playedOut && !charactersQueued()) {
        if (m_lastCharacterEnd <= now) {
            due.playedOut = m_playedOut;
            m_playedOut.reset();
        } else {
            due.checkAgainAt = m_lastCharacterEnd;
        }
    }
    if (m_queue.empty()) {
        if (m_lastFrameEnd <= now) {
            due.idle = true;
        } else {
            // With both times pending, the earlier one sets the next check.
            due.checkAgainAt = std::min(due.checkAgainAt.value_or(m_lastFrameEnd), m_lastFrameEnd);
        }
    }
    return due;
}

} // namespace kalventor::audio
