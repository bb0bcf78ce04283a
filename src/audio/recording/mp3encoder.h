// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/recording/waverecorder.h"

#include <cstdint>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

namespace kalventor::audio {

class ByteSink;

/// Encodes a recording's samples to MP3 with LAME as they are written, as mono: both
/// channels of a stereo recording hold the same values. The first frame is an Info tag,
/// filled in by finish(), that tells decoders the encoder's delay and padding, so that the
/// MP3 decodes to the WAV's length.
class Mp3Encoder final : public RecordedSamples {
public:
    /// Encodes `format`'s rate into `sink`, which must be able to go back to
    /// its start for the tag.
    Mp3Encoder(ByteSink& sink, const RecordingFormat& format);
    ~Mp3Encoder() override;
    Mp3Encoder(const Mp3Encoder&) = delete;
    Mp3Encoder& operator=(const Mp3Encoder&) = delete;

    std::error_code take(std::span<const std::int16_t> samples) override;
    /// Flushes the last frames and writes the tag.
    std::error_code finish();

private:
    struct Lame;

    std::error_code put(int encoded);

    ByteSink& m_sink;
    int m_channels;
    std::size_t m_nextLeft = 0; ///< where the next call's first left value is
    std::unique_ptr<Lame> m_lame;
    std::vector<std::int16_t> m_input;
    std::vector<unsigned char> m_output;
    std::error_code m_error;
};

} // namespace kalventor::audio
