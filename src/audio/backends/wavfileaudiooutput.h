// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/audiooutput.h"
#include "audio/wavwriter.h"

#include <QObject>
#include <filesystem>

namespace kalventor::audio {

/// A device that writes every buffer it is given, in order, to a WAV file and completes it
/// at once (on the next turn of the event loop): the engine's output rendered faster than
/// real time.
class WavFileAudioOutput final : public QObject, public AudioOutput {
public:
    explicit WavFileAudioOutput(std::filesystem::path target);

    int open(int deviceIndex) override;
    void close() override;
    int write(std::span<const std::int16_t> values, BufferId id, BufferKind kind) override;
    int reset() override { return 0; }
    void setPaused(bool paused) override { (void)paused; }
    void setVolume(double volume) override { (void)volume; }
    [[nodiscard]] double volume() const override { return 1.0; }
    [[nodiscard]] std::chrono::microseconds latency() const override { return {}; }
    void setCompletionHandler(CompletionHandler handler) override;

    /// Moves the finished file into place; false if any write failed.
    bool finish();

    /// The error number write() returns when the file cannot be written.
    static constexpr int writeFailed = 1;

private:
    WavWriter m_writer;
    CompletionHandler m_handler;
    unsigned m_closes = 0; ///< completions posted before a close are not delivered
};

} // namespace kalventor::audio
