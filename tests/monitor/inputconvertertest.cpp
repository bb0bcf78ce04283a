// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/inputconverter.h"

#include "monitor/audioinputdecoder.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

using kalventor::monitor::AudioInputDecoder;
using kalventor::monitor::InputConverter;

namespace {

/// One second of sound: silence, then from 0.5 s an 800 Hz sine of amplitude 0.5 on the
/// first channel; the second channel, if any, stays silent.
std::vector<float> burst(int rate, int channels) {
    // The samples are interleaved, so frame f of channel c sits at index f * channels + c, and the
    // buffer holds rate frames, which is one second.
    std::vector<float> samples(static_cast<std::size_t>(rate * channels), 0.0F);
    // Starting at rate / 2 makes the tone begin exactly half a second in, and writing only index f
    // * channels leaves every channel after the first at zero.
    for (int f = rate / 2; f < rate; ++f) {
        samples[static_cast<std::size_t>(f * channels)] =
            static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * 800.0 * f / rate));
    }
    return samples;
}

/// Converts `samples` written in pieces of `piece` frames; returns every byte delivered.
std::vector<std::uint8_t> convert(const std::vector<float>& samples, int rate, int channels,
                                  std::size_t piece, std::int64_t* pairs = nullptr) {
    std::vector<std::uint8_t> out;
    // Every block handed to the callback is checked to be exactly blockBytes long before it is
    // appended, so any short or oversized block fails the test.
    InputConverter converter(rate, channels, [&out](std::span<std::uint8_t> block) {
        QCOMPARE(block.size(), std::size_t{AudioInputDecoder::blockBytes});
        out.insert(out.end(), block.begin(), block.end());
    });
    // The step counts samples, not frames, so each write holds whole frames; std::min shortens
    // only the last piece, to what is left.
    const std::size_t step = piece * static_cast<std::size_t>(channels);
    for (std::size_t at = 0; at < samples.size(); at += step) {
        converter.write(std::span(samples).subspan(at, std::min(step, samples.size() - at)));
    }
    // The tests expect the bytes after this call to total a whole number of blocks, so finish must
    // run after the last write.
    converter.finish();
    if (pairs != nullptr) {
        *pairs = converter.pairsConverted();
    }
    return out;
}

} // namespace

class InputConverterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows put input rates below, at and above 11025 and mix one, two and four channels, so
    // each row takes its own path to the same output.
    void convertsAnyRate_data() {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::newRow("8000 mono") << 8000 << 1;
        QTest::newRow("11025 stereo, as is") << 11025 << 2;
        QTest::newRow("22050 stereo") << 22050 << 2;
        QTest::newRow("44100 mono") << 44100 << 1;
        QTest::newRow("48000 stereo") << 48000 << 2;
        QTest::newRow("96000 four channels") << 96000 << 4;
    }
    void convertsAnyRate() {
        QFETCH(int, rate);
        QFETCH(int, channels);
        std::int64_t pairs = 0;
        // 997 frames divides none of the rates, so the writes end at points that do not line up
        // with the output blocks.
        const auto out = convert(burst(rate, channels), rate, channels, 997, &pairs);
        // Whatever the input rate, one second must come out as about 11025 output pairs, give or
        // take two.
        QVERIFY2(std::abs(pairs - 11025) <= 2, qPrintable(QString::number(pairs)));
        // One second of input must fill exactly ten blocks of output.
        QCOMPARE(out.size(), std::size_t{10} * AudioInputDecoder::blockBytes);
        // the tone begins where it began, with its level; mono is on both channels
        int leftPeak = 0;
        int rightPeak = 0;
        std::int64_t firstLoud = -1;
        for (std::size_t n = 0; n < static_cast<std::size_t>(pairs); ++n) {
            // The output holds unsigned 8-bit pairs, left at 2n and right at 2n+1, with 128 as
            // silence, so the distance from 128 is the level.
            const int left = std::abs(out[2 * n] - 128);
            leftPeak = std::max(leftPeak, left);
            rightPeak = std::max(rightPeak, std::abs(out[2 * n + 1] - 128));
            // A distance above 8 counts as the tone, and the first such pair marks where it
            // starts.
            if (firstLoud < 0 && left > 8) {
                firstLoud = static_cast<std::int64_t>(n);
            }
        }
        // Amplitude 0.5 quantizes to 192, as the "half" row below checks, and 192 - 128 = 64 is
        // the expected peak.
        QVERIFY2(std::abs(leftPeak - 64) <= 2, qPrintable(QString::number(leftPeak)));
        // Mono input must be copied to both output channels; with more channels only the first
        // reaches the left, so the right stays at about 128.
        QVERIFY2(channels == 1 ? std::abs(rightPeak - leftPeak) <= 1 : rightPeak <= 1,
                 qPrintable(QString::number(rightPeak)));
        // The onset must land within 3 pairs of 11025 / 2 = 5512, the half-second mark at the
        // output rate.
        QVERIFY2(std::abs(firstLoud - 11025 / 2) <= 3, qPrintable(QString::number(firstLoud)));
    }

    void piecesChangeNothing() {
        const auto samples = burst(44100, 2);
        // A piece of samples.size() frames is more than the whole buffer, so std::min turns it
        // into a single write.
        const auto whole = convert(samples, 44100, 2, samples.size());
        // Writes of one frame and of 441 frames must give the same bytes as one write, so no state
        // may be lost between writes.
        QCOMPARE(convert(samples, 44100, 2, 1), whole);
        QCOMPARE(convert(samples, 44100, 2, 441), whole);
    }

    // The mapping puts 0 at 128, -1 at 0 and +1 at 255, and clips anything beyond the range.
    void quantizesAndClips_data() {
        QTest::addColumn<float>("sample");
        QTest::addColumn<int>("expected");
        QTest::newRow("silence") << 0.0F << 128;
        QTest::newRow("full scale up") << 1.0F << 255;
        QTest::newRow("full scale down") << -1.0F << 0;
        QTest::newRow("beyond") << 1.5F << 255;
        QTest::newRow("half") << 0.5F << 192;
    }
    void quantizesAndClips() {
        QFETCH(float, sample);
        QFETCH(int, expected);
        // The braces make the result an int before comparing, so the row's int can be matched
        // against it.
        QCOMPARE(int{InputConverter::quantize(sample)}, expected);
    }
};

QTEST_GUILESS_MAIN(InputConverterTest)
#include "inputconvertertest.moc"
