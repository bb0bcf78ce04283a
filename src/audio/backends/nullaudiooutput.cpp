// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/nullaudiooutput.h"

namespace kalventor::audio {

// The single-shot timer drives every completion through finish(), never from inside a call to this
// interface.
NullAudioOutput::NullAudioOutput(base::Clock& clock) : m_timer(clock.createTimer()) {
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { finish(); });
}

int NullAudioOutput::open(int deviceIndex) {
    (void)deviceIndex;
    // There is no device, so opening always succeeds.
    return 0;
}

void NullAudioOutput::close() {
    m_timer->stop();
    m_pending.clear();
    m_dropped.clear();
}

int NullAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    (void)values;
    // Fillers are ignored and never reported.
    if (kind == BufferKind::Character) {
        m_pending.push_back(id);
        // Starts the timer only when idle; later buffers wait until finish() restarts it.
        if (!m_timer->isActive()) {
            m_timer->start(characterTime);
        }
    }
    return 0;
}

int NullAudioOutput::reset() {
    if (!m_pending.empty()) {
        m_dropped.insert(m_dropped.end(), m_pending.begin(), m_pending.end());
        m_pending.clear();
        // A zero-delay tick reports the dropped ids from finish(), outside reset().
        m_timer->start(std::chrono::milliseconds(0));
    }
    return 0;
}

void NullAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

void NullAudioOutput::finish() {
    std::vector<BufferId> done;
    done.swap(m_dropped);
    // A tick that reports drops does not also complete a pending buffer.
    if (done.empty() && !m_pending.empty()) {
        done.push_back(m_pending.front());
        m_pending.pop_front();
    }
    // Times the next pending buffer.
    if (!m_pending.empty()) {
        m_timer->start(characterTime);
    }
    for (const BufferId id : done) {
        // Completions are discarded while no handler is set.
        if (m_handler) {
            m_handler(id);
        }
    }
}

} // namespace kalventor::audio
