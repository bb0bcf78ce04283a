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
    if (sourceRate < minSourceRate || sourceRate > maxSourceRate) {
        throw std::invalid_argument("sample rate out of range");
    }
    // At 11025 Hz no resampler is made, and write() passes the samples straight to append().
    if (sourceRate != outputRate) {
        int error = 0;
        // the fastest sinc still passes 80 % of the band flat: far above any Morse tone
        m_resampler.reset(src_new(SRC_SINC_FASTEST, resampledChannels(), &error));
        if (!m_resampler) {
            throw std::runtime_error(src_strerror(error));
        }
    }
    m_block.reserve(AudioInputDecoder::blockBytes);
}

InputConverter::~InputConverter() = default;

std::uint8_t InputConverter::quantize(float sample) {
    // -1 maps to 0, 0 to 128 and 0.5 to 192; 1 gives 256, which the clamp turns into 255.
    const long value = std::lround(static_cast<double>(sample) * 128.0) + 128;
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

int InputConverter::resampledChannels() const {
    // Any count above one is resampled as two channels.
    return m_channels == 1 ? 1 : 2;
}

void InputConverter::write(std::span<const float> samples) {
    // A trailing partial frame is dropped: 7 stereo samples make 3 frames, and first(6) keeps
    // them.
    const auto frames = samples.size() / static_cast<std::size_t>(m_channels);
    if (m_channels == 2) {
        const auto stereo = samples.first(2 * frames);
        if (m_resampler) {
            resample(stereo, false);
        } else {
            append(stereo);
        }
        return;
    }
    // mono is resampled as it is and doubled afterwards; of more channels the first two count
    const auto kept = static_cast<std::size_t>(resampledChannels());
    m_frames.resize(kept * frames);
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t c = 0; c < kept; ++c) {
            // Only the first kept channels are copied: with 4 channels, frame 1 channel 1 reads
            // samples[5].
            m_frames[kept * f + c] = samples[f * static_cast<std::size_t>(m_channels) + c];
        }
    }
    if (m_resampler) {
        resample(m_frames, false);
    } else {
        append(m_frames);
    }
}

void InputConverter::finish() {
    if (m_resampler) {
        // libsamplerate wants an input pointer even when there is no input left
        const std::array<float, 2> none{};
        resample(std::span(none).first(0), true);
        // The reset clears the resampler's history, so the next write starts a new sound.
        src_reset(m_resampler.get());
    }
    if (!m_block.empty()) {
        // The last partial block is filled with 128, which is silence. The filling is not counted
        // in m_pairs.
        m_block.resize(AudioInputDecoder::blockBytes, 128);
        m_handler(m_block);
        m_block.clear();
    }
}

void InputConverter::resample(std::span<const float> frames, bool endOfInput) {
    // The ratio is output over input: 44100 Hz gives 0.25.
    const double ratio = static_cast<double>(outputRate) / m_sourceRate;
    const auto channels = static_cast<std::size_t>(resampledChannels());
    m_resampled.resize(channels * chunkFrames);
    std::size_t done = 0;
    while (true) {
        // Each pass consumes part of the input and writes at most chunkFrames frames.
        const std::size_t remaining = frames.size() / channels - done;
        SRC_DATA data{};
        data.data_in = frames.data() + channels * done;
        data.input_frames = static_cast<long>(remaining);
        data.data_out = m_resampled.data();
        data.output_frames = static_cast<long>(chunkFrames);
        data.end_of_input = endOfInput ? 1 : 0;
        data.src_ratio = ratio;
        if (const int error = src_process(m_resampler.get(), &data); error != 0) {
            throw std::runtime_error(src_strerror(error));
        }
        done += static_cast<std::size_t>(data.input_frames_used);
        append(std::span(m_resampled)
                   .first(channels * static_cast<std::size_t>(data.output_frames_gen)));
        const bool inputLeft = done < frames.size() / channels;
        // The loop ends once all input is used. At end of input it keeps draining until a pass
        // produces no output.
        if (!inputLeft && (!endOfInput || data.output_frames_gen == 0)) {
            return;
        }
    }
}

void InputConverter::append(std::span<const float> frames) {
    const bool mono = resampledChannels() == 1;
    for (const float sample : frames) {
        const std::uint8_t value = quantize(sample);
        m_block.push_back(value);
        if (mono) {
            // A mono sample is written twice, making one stereo pair.
            m_block.push_back(value);
        }
        // Each full block is handed over at once and the buffer reused, so blocks arrive in order.
        if (m_block.size() == AudioInputDecoder::blockBytes) {
            m_handler(m_block);
            m_block.clear();
        }
    }
    // A mono sample counts as one pair, and two stereo samples count as one pair.
    m_pairs += static_cast<std::int64_t>(mono ? frames.size() : frames.size() / 2);
}

} // namespace kalventor::monitor
