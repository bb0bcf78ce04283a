// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/wavfileaudiooutput.h"

#include <QMetaObject>

namespace kalventor::audio {

WavFileAudioOutput::WavFileAudioOutput(WavWriter& writer) : m_writer(writer) {}

int WavFileAudioOutput::open(int deviceIndex) {
    (void)deviceIndex;
    m_error = m_writer.start();
    return m_error ? writeFailed : 0;
}

int WavFileAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    (void)kind;
    if (m_error = m_writer.append(values); m_error) {
        return writeFailed;
    }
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

void WavFileAudioOutput::setCompletionHandler(CompletionHandler handler) {
    m_handler = std::move(handler);
}

} // namespace kalventor::audio
