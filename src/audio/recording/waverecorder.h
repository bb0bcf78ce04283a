// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/recording/recordingformat.h"
#include "morse/elementtiming.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kalventor::morse {
class MorseTable;
}

namespace kalventor::audio {

class ByteSink;
class ToneTables;

/// Takes the samples of a recording as they are written, as 16-bit values (an 8-bit
/// recording's samples scaled back up), interleaved when there are two channels.
class RecordedSamples {
public:
    virtual ~RecordedSamples() = default;
    virtual std::error_code take(std::span<const std::int16_t> samples) = 0;
};

/// Renders 8-bit text as a WAV file in a recording format: the tone table's sine with the
/// playback's element lengths and spacing, without impairments, leading silence or keying.
/// Every character's samples are written at once after the 44-byte header.
class WaveRecorder {
public:
    /// The most sample bytes a WAV header can announce.
    static constexpr std::uint64_t maxDataBytes = 0xFFFFFFFFULL - 36;

    WaveRecorder(const ToneTables& tables, const morse::MorseTable& table,
                 const morse::ElementTiming& timing, const morse::Spacing& spacing,
                 const RecordingFormat& format);

    /// The text as it is recorded: a single space, then `text`.
    [[nodiscard]] static std::string withLeadingSpace(std::string_view text);

    /// The number of sample bytes `text` gives (the header's data size).
    [[nodiscard]] std::uint64_t estimateBytes(std::string_view text) const;

    /// Asked before each character; true stops the recording with ECANCELED.
    using StopCheck = std::function<bool()>;

    /// Writes the header and the samples of `text` to `sink` (and to `also`, when given).
    /// Stops at the first error, which it returns; EFBIG when the text is too long for a WAV.
    std::error_code write(std::string_view text, ByteSink& sink, RecordedSamples* also = nullptr,
                          const StopCheck& stop = {}) const;

    [[nodiscard]] const RecordingFormat& format() const { return m_format; }

private:
    struct Lengths {
        std::int64_t dash = 0;
        std::int64_t dot = 0;
        std::int64_t gap = 0;
    };

    [[nodiscard]] bool rendered(std::uint8_t c) const;
    [[nodiscard]] std::int64_t characterSamples(std::uint8_t c) const;
    void renderCharacter(std::uint8_t c, std::vector<std::int16_t>& samples) const;
    void appendElement(std::int64_t count, std::vector<std::int16_t>& samples) const;
    [[nodiscard]] std::error_code emit(std::span<const std::int16_t> samples, ByteSink& sink,
                                       RecordedSamples* also, std::vector<std::byte>& bytes) const;

    const ToneTables& m_tables;
    const morse::MorseTable& m_table;
    morse::Spacing m_spacing;
    RecordingFormat m_format;
    Lengths m_lengths;
};

} // namespace kalventor::audio
