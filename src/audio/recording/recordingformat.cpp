// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/recordingformat.h"

#include <algorithm>
#include <string_view>

namespace kalventor::audio {

namespace {

// The RIFF size counts every byte after its own field: the 44-byte header less the 8 bytes of the
// RIFF tag and size, plus the data, so 1000 data bytes give 1036.
constexpr std::uint32_t riffSizeAfterSize = 36; // the header after the RIFF size field
constexpr std::uint32_t fmtChunkBytes = 16;
constexpr std::uint16_t pcmFormat = 1;

// Fills the header front to back. Its fields add up to exactly 44 bytes, and at() throws
// std::out_of_range if a write ever went past them.
class HeaderBytes {
public:
    void tag(std::string_view fourCc) {
        for (const char c : fourCc) {
            m_bytes.at(m_at++) = static_cast<std::byte>(c);
        }
    }
    void u32(std::uint32_t value) { little(value, 4); }
    void u16(std::uint16_t value) { little(value, 2); }
    [[nodiscard]] const std::array<std::byte, RecordingFormat::headerBytes>& bytes() const {
        return m_bytes;
    }

private:
    // Least significant byte first, as WAV stores numbers: u16(0x1234) writes 0x34 and then 0x12.
    void little(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            m_bytes.at(m_at++) =
                static_cast<std::byte>((value >> (8U * static_cast<unsigned>(i))) & 0xFFU);
        }
    }

    std::array<std::byte, RecordingFormat::headerBytes> m_bytes{};
    std::size_t m_at = 0;
};

} // namespace

RecordingFormat RecordingFormat::fromSettings(int format, int sampleRate) {
    RecordingFormat f;
    f.divisor = sampleRate == fullRate / 2 ? 2 : 1;
    // Format 3 traces as stereo (3 > 2) with 8 bits (3 is odd). A 0 or a 7 falls back to 4, which
    // is stereo 16 bits.
    const int number = (format >= 1 && format <= 4) ? format : 4;
    f.channels = number <= 2 ? 1 : 2;
    f.bits = number % 2 == 1 ? 8 : 16;
    return f;
}

int RecordingFormat::settingsNumber() const {
    // Inverse of fromSettings: mono 8 bits gives 1 and stereo 16 bits gives 4.
    return (channels == 1 ? 1 : 3) + (bits == 16 ? 1 : 0);
}

std::array<std::byte, RecordingFormat::headerBytes>
RecordingFormat::header(std::uint32_t dataBytes) const {
    HeaderBytes h;
    h.tag("RIFF");
    h.u32(dataBytes + riffSizeAfterSize);
    h.tag("WAVE");
    h.tag("fmt ");
    h.u32(fmtChunkBytes);
    h.u16(pcmFormat);
    h.u16(static_cast<std::uint16_t>(channels));
    h.u32(static_cast<std::uint32_t>(sampleRate()));
    h.u32(static_cast<std::uint32_t>(byteRate()));
    h.u16(static_cast<std::uint16_t>(blockAlign()));
    h.u16(static_cast<std::uint16_t>(bits));
    h.tag("data");
    h.u32(dataBytes);
    return h.bytes();
}

std::string groupedSize(std::uint64_t bytes) {
    const std::string digits = std::to_string(bytes);
    std::string shown;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes before each digit whose count of digits from it to the end is a multiple of
        // three: 1234 gives "1 234", and a six-digit count starts with a space.
        if ((digits.size() - i) % 3 == 0) {
            shown.push_back(' ');
        }
        shown.push_back(digits[i]);
    }
    return shown + "  bytes";
}

} // namespace kalventor::audio
