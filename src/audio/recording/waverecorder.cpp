// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/recording/waverecorder.h"

#include "audio/tonetables.h"
#include "audio/wavwriter.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"

#include <algorithm>
#include <cerrno>

namespace kalventor::audio {

WaveRecorder::WaveRecorder(const ToneTables& tables, const morse::MorseTable& table,
                           const morse::ElementTiming& timing, const morse::Spacing& spacing,
                           const RecordingFormat& format)
    : m_tables(tables), m_table(table), m_spacing(spacing), m_format(format) {
    // the frames are divided by the rate divisor before the channels multiply them
    const auto samples = [&format](std::int32_t frames) {
        // Integer division comes first. At 11025 Hz stereo, a dot of 1323 frames becomes 661
        // frames and 1322 samples, so every frame has both of its channel values.
        return static_cast<std::int64_t>(frames / format.divisor) * format.channels;
    };
    m_lengths = {samples(timing.dashFrames), samples(timing.dotFrames), samples(timing.gapFrames)};
}

std::string WaveRecorder::withLeadingSpace(std::string_view text) {
    // The leading space records as a word silence before the first character.
    std::string recorded(1, ' ');
    recorded += text;
    return recorded;
}

bool WaveRecorder::rendered(std::uint8_t c) const {
    // A character with no code that is not a space is skipped by both estimateBytes and write, so
    // neither counts it.
    return c == morse::MorseTable::space || !m_table.code(c).empty();
}

// Mirrors renderCharacter's sums: each sign adds its element and one gap, then espacement gaps
// follow. ".-" gives dot + gap + dash + gap + espacement × gap.
std::int64_t WaveRecorder::characterSamples(std::uint8_t c) const {
    if (c == morse::MorseTable::space) {
        return m_spacing.wordSilenceGaps() * m_lengths.gap;
    }
    std::int64_t total = 0;
    for (const char sign : m_table.code(c)) {
        total += (sign == '-' ? m_lengths.dash : m_lengths.dot) + m_lengths.gap;
    }
    return total + m_spacing.espacement * m_lengths.gap;
}

std::uint64_t WaveRecorder::estimateBytes(std::string_view text) const {
    std::uint64_t samples = 0;
    for (const char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (rendered(c)) {
            // A negative total counts as zero, since renderCharacter inserts no samples for a
            // negative count. The size goes into the header before any sample is rendered.
            samples += static_cast<std::uint64_t>(std::max<std::int64_t>(0, characterSamples(c)));
        }
    }
    return samples * static_cast<std::uint64_t>(m_format.bytesPerSample());
}

void WaveRecorder::appendElement(std::int64_t count, std::vector<std::int16_t>& samples) const {
    const std::int64_t channels = m_format.channels;
    // lastFrame is the full-rate tone frame under the element's last sample. The tone is asked for
    // just that many frames, capped at toneFrames, and samples past the table are silent.
    const auto lastFrame = m_format.divisor * (std::max<std::int64_t>(count - 1, 0) / channels);
    const auto tone = m_tables.tone(
        static_cast<int>(std::min<std::int64_t>(lastFrame + 1, ToneTables::toneFrames)));
    const std::int64_t rampSamples = ToneTables::rampFrames * channels;
    for (std::int64_t k = 0; k < count; ++k) {
        // the tone table is stereo: a frame's left value is at twice its index
        const std::int64_t frame = m_format.divisor * (k / channels);
        const auto at = static_cast<std::size_t>(2 * frame);
        std::int64_t value = at < tone.size() ? tone[at] : 0;
        const std::int64_t r = count - 1 - k;
        // The last rampFrames output frames fade, scaled by the whole frames still to come over
        // rampFrames. In stereo, r = 0 and r = 1 both give 0, so the final frame is silent, and
        // the frame before it gets value × 1 / rampFrames.
        if (r < rampSamples) {
            value = morse::divideHalfEven(value * (r / channels), ToneTables::rampFrames);
        }
        samples.push_back(static_cast<std::int16_t>(value));
    }
}

void WaveRecorder::renderCharacter(std::uint8_t c, std::vector<std::int16_t>& samples) const {
    samples.clear();
    const auto silence = [&samples](std::int64_t count) {
        samples.insert(samples.end(), static_cast<std::size_t>(std::max<std::int64_t>(0, count)),
                       std::int16_t{0});
    };
    if (c == morse::MorseTable::space) {
        silence(m_spacing.wordSilenceGaps() * m_lengths.gap);
        return;
    }
    for (const char sign : m_table.code(c)) {
        appendElement(sign == '-' ? m_lengths.dash : m_lengths.dot, samples);
        silence(m_lengths.gap);
    }
    silence(m_spacing.espacement * m_lengths.gap);
}

std::error_code WaveRecorder::emit(std::span<const std::int16_t> samples, ByteSink& sink,
                                   RecordedSamples* also, std::vector<std::byte>& bytes) const {
    bytes.clear();
    // The 8-bit bytes are also handed to `also`, rebuilt as 16-bit values, so the MP3 carries the
    // same coarse steps as the WAV. For example, 1000 has high byte 3, stores 131 and passes on
    // 768.
    if (m_format.bits == 8) {
        std::vector<std::int16_t> scaled;
        for (const std::int16_t s : samples) {
            const std::uint8_t b = eightBitSample(s);
            bytes.push_back(static_cast<std::byte>(b));
            if (also != nullptr) {
                scaled.push_back(static_cast<std::int16_t>((static_cast<int>(b) - 128) * 256));
            }
        }
        if (also != nullptr) {
            if (auto error = also->take(scaled)) {
                return error;
            }
        }
    } else {
        for (const std::int16_t s : samples) {
            const auto u = static_cast<std::uint16_t>(s);
            // Little-endian: low byte first.
            bytes.push_back(static_cast<std::byte>(u & 0xFFU));
            bytes.push_back(static_cast<std::byte>(u >> 8U));
        }
        if (also != nullptr) {
            if (auto error = also->take(samples)) {
                return error;
            }
        }
    }
    // `also` takes the samples before the WAV bytes are appended. `bytes` is the caller's buffer,
    // reused for every character.
    return sink.append(bytes);
}

std::error_code WaveRecorder::write(std::string_view text, ByteSink& sink, RecordedSamples* also,
                                    const StopCheck& stop) const {
    const std::uint64_t dataBytes = estimateBytes(text);
    // The data size is known before rendering, so the header goes out first and the sink never has
    // to seek back. A size above maxDataBytes returns EFBIG before anything is written.
    if (dataBytes > maxDataBytes) {
        return {EFBIG, std::generic_category()};
    }
    const auto header = m_format.header(static_cast<std::uint32_t>(dataBytes));
    if (auto error = sink.append(header)) {
        return error;
    }
    std::vector<std::int16_t> samples;
    std::vector<std::byte> bytes;
    for (const char ch : text) {
        const auto c = static_cast<std::uint8_t>(ch);
        if (!rendered(c)) {
            continue;
        }
        // stop is asked only for characters that produce sound, just before each is rendered, so
        // the sink always ends on a whole character.
        if (stop && stop()) {
            return {ECANCELED, std::generic_category()};
        }
        renderCharacter(c, samples);
        if (auto error = emit(samples, sink, also, bytes)) {
            return error;
        }
    }
    return {};
}

} // namespace kalventor::audio
