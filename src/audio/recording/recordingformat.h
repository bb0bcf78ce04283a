// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kalventor::audio {

/// The sample format of a recording: the rate divisor (1 = 22050 Hz, 2 = 11025 Hz), the
/// channels and the bits per sample.
struct RecordingFormat {
    int divisor = 1;
    int channels = 2;
    int bits = 16;

    static constexpr int fullRate = 22050;
    static constexpr std::size_t headerBytes = 44;

    /// From the settings: format 1 Mono 8 bits, 2 Mono 16, 3 Stereo 8, 4 Stereo 16 (any other
    /// value gives 4) and a rate of 11025 or 22050 (any other gives 22050).
    static RecordingFormat fromSettings(int format, int sampleRate);
    /// The format's number in the settings, 1..4.
    [[nodiscard]] int settingsNumber() const;

    [[nodiscard]] int sampleRate() const { return fullRate / divisor; }
    [[nodiscard]] int bytesPerSample() const { return bits / 8; }
    [[nodiscard]] int blockAlign() const { return channels * bits / 8; }
    [[nodiscard]] int byteRate() const { return sampleRate() * blockAlign(); }

    /// The 44-byte RIFF/WAVE header for `dataBytes` bytes of samples.
    [[nodiscard]] std::array<std::byte, headerBytes> header(std::uint32_t dataBytes) const;

    bool operator==(const RecordingFormat&) const = default;
};

/// A byte count as the recording panel shows it: a space before every group of three digits
/// counted from the right, then two spaces and "bytes" (123456 gives " 123 456  bytes").
[[nodiscard]] std::string groupedSize(std::uint64_t bytes);

/// The 8-bit unsigned sample for a 16-bit one: its high byte plus 128, modulo 256.
[[nodiscard]] constexpr std::uint8_t eightBitSample(std::int16_t sample) {
    const auto high = static_cast<std::uint8_t>(static_cast<std::uint16_t>(sample) >> 8U);
    return static_cast<std::uint8_t>(high + 128U);
}

} // namespace kalventor::audio
