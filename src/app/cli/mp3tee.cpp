// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "app/cli/mp3tee.h"

#include <algorithm>

namespace kalventor::app::cli {

// Each chunk goes to the WAV sink first. If that write fails, the encoder gets none of the chunk.
std::error_code Mp3Tee::append(std::span<const std::byte> bytes) {
    if (auto error = m_wav.append(bytes)) {
        return error;
    }
    // Header bytes are counted down across appends. For example, with 44 header bytes left, a
    // first append of 100 bytes passes 56 sample bytes on.
    const std::size_t header = std::min(m_headerLeft, bytes.size());
    m_headerLeft -= header;
    bytes = bytes.subspan(header);
    m_samples.clear();
    // Bytes pair into little-endian samples: 0x34 then 0x12 give 0x1234. An odd last byte waits in
    // m_carry for the next append.
    for (const std::byte b : bytes) {
        if (!m_carry) {
            m_carry = b;
            continue;
        }
        const auto low = std::to_integer<std::uint16_t>(*m_carry);
        const auto high = std::to_integer<std::uint16_t>(b);
        m_samples.push_back(
            static_cast<std::int16_t>(low | static_cast<std::uint16_t>(high << 8U)));
        m_carry.reset();
    }
    return m_encoder.take(m_samples);
}

} // namespace kalventor::app::cli
