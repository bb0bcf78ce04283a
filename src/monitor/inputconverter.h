// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

struct SRC_STATE_tag;

namespace kalventor::monitor {

/// Turns sound of any rate and channel count into the decoder's input: 8-bit unsigned
/// stereo at 11025 Hz in blocks of 1110 sample pairs, handed over in order. Mono goes to both
/// channels; of more channels the first two are kept. Resampled with libsamplerate, which
/// keeps its state between writes, so cutting the sound into pieces changes nothing.
class InputConverter {
public:
    using BlockHandler = std::function<void(std::span<std::uint8_t>)>;

    /// The source rates the resampler takes: it changes a rate by 256 times at most.
    static constexpr int minSourceRate = 44;
    static constexpr int maxSourceRate = 2822400;

    /// `handler` gets every full block; `sourceRate` in Hz (minSourceRate..maxSourceRate),
    /// `channels` 1 or more.
    InputConverter(int sourceRate, int channels, BlockHandler handler);
    ~InputConverter();
    InputConverter(const InputConverter&) = delete;
    InputConverter& operator=(const InputConverter&) = delete;

    /// Interleaved frames, full scale -1..1 (beyond is clipped).
    void write(std::span<const float> samples);
    /// The sound ended: what the resampler still holds comes out and the last block is
    /// completed with silence. Later writes start a new sound.
    void finish();

    /// Sample pairs converted so far, the silence that completes the last block not counted.
    [[nodiscard]] std::int64_t pairsConverted() const { return m_pairs; }
    /// 8-bit unsigned value of a full-scale sample (128 = silence).
    static std::uint8_t quantize(float sample);

private:
    struct ResamplerDeleter {
        void operator()(SRC_STATE_tag* state) const;
    };

    /// 1 for mono, else 2.
    [[nodiscard]] int resampledChannels() const;
    /// Frames of resampledChannels() samples each.
    void resample(std::span<const float> frames, bool endOfInput);
    void append(std::span<const float> frames);

    int m_sourceRate;
    int m_channels;
    BlockHandler m_handler;
    std::unique_ptr<SRC_STATE_tag, ResamplerDeleter> m_resampler;
    std::vector<float> m_frames;
    std::vector<float> m_resampled;
    std::vector<std::uint8_t> m_block;
    std::int64_t m_pairs = 0;
};

} // namespace kalventor::monitor
