// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/backends/wavfileaudiooutput.h"

#include "morse/elementtiming.h"

#include <QMetaObject>

namespace kalventor::audio {

namespace {
constexpr int stereo = 2;
}

WavFileAudioOutput::WavFileAudioOutput(std::filesystem::path target)
    : m_writer(std::move(target), morse::framesPerSecond, stereo) {}

int WavFileAudioOutput::open(int deviceIndex) {
    (void)deviceIndex;
    return m_writer.open() ? 0 : writeFailed;
}

void WavFileAudioOutput::close() {
    ++m_closes;
    m_writer.abort();
}

int WavFileAudioOutput::write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) {
    (void)kind;
    if (!m_writer.append(values)) {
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

bool WavFileAudioOutput::finish() {
    return m_writer.finish();
}

} // namespace kalventor::audio
