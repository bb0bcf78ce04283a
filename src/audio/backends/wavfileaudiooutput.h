// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"
#include "audio/wavwriter.h"

#include <QObject>
#include <system_error>
#include <vector>

namespace kalventor::audio {

/// A device that writes every buffer it is given, in order, through a WAV writer and
/// completes it at once (on the next turn of the event loop): the engine's output rendered
/// faster than real time. The writer must outlive the device.
class WavFileAudioOutput final : public QObject, public AudioOutput {
public:
    explicit WavFileAudioOutput(WavWriter& writer);

    /// Writes the header; returns writeFailed when it cannot be written.
    int open(int deviceIndex) override;
    /// Completions of buffers written before the close are not delivered.
    void close() override { ++m_closes; }
    int write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) override;
    int reset() override {
        m_filler.clear();
        return 0;
    }
    void setPaused(bool paused) override { (void)paused; }
    void setVolume(double volume) override { (void)volume; }
    [[nodiscard]] double volume() const override { return 1.0; }
    [[nodiscard]] std::chrono::microseconds latency() const override { return {}; }
    void setCompletionHandler(CompletionHandler handler) override;

    /// Writes the background noise written after the last character, as a sound card plays
    /// it out once no character follows; returns the write error, if any.
    std::error_code flushFiller();

    /// The first write error, if any.
    [[nodiscard]] std::error_code error() const { return m_error; }

    /// The error number open() and write() return when the writer fails.
    static constexpr int writeFailed = 1;

private:
    WavWriter& m_writer;
    CompletionHandler m_handler;
    std::error_code m_error;
    /// Background noise waits here: the next character cuts it before it has begun, as on
    /// a sound card, where the next character is queued before the noise starts.
    std::vector<std::int16_t> m_filler;
    unsigned m_closes = 0; ///< completions posted before a close are not delivered
};

} // namespace kalventor::audio
