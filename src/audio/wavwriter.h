// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>

namespace kalventor::audio {

/// Writes 16-bit PCM to a WAV file. Samples go to a temporary file beside the target, which
/// is renamed over it only by finish(): a failed or abandoned recording leaves nothing behind.
class WavWriter {
public:
    WavWriter(std::filesystem::path target, int sampleRate, int channels);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Creates the temporary file; false when it cannot be created.
    bool open();
    /// Appends interleaved samples; false once any write has failed.
    bool append(std::span<const std::int16_t> samples);
    /// Completes the header and moves the file into place.
    bool finish();
    /// Deletes the temporary file.
    void abort();

    [[nodiscard]] std::uint64_t samplesWritten() const { return m_samples; }

private:
    void writeHeader(std::uint32_t dataBytes);

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_sampleRate;
    int m_channels;
    std::ofstream m_file;
    std::uint64_t m_samples = 0;
    bool m_failed = false;
};

} // namespace kalventor::audio
