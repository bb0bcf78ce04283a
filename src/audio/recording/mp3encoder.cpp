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
    // the program's two channels always carry the same values: one is encoded, in half
    // the time, and every player plays it on both
    lame_set_num_channels(flags, 1);
    lame_set_mode(flags, MONO);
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
    // LAME takes its input through non-const pointers; of a stereo frame, the left value
    // (a frame may be split between two calls)
    m_input.clear();
    const auto step = static_cast<std::size_t>(m_channels);
    std::size_t i = m_nextLeft;
    for (; i < samples.size(); i += step) {
        m_input.push_back(samples[i]);
    }
    m_nextLeft = i - samples.size();
    const auto frames = static_cast<int>(m_input.size());
    m_output.resize(m_input.size() + m_input.size() / 4 + flushBytes);
    const auto room = static_cast<int>(m_output.size());
    const int encoded =
        lame_encode_buffer(m_lame->flags, m_input.data(), nullptr, frames, m_output.data(), room);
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
