// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "audio/recording/mp3encoder.h"
#include "audio/wavwriter.h"

#include <cstdint>
#include <optional>

namespace kalventor::app::cli {

/// Passes a WAV stream on to its file and hands the 16-bit samples after the header to an
/// MP3 encoder, so that render writes its MP3 from the very samples of its WAV.
class Mp3Tee final : public audio::ByteSink {
public:
    Mp3Tee(audio::ByteSink& wav, audio::Mp3Encoder& encoder, std::size_t headerBytes)
        : m_wav(wav), m_encoder(encoder), m_headerLeft(headerBytes) {}

    std::error_code append(std::span<const std::byte> bytes) override;
    [[nodiscard]] bool canOverwrite() const override { return m_wav.canOverwrite(); }
    std::error_code overwrite(std::uint64_t offset, std::span<const std::byte> bytes) override {
        return m_wav.overwrite(offset, bytes);
    }

private:
    audio::ByteSink& m_wav;
    audio::Mp3Encoder& m_encoder;
    std::size_t m_headerLeft;
    std::optional<std::byte> m_carry; ///< the first byte of a sample split between appends
    std::vector<std::int16_t> m_samples;
};

} // namespace kalventor::app::cli
