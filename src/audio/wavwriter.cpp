// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavwriter.h"

#include <bit>
#include <string_view>

namespace kalventor::audio {

namespace {

// Samples are written as they lie in memory: WAV is little-endian.
static_assert(std::endian::native == std::endian::little);

// RIFF/RF64 header, WAVE, the JUNK/ds64 chunk (28 bytes of body), fmt (16), data header.
constexpr std::size_t sizeTableAt = 12;
// The 28 bytes hold the RIFF size, the data size and the sample count (8 bytes each), followed by
// a 4-byte table length.
constexpr std::uint32_t sizeTableBytes = 28;
// The offsets are fixed: fmt starts at 12 + 8 + 28 = 48, and the data header at 48 + 8 + 16 = 72.
constexpr std::size_t formatAt = sizeTableAt + 8 + sizeTableBytes;
constexpr std::size_t dataHeaderAt = formatAt + 8 + 16;

class HeaderBuilder {
public:
    // The builder keeps a reference to the array, so it must not outlive it. at() throws on any
    // write past the end.
    explicit HeaderBuilder(std::array<std::byte, WavWriter::headerBytes>& bytes) : m_bytes(bytes) {}

    void tag(std::size_t at, std::string_view fourCharacters) const {
        for (std::size_t i = 0; i < 4; ++i) {
            m_bytes.at(at + i) = static_cast<std::byte>(fourCharacters[i]);
        }
    }
    // The value is written low byte first: 0x1234 in 2 bytes becomes 0x34, 0x12.
    void le(std::size_t at, std::uint64_t value, std::size_t bytes) const {
        for (std::size_t i = 0; i < bytes; ++i) {
            m_bytes.at(at + i) = static_cast<std::byte>((value >> (8U * i)) & 0xFFU);
        }
    }

private:
    std::array<std::byte, WavWriter::headerBytes>& m_bytes;
};

} // namespace

WavWriter::WavWriter(ByteSink& sink, int sampleRate, int channels, std::uint64_t riffLimit)
    : m_sink(sink), m_sampleRate(sampleRate), m_channels(channels), m_riffLimit(riffLimit) {}

std::error_code WavWriter::start() {
    // The first header marks the sizes as unknown. If finish() never rewrites it, readWav() still
    // takes the data chunk as running to the end of the file.
    const auto bytes = header(Sizes::Unknown);
    m_error = m_sink.append(bytes);
    return m_error;
}

std::error_code WavWriter::append(std::span<const std::int16_t> samples) {
    // Once an error is recorded, later appends write nothing and return that same error.
    if (!m_error) {
        m_error = m_sink.append(std::as_bytes(samples));
        m_dataBytes += samples.size_bytes();
    }
    return m_error;
}

std::error_code WavWriter::finish() {
    // For a sink that cannot overwrite, the header written by start() stays as it is.
    if (m_error || !m_sink.canOverwrite()) {
        return m_error;
    }
    // RF64 is chosen only when the real RIFF size would go over the limit.
    m_rf64 = headerBytes - 8 + m_dataBytes > m_riffLimit;
    const auto bytes = header(Sizes::Known);
    m_error = m_sink.overwrite(0, bytes);
    return m_error;
}

std::array<std::byte, WavWriter::headerBytes> WavWriter::header(Sizes sizes) const {
    std::array<std::byte, headerBytes> bytes{};
    const HeaderBuilder h(bytes);
    const bool known = sizes == Sizes::Known;
    const std::uint64_t riffSize = headerBytes - 8 + m_dataBytes;
    // RF64 can only appear in the finished header; start() always writes RIFF with a JUNK chunk.
    const bool rf64 = known && m_rf64;
    h.tag(0, rf64 ? "RF64" : "RIFF");
    h.le(4, known && !rf64 ? riffSize : wavUnknownSize, 4);
    h.tag(8, "WAVE");
    // JUNK reserves the same 28 bytes that ds64 needs, so finish() can switch to RF64 in place
    // without moving the samples.
    h.tag(sizeTableAt, rf64 ? "ds64" : "JUNK");
    h.le(sizeTableAt + 4, sizeTableBytes, 4);
    if (rf64) {
        const auto frameBytes = static_cast<std::uint64_t>(m_channels) * 2;
        h.le(sizeTableAt + 8, riffSize, 8);
        h.le(sizeTableAt + 16, m_dataBytes, 8);
        // The sample count is the data size divided by the bytes per frame, channels × 2: stereo
        // with 4000 data bytes gives 1000 frames.
        h.le(sizeTableAt + 24, m_dataBytes / frameBytes, 8);
        // then a table length of 0: no other chunk needs a 64-bit size
    }
    const auto channels = static_cast<std::uint64_t>(m_channels);
    const auto rate = static_cast<std::uint64_t>(m_sampleRate);
    h.tag(formatAt, "fmt ");
    h.le(formatAt + 4, 16, 4);
    h.le(formatAt + 8, 1, 2); // PCM
    h.le(formatAt + 10, channels, 2);
    h.le(formatAt + 12, rate, 4);
    // The byte rate is rate × channels × 2, for example 22050 × 2 × 2 = 88200, and the block align
    // written next is channels × 2, here 4.
    h.le(formatAt + 16, rate * channels * 2, 4);
    h.le(formatAt + 20, channels * 2, 2);
    h.le(formatAt + 22, 16, 2);
    h.tag(dataHeaderAt, "data");
    // In RF64 the 32-bit field keeps the unknown marker and the real size lives in ds64.
    h.le(dataHeaderAt + 4, known && !rf64 ? m_dataBytes : wavUnknownSize, 4);
    return bytes;
}

} // namespace kalventor::audio
