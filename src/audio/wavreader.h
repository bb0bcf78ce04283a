// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kalventor::audio {

/// 16-bit PCM samples read from a WAV image, interleaved as they were stored.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;
};

/// Reads a RIFF/WAVE or RF64 image holding 16-bit PCM; nullopt for anything else or a damaged
/// image (chunk sizes are checked against the data actually present).
[[nodiscard]] std::optional<WavData> readWav(std::span<const std::uint8_t> image);

} // namespace kalventor::audio
