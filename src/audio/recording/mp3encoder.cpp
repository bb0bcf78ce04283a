// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/mp3encoder.h"

#include "audio/wavwriter.h"

#include <cerrno>
#include <lame/lame.h>

namespace kalventor::audio {

namespace {

constexpr int encodeQuality = 5;         // LAME's default speed/quality trade-off
constexpr std::size_t flushBytes = 7200; // the most lame_encode_flush writes
constexpr std::size_t tagBytes = 2880;   // room for the largest Info frame
// LAME's own choice for a mono 11025 Hz input is a frame too small for the Info tag, and
// without the tag decoders add the encoder's delay and padding to the audio
constexpr int bitrateKbps = 64;

std::error_code encoderFailed() {
    return {EIO, std::generic_category()};
}

} // namespace

struct Mp3Encoder::Lame {
    lame_global_flags* flags = lame_init();
    ~Lame() {
        if (flags != nullptr) {
            lame_close(flags);
        }
    }
    Lame() = default;
    Lame(const Lame&) = delete;
    Lame& operator=(const Lame&) = delete;
};

Mp3Encoder::Mp3Encoder(ByteSink& sink, const RecordingFormat& format)
    : m_sink(sink), m_channels(format.channels), m_lame(std::make_unique<Lame>()) {
    lame_global_flags* flags = m_lame->flags;
    if (flags == nullptr) {
        m_error = encoderFailed();
        return;
    }
    lame_set_in_samplerate(flags, format.sampleRate());
    lame_set_out_samplerate(flags, format.sampleRate());
    lame_set_num_channels(flags, format.channels);
    lame_set_mode(flags, format.channels == 1 ? MONO : JOINT_STEREO);
    lame_set_quality(flags, encodeQuality);
    lame_set_brate(flags, bitrateKbps);
    lame_set_bWriteVbrTag(flags, 1);
    if (lame_init_params(flags) < 0) {
        m_error = encoderFailed();
    }
}

Mp3Encoder::~Mp3Encoder() = default;

std::error_code Mp3Encoder::put(int encoded) {
    if (encoded < 0) {
        m_error = encoderFailed();
    } else if (encoded > 0) {
        m_error = m_sink.append(
            std::as_bytes(std::span(m_output).first(static_cast<std::size_t>(encoded))));
    }
    return m_error;
}

std::error_code Mp3Encoder::take(std::span<const std::int16_t> samples) {
    if (m_error || samples.empty()) {
        return m_error;
    }
    // LAME takes its input through non-const pointers
    m_input.assign(samples.begin(), samples.end());
    const auto frames = static_cast<int>(samples.size() / static_cast<std::size_t>(m_channels));
    m_output.resize(samples.size() + samples.size() / 4 + flushBytes);
    const auto room = static_cast<int>(m_output.size());
    const int encoded = m_channels == 2
                            ? lame_encode_buffer_interleaved(m_lame->flags, m_input.data(), frames,
                                                             m_output.data(), room)
                            : lame_encode_buffer(m_lame->flags, m_input.data(), m_input.data(),
                                                 frames, m_output.data(), room);
    return put(encoded);
}

std::error_code Mp3Encoder::finish() {
    if (m_error) {
        return m_error;
    }
    m_output.resize(flushBytes);
    if (put(lame_encode_flush(m_lame->flags, m_output.data(), static_cast<int>(flushBytes)))) {
        return m_error;
    }
    std::vector<unsigned char> tag(tagBytes);
    const std::size_t size = lame_get_lametag_frame(m_lame->flags, tag.data(), tag.size());
    if (size > tag.size()) {
        return m_error = encoderFailed();
    }
    if (size > 0 && m_sink.canOverwrite()) {
        m_error = m_sink.overwrite(0, std::as_bytes(std::span(tag).first(size)));
    }
    return m_error;
}

} // namespace kalventor::audio
