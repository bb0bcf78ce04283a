// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <system_error>

namespace kalventor::audio {

/// The size field of an RF64 file, or of a stream whose length was not known when written.
inline constexpr std::uint32_t wavUnknownSize = 0xFFFFFFFFU;

/// Where a WavWriter puts its bytes: a file, a pipe, or memory in tests.
class ByteSink {
public:
    virtual ~ByteSink() = default;

    /// Appends `bytes` after everything appended so far.
    virtual std::error_code append(std::span<const std::byte> bytes) = 0;
    /// Whether bytes already appended can be overwritten (not on a pipe or a terminal).
    [[nodiscard]] virtual bool canOverwrite() const = 0;
    /// Overwrites bytes at `offset`, counted from the first byte appended.
    virtual std::error_code overwrite(std::uint64_t offset, std::span<const std::byte> bytes) = 0;
};

/// Writes 16-bit PCM as a WAV stream. The header keeps room for a table of 64-bit sizes, as
/// libsndfile and EBU Tech 3306 do, so that audio too long for the 32-bit sizes of RIFF is
/// finished as RF64; shorter audio stays a plain RIFF/WAVE file in which that room is a JUNK
/// chunk, skipped by every reader. On a sink that cannot go back, the sizes say "unknown"
/// (all bits set), as streamed WAV does, and the audio runs to the end of the stream.
class WavWriter {
public:
    /// The largest size the RIFF header can hold.
    static constexpr std::uint64_t maxRiffSize = 0xFFFFFFFFU;
    static constexpr std::size_t headerBytes = 80;

    /// `riffLimit` is the largest RIFF size written as RIFF; tests lower it to reach RF64
    /// without gigabytes of audio.
    WavWriter(ByteSink& sink, int sampleRate, int channels, std::uint64_t riffLimit = maxRiffSize);

    /// Writes the provisional header.
    std::error_code start();
    /// Appends interleaved samples. After a failure every call returns the first error.
    std::error_code append(std::span<const std::int16_t> samples);
    /// Writes the final sizes into the header (nothing to do on a stream).
    std::error_code finish();

    [[nodiscard]] std::uint64_t dataBytes() const { return m_dataBytes; }
    /// Whether finish() wrote an RF64 header.
    [[nodiscard]] bool isRf64() const { return m_rf64; }

private:
    enum class Sizes { Unknown, Known };
    [[nodiscard]] std::array<std::byte, headerBytes> header(Sizes sizes) const;

    ByteSink& m_sink;
    int m_sampleRate;
    int m_channels;
    std::uint64_t m_riffLimit;
    std::uint64_t m_dataBytes = 0;
    std::error_code m_error;
    bool m_rf64 = false;
};

} // namespace kalventor::audio
