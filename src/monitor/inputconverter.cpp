// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/inputconverter.h"

#include "monitor/audioinputdecoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <samplerate.h>
#include <stdexcept>

namespace kalventor::monitor {

namespace {

constexpr int outputRate = AudioInputDecoder::sampleRate;
// enough output room for one call at any ratio the program meets (8 kHz .. 384 kHz input)
constexpr std::size_t chunkFrames = 4096;

} // namespace

void InputConverter::ResamplerDeleter::operator()(SRC_STATE_tag* state) const {
    src_delete(state);
}

InputConverter::InputConverter(int sourceRate, int channels, BlockHandler handler)
    : m_sourceRate(sourceRate), m_channels(std::max(channels, 1)), m_handler(std::move(handler)) {
    if (sourceRate <= 0) {
        throw std::invalid_argument("sample rate must be positive");
    }
    if (sourceRate != outputRate) {
        int error = 0;
        // the medium sinc keeps a Morse tone's edges and level within a fraction of a dB
        m_resampler.reset(src_new(SRC_SINC_MEDIUM_QUALITY, 2, &error));
        if (!m_resampler) {
            throw std::runtime_error(src_strerror(error));
        }
    }
    m_block.reserve(AudioInputDecoder::blockBytes);
}

InputConverter::~InputConverter() = default;

std::uint8_t InputConverter::quantize(float sample) {
    const long value = std::lround(static_cast<double>(sample) * 128.0) + 128;
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

void InputConverter::write(std::span<const float> samples) {
    const auto frames = samples.size() / static_cast<std::size_t>(m_channels);
    m_stereo.resize(2 * frames);
    for (std::size_t f = 0; f < frames; ++f) {
        const float* frame = samples.data() + f * static_cast<std::size_t>(m_channels);
        m_stereo[2 * f] = frame[0];
        m_stereo[2 * f + 1] = m_channels > 1 ? frame[1] : frame[0];
    }
    if (m_resampler) {
        resample(m_stereo, false);
    } else {
        append(m_stereo);
    }
}

void InputConverter::finish() {
    if (m_resampler) {
        // libsamplerate wants an input pointer even when there is no input left
        const std::array<float, 2> none{};
        resample(std::span(none).first(0), true);
        src_reset(m_resampler.get());
    }
    if (!m_block.empty()) {
        m_block.resize(AudioInputDecoder::blockBytes, 128);
        m_handler(m_block);
        m_block.clear();
    }
}

void InputConverter::resample(std::span<const float> stereo, bool endOfInput) {
    const double ratio = static_cast<double>(outputRate) / m_sourceRate;
    m_resampled.resize(2 * chunkFrames);
    std::size_t done = 0;
    while (true) {
        const std::size_t remaining = stereo.size() / 2 - done;
        SRC_DATA data{};
        data.data_in = stereo.data() + 2 * done;
        data.input_frames = static_cast<long>(remaining);
        data.data_out = m_resampled.data();
        data.output_frames = static_cast<long>(chunkFrames);
        data.end_of_input = endOfInput ? 1 : 0;
        data.src_ratio = ratio;
        if (const int error = src_process(m_resampler.get(), &data); error != 0) {
            throw std::runtime_error(src_strerror(error));
        }
        done += static_cast<std::size_t>(data.input_frames_used);
        append(std::span(m_resampled).first(2 * static_cast<std::size_t>(data.output_frames_gen)));
        const bool inputLeft = done < stereo.size() / 2;
        if (!inputLeft && (!endOfInput || data.output_frames_gen == 0)) {
            return;
        }
    }
}

void InputConverter::append(std::span<const float> stereo) {
    for (const float sample : stereo) {
        m_block.push_back(quantize(sample));
        if (m_block.size() == AudioInputDecoder::blockBytes) {
            m_handler(m_block);
            m_block.clear();
        }
    }
    m_pairs += static_cast<std::int64_t>(stereo.size() / 2);
}

} // namespace kalventor::monitor
