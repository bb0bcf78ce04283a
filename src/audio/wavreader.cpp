// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavreader.h"

#include <string_view>

namespace kalventor::audio {

namespace {

constexpr std::size_t riffHeaderBytes = 12;
constexpr std::size_t chunkHeaderBytes = 8;
constexpr std::size_t formatBytes = 16;
constexpr std::uint16_t pcmFormat = 1;

std::uint32_t le(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8U) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<WavData> readWav(std::span<const std::uint8_t> image) {
    if (image.size() < riffHeaderBytes || !tagAt(image, 0, "RIFF") || !tagAt(image, 8, "WAVE")) {
        return std::nullopt;
    }
    WavData data;
    bool haveFormat = false;
    std::size_t at = riffHeaderBytes;
    while (at + chunkHeaderBytes <= image.size()) {
        const std::size_t size = le(image, at + 4, 4);
        const std::size_t body = at + chunkHeaderBytes;
        if (size > image.size() - body) {
            return std::nullopt;
        }
        if (tagAt(image, at, "fmt ") && size >= formatBytes) {
            const auto format = le(image, body, 2);
            data.channels = static_cast<int>(le(image, body + 2, 2));
            data.sampleRate = static_cast<int>(le(image, body + 4, 4));
            const auto bits = le(image, body + 14, 2);
            if (format != pcmFormat || bits != 16 || data.channels < 1) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (tagAt(image, at, "data") && haveFormat) {
            data.samples.resize(size / 2);
            for (std::size_t i = 0; i < data.samples.size(); ++i) {
                data.samples[i] = static_cast<std::int16_t>(le(image, body + 2 * i, 2));
            }
            return data;
        }
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

} // namespace kalventor::audio
