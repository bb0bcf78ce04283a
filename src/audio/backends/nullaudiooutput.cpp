// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/nullaudiooutput.h"

namespace kalventor::audio {

NullAudioOutput::NullAudioOutput(base::Clock& clock) : m_timer(clock.createTimer()) {
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { finish(); });
}

int NullAudioOutput::open(int deviceIndex) {
    (void)deviceIndex;
    return 0;
}

void NullAudioOutput::close() {
    m_timer->stop();
    m_pending = 0;
}

int NullAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    (void)values;
    if (kind == BufferKind::Character) {
        m_pending = id;
        m_timer->start(characterTime);
    }
    return 0;
}

int NullAudioOutput::reset() {
    if (m_timer->isActive()) {
        m_timer->stop();
        finish();
    }
    return 0;
}

void NullAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

void NullAudioOutput::finish() {
    const BufferId id = m_pending;
    m_pending = 0;
    if (id != 0 && m_handler) {
        m_handler(id);
    }
}

} // namespace kalventor::audio
