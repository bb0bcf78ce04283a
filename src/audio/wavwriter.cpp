// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/wavwriter.h"

#include <array>
#include <limits>
#include <system_error>
#include <utility>

namespace kalventor::audio {

namespace {

constexpr std::uint32_t headerBytes = 44;

void putLe(std::array<char, headerBytes>& header, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        header.at(at + static_cast<std::size_t>(i)) =
            static_cast<char>((value >> (8U * static_cast<unsigned>(i))) & 0xFFU);
    }
}

void putTag(std::array<char, headerBytes>& header, std::size_t at, const char (&tag)[5]) {
    for (std::size_t i = 0; i < 4; ++i) {
        header.at(at + i) = tag[i];
    }
}

} // namespace

WavWriter::WavWriter(std::filesystem::path target, int sampleRate, int channels)
    : m_target(std::move(target)), m_sampleRate(sampleRate), m_channels(channels) {
    m_temporary = m_target;
    m_temporary += ".part";
}

WavWriter::~WavWriter() {
    if (m_file.is_open()) {
        abort();
    }
}

bool WavWriter::open() {
    m_file.open(m_temporary, std::ios::binary | std::ios::trunc);
    if (!m_file) {
        return false;
    }
    writeHeader(0);
    return static_cast<bool>(m_file);
}

bool WavWriter::append(std::span<const std::int16_t> samples) {
    if (m_failed || !m_file.is_open()) {
        return false;
    }
    // WAV is little-endian, as is every machine this program targets.
    m_file.write(reinterpret_cast<const char*>(samples.data()),
                 static_cast<std::streamsize>(samples.size_bytes()));
    m_samples += samples.size();
    m_failed = !m_file || m_samples * 2 > std::numeric_limits<std::uint32_t>::max() - headerBytes;
    return !m_failed;
}

bool WavWriter::finish() {
    if (!m_file.is_open()) {
        return false;
    }
    if (!m_failed) {
        m_file.seekp(0);
        writeHeader(static_cast<std::uint32_t>(m_samples * 2));
        m_file.flush();
    }
    const bool ok = !m_failed && static_cast<bool>(m_file);
    m_file.close();
    if (!ok) {
        abort();
        return false;
    }
    std::error_code error;
    std::filesystem::rename(m_temporary, m_target, error);
    if (error) {
        abort();
        return false;
    }
    return true;
}

void WavWriter::abort() {
    if (m_file.is_open()) {
        m_file.close();
    }
    std::error_code ignored;
    std::filesystem::remove(m_temporary, ignored);
}

void WavWriter::writeHeader(std::uint32_t dataBytes) {
    const auto channels = static_cast<std::uint32_t>(m_channels);
    const auto rate = static_cast<std::uint32_t>(m_sampleRate);
    std::array<char, headerBytes> header{};
    putTag(header, 0, "RIFF");
    putLe(header, 4, headerBytes - 8 + dataBytes, 4);
    putTag(header, 8, "WAVE");
    putTag(header, 12, "fmt ");
    putLe(header, 16, 16, 4);
    putLe(header, 20, 1, 2);
    putLe(header, 22, channels, 2);
    putLe(header, 24, rate, 4);
    putLe(header, 28, rate * channels * 2, 4);
    putLe(header, 32, channels * 2, 2);
    putLe(header, 34, 16, 2);
    putTag(header, 36, "data");
    putLe(header, 40, dataBytes, 4);
    m_file.write(header.data(), header.size());
}

} // namespace kalventor::audio
