// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Noise, fading and drift measured on rendered samples, at fixed seeds.
#include "app/cli/clicommands.h"
#include "app/cli/textfeed.h"
#include "audio/memorysink.h"
#include "audio/wavreader.h"
#include "audio/wavwriter.h"
#include "morse/elementtiming.h"

#include <QTest>
#include <cmath>
#include <numbers>

using namespace kalventor::app::cli;
using kalventor::audio::NoiseSettings;
using kalventor::audio::WavWriter;
using kalventor::tests::MemorySink;

namespace {

// dash12 is three dot lengths, 3 × 2083.33 rounded to 6250.
constexpr int gap12 = 2083;  // frames of a dot and a gap at 12 wpm
constexpr int dash12 = 6250; // frames of a dash

/// The left channel of `text` rendered with `options`.
std::vector<std::int16_t> render(const CliOptions& options, const std::string& text) {
    // std::get assumes the text opened; a render with a write error yields an empty vector, on
    // which the .at calls in the helpers below throw.
    auto opened = TextFeed::open(TextSource::Argument, text);
    auto& feed = *std::get<std::unique_ptr<TextFeed>>(opened);
    MemorySink sink;
    // The render is written as a two-channel WAV into memory and parsed back; stepping by two over
    // the interleaved samples keeps the left channel.
    WavWriter writer(sink, kalventor::morse::framesPerSecond, 2);
    if (renderWav(options, feed, writer, nullptr).writeError) {
        return {};
    }
    const auto wav = kalventor::audio::readWav(sink.data);
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; wav && i < wav->samples.size(); i += 2) {
        left.push_back(wav->samples[i]);
    }
    return left;
}

CliOptions seeded(std::uint32_t seed) {
    CliOptions options;
    options.seed = seed;
    return options;
}

double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        sum += double(s.at(i)) * s.at(i);
    }
    return std::sqrt(sum / double(count));
}

/// The strongest frequency of a stretch, searched in 1 Hz steps.
int strongestHz(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    int best = 0;
    double bestPower = -1;
    for (int hz = 600; hz <= 1400; ++hz) {
        const double w = 2 * std::numbers::pi * hz / kalventor::morse::framesPerSecond;
        double re = 0;
        double im = 0;
        for (std::size_t i = 0; i < count; ++i) {
            re += s.at(from + i) * std::cos(w * double(i));
            im += s.at(from + i) * std::sin(w * double(i));
        }
        if (re * re + im * im > bestPower) {
            bestPower = re * re + im * im;
            best = hz;
        }
    }
    return best;
}

int peak(const std::vector<std::int16_t>& s, std::size_t from, std::size_t count) {
    int most = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        most = std::max(most, std::abs(int(s.at(i))));
    }
    return most;
}

} // namespace

class ImpairmentRenderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noiseLevelGivesItsRms_data() {
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("expected"); // uniform noise of width N: N / sqrt(12)
        // The slider runs the other way from level: level 0 asks amplitudeForSlider(20), expected
        // silent, and level 20 asks amplitudeForSlider(0), expected at full width 32768.
        QTest::newRow("none") << 0 << 0.0;
        QTest::newRow("half") << 10 << 16384 / std::sqrt(12.0);
        QTest::newRow("most") << 20 << 32768 / std::sqrt(12.0);
    }
    void noiseLevelGivesItsRms() {
        QFETCH(int, level);
        QFETCH(double, expected);
        CliOptions options = seeded(3);
        options.impairments.noise = true;
        options.noise.amplitude = NoiseSettings::amplitudeForSlider(20 - level);
        const auto s = render(options, "e");
        // the silence after the dot: the gap and the two gaps of the character
        const double measured = rms(s, gap12, 3 * gap12);
        // The tolerance is 3% plus one unit, which lets the noiseless case pass with at most one
        // unit of residue.
        QVERIFY2(std::abs(measured - expected) <= 0.03 * expected + 1,
                 qPrintable(QStringLiteral("%1 vs %2").arg(measured).arg(expected)));
    }

    void noiseBandwidthHoldsValues_data() {
        QTest::addColumn<int>("hold");
        QTest::newRow("10 kHz") << 1;
        QTest::newRow("2.5 kHz") << 4;
        QTest::newRow("1.3 kHz") << 8;
    }
    // Each noise value is held for hold frames, so about one change every hold frames is expected:
    // 1 per frame at hold 1, 0.125 at hold 8, within 0.02.
    void noiseBandwidthHoldsValues() {
        QFETCH(int, hold);
        CliOptions options = seeded(4);
        options.impairments.noise = true;
        options.noise.hold = hold;
        const auto s = render(options, "e");
        int changes = 0;
        const int frames = 3 * gap12;
        for (int i = gap12 + 1; i < gap12 + frames; ++i) {
            changes += s.at(std::size_t(i)) != s.at(std::size_t(i) - 1) ? 1 : 0;
        }
        const double perFrame = double(changes) / frames;
        QVERIFY2(std::abs(perFrame - 1.0 / hold) < 0.02, qPrintable(QString::number(perFrame)));
    }

    void fadingFallsByItsDepthOverItsPeriod() {
        // 12 wpm, medium: a triangle of 12 characters, 20 dB deep
        CliOptions options = seeded(5);
        options.impairments.fading = true;
        options.fading.depthDb = 20;
        // Each e is a dot and three gaps, four dot lengths, so the dot of character k starts at k
        // × 4 × 2083 frames; its peak, in dB below the loudest dot, traces the fading.
        const auto s = render(options, std::string(36, 'e'));
        std::vector<double> db;
        int loudest = 0;
        for (int k = 0; k < 36; ++k) {
            loudest = std::max(loudest, peak(s, std::size_t(k) * 4 * gap12, gap12));
        }
        for (int k = 0; k < 36; ++k) {
            db.push_back(20 *
                         std::log10(peak(s, std::size_t(k) * 4 * gap12, gap12) / double(loudest)));
        }
        const auto [low, high] = std::minmax_element(db.begin(), db.end());
        QVERIFY2(std::abs(*low + 20) < 0.2, qPrintable(QString::number(*low)));
        // The loudest dot is itself the reference, so the top is exactly 0 dB.
        QCOMPARE(*high, 0.0);
        // The pattern repeats every 12 characters to within 0.01 dB.
        for (int k = 0; k + 12 < 36; ++k) {
            QVERIFY2(std::abs(db[k] - db[k + 12]) < 0.01, qPrintable(QString::number(k)));
        }
        // from the top it falls by a sixth of the depth per character to the bottom
        const auto top = std::size_t(std::max_element(db.begin(), db.begin() + 12) - db.begin());
        for (std::size_t k = 1; k <= 6; ++k) {
            QVERIFY2(std::abs(db[top + k] + 20.0 * double(k) / 6) < 0.2,
                     qPrintable(QString::number(db[top + k])));
        }
    }

    void seedsRepeatAndDiffer() {
        CliOptions options = seeded(9);
        // All three fields of impairments are set, so the seed drives every random part together:
        // the same seed gives identical samples, another seed different ones.
        options.impairments = {true, true, true};
        const auto once = render(options, "paris");
        QCOMPARE(render(options, "paris"), once);
        options.seed = 10;
        QVERIFY(render(options, "paris") != once);
    }

    void driftClimbsAndTurnsAtItsLimits() {
        CliOptions options = seeded(1);
        options.impairments.drift = true;
        options.drift = {50, 1300, 300};
        const auto s = render(options, std::string(14, 't'));
        // each t: a dash, its gap and two gaps
        const std::size_t each = dash12 + 3 * gap12;
        // The expected pitch climbs 50 Hz per character from 800 to 1300, holds 1300 for two
        // characters, then falls by 50 Hz.
        const std::vector<int> expected = {800,  850,  900,  950,  1000, 1050, 1100,
                                           1150, 1200, 1250, 1300, 1300, 1250, 1200};
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // Only the dash is measured, with 100 frames trimmed at each end so the edges of the
            // tone stay out; the pitch must be within 3 Hz.
            const int hz = strongestHz(s, k * each + 100, dash12 - 200);
            QVERIFY2(std::abs(hz - expected[k]) <= 3,
                     qPrintable(QStringLiteral("character %1 at %2 Hz").arg(k).arg(hz)));
        }
    }
};

QTEST_GUILESS_MAIN(ImpairmentRenderTest)
#include "impairmentrendertest.moc"
