// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/wavfileaudiooutput.h"

#include <QMetaObject>

namespace kalventor::audio {

WavFileAudioOutput::WavFileAudioOutput(WavWriter& writer) : m_writer(writer) {}

int WavFileAudioOutput::open(int deviceIndex) {
    (void)deviceIndex;
    // open() ignores the device index and keeps the writer's start error, so error() reports a
    // header failure too; any error returns writeFailed, and success returns 0.
    m_error = m_writer.start();
    return m_error ? writeFailed : 0;
}

int WavFileAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    // Filler is held rather than written and gets no completion; a later filler replaces it, the
    // next character clears it, and only flushFiller() writes it.
    if (kind == BufferKind::Filler) {
        m_filler.assign(values.begin(), values.end());
        return 0;
    }
    m_filler.clear();
    if (m_error = m_writer.append(values); m_error) {
        return writeFailed;
    }
    // Completion is posted, not called, and carries the close count. If close() runs before
    // delivery, 0 != 1 and the handler is skipped.
    QMetaObject::invokeMethod(
        this,
        [this, id, closes = m_closes] {
            if (m_handler && closes == m_closes) {
                m_handler(id);
            }
        },
        Qt::QueuedConnection);
    return 0;
}

std::error_code WavFileAudioOutput::flushFiller() {
    // After the first error nothing more is appended, so m_error stays that first error.
    if (!m_filler.empty() && !m_error) {
        m_error = m_writer.append(m_filler);
    }
    m_filler.clear();
    return m_error;
}

void WavFileAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

} // namespace kalventor::audio
