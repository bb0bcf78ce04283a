// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavreader.h"

#include "audio/wavwriter.h"

#include <string_view>

namespace kalventor::audio {

namespace {

constexpr std::size_t riffHeaderBytes = 12;
constexpr std::size_t chunkHeaderBytes = 8;
constexpr std::size_t formatBytes = 16;
constexpr std::uint16_t pcmFormat = 1;

std::uint64_t le(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // The bytes are read from the highest down, which makes the value little-endian: bytes
        // 0x34 then 0x12 give 0x1234. There is no bounds check, so callers must make sure at +
        // count stays within the span.
        value = (value << 8U) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool tagAt(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < tag.size(); ++i) {
        // Like le(), this assumes the tag's bytes lie inside the span.
        if (bytes[at + i] != static_cast<std::uint8_t>(tag[i])) {
            return false;
        }
    }
    return true;
}

/// The size of the chunk at `at`: RF64 keeps the data size in its ds64 chunk, and a streamed
/// file whose size was not known runs to the end.
std::uint64_t chunkSize(std::span<const std::uint8_t> image, std::size_t at,
                        std::optional<std::uint64_t> rf64DataSize) {
    const std::uint64_t size = le(image, at + 4, 4);
    // Only a data chunk carrying the unknown-size marker is resolved further; every other chunk
    // keeps the size it declares.
    if (size != wavUnknownSize || !tagAt(image, at, "data")) {
        return size;
    }
    if (rf64DataSize) {
        return *rf64DataSize;
    }
    // The data runs to the end of the image, rounded down to an even count: 1001 remaining bytes
    // give 1000.
    return (image.size() - at - chunkHeaderBytes) & ~std::uint64_t{1};
}

} // namespace

std::optional<WavData> readWav(std::span<const std::uint8_t> image) {
    if (image.size() < riffHeaderBytes || !(tagAt(image, 0, "RIFF") || tagAt(image, 0, "RF64")) ||
        !tagAt(image, 8, "WAVE")) {
        return std::nullopt;
    }
    // An RF64 image is read like RIFF, except that a ds64 chunk may supply the data size.
    const bool rf64 = tagAt(image, 0, "RF64");
    std::optional<std::uint64_t> rf64DataSize;
    WavData data;
    bool haveFormat = false;
    std::size_t at = riffHeaderBytes;
    // The loop runs while a whole chunk header still fits, which also keeps the size read in
    // chunkSize() in range.
    while (at + chunkHeaderBytes <= image.size()) {
        const std::uint64_t size = chunkSize(image, at, rf64DataSize);
        const std::size_t body = at + chunkHeaderBytes;
        // Comparing against the remaining length avoids overflowing body + size. A chunk that
        // claims more bytes than exist rejects the image.
        if (size > image.size() - body) {
            return std::nullopt;
        }
        if (rf64 && tagAt(image, at, "ds64") && size >= 16) {
            // The data size sits 8 bytes into ds64, after the 64-bit RIFF size. It only helps if
            // ds64 comes before the data chunk.
            rf64DataSize = le(image, body + 8, 8);
        } else if (tagAt(image, at, "fmt ") && size >= formatBytes) {
            const auto format = le(image, body, 2);
            data.channels = static_cast<int>(le(image, body + 2, 2));
            data.sampleRate = static_cast<int>(le(image, body + 4, 4));
            // The bit depth is read at offset 14 of the fmt body. Anything but 16-bit PCM with at
            // least one channel is rejected, while an fmt chunk shorter than 16 bytes is simply
            // skipped.
            const auto bits = le(image, body + 14, 2);
            if (format != pcmFormat || bits != 16 || data.channels < 1) {
                return std::nullopt;
            }
            haveFormat = true;
        } else if (tagAt(image, at, "data") && haveFormat) {
            // An odd size drops the last byte: 7 bytes give 3 samples.
            data.samples.resize(size / 2);
            for (std::size_t i = 0; i < data.samples.size(); ++i) {
                data.samples[i] = static_cast<std::int16_t>(le(image, body + 2 * i, 2));
            }
            return data;
        }
        // Odd-sized chunks carry a pad byte, so a 7-byte chunk is followed by the next header 8
        // bytes after its body starts.
        at = body + size + (size % 2);
    }
    // Reaching the end without a data chunk after fmt means there is no usable audio.
    return std::nullopt;
}

} // namespace kalventor::audio
