// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/audioinputdecoder.h"

#include "monitor/adaptiveclassifier.h"
#include "monitorrig.h"

#include <QTest>
#include <cmath>
#include <numbers>
#include <vector>

using kalventor::monitor::AdaptiveClassifier;
using kalventor::monitor::AudioChannel;
using kalventor::monitor::AudioInputDecoder;
using kalventor::monitor::BandPassFilter;
using kalventor::monitor::FilterCoefficients;
using kalventor::monitor::FilterSettings;
using kalventor::monitor::InputLevels;
using kalventor::test::MonitorRig;

namespace {

// The sine phase, the dot lengths and the filter tests all turn this rate into sample counts.
constexpr double rate = AudioInputDecoder::sampleRate;

// Unsigned 8-bit audio centred on 128 and rounded to the nearest value; amplitudes up to 127,
// which every caller here keeps to, stay within 0..255.
std::uint8_t sineSample(double hz, double amplitude, std::int64_t n) {
    return static_cast<std::uint8_t>(
        std::lround(128.0 + amplitude * std::sin(2.0 * std::numbers::pi * hz * n / rate)));
}

/// The filter's gain for a sine of `hz` at amplitude 100, measured once it has settled.
double gainAt(const FilterCoefficients& coefficients, double hz) {
    BandPassFilter filter;
    filter.setCoefficients(coefficients);
    // The first 4000 outputs are discarded so the filter's start-up transient does not count; the
    // peak distance from 128 over the next 2000, divided by the input amplitude 100, gives 1.0 for
    // a sine passed unchanged.
    constexpr int settle = 4000;
    constexpr int measured = 2000;
    int peak = 0;
    for (int n = 0; n < settle + measured; ++n) {
        const int out = filter.filter(sineSample(hz, 100.0, n));
        if (n >= settle) {
            peak = std::max(peak, std::abs(out - 128));
        }
    }
    return peak / 100.0;
}

/// Interleaved stereo: a keyed sine on the chosen channel, `other` as a constant tone
/// amplitude on the other one, cut into 1110-pair blocks.
struct KeyedSignal {
    KeyedSignal(const MonitorRig& rig, int wpm, double amplitude)
        : m_rig(rig), m_amplitude(amplitude) {
        // A dot is 1.2 / wpm seconds: at 20 wpm that is 60 ms, or 0.06 × rate samples.
        m_dot = static_cast<std::int64_t>(1.2 * rate / wpm);
    }
    void send(const char* text) {
        for (const char* c = text; *c != 0; ++c) {
            if (*c == ' ') {
                add(false, 4 * m_dot);
                continue;
            }
            for (const char sign : m_rig.table.code(static_cast<std::uint8_t>(*c))) {
                add(true, sign == '.' ? m_dot : 3 * m_dot);
                add(false, m_dot);
            }
            add(false, 2 * m_dot);
        }
    }
    void add(bool on, std::int64_t samples) {
        // m_n keeps counting across calls, so the 800 Hz sine stays in phase from one tone to the
        // next; silence is the midpoint 128.
        for (std::int64_t k = 0; k < samples; ++k, ++m_n) {
            const std::uint8_t s = on ? sineSample(800.0, m_amplitude, m_n) : 128;
            // Each frame is written twice, so both channels carry the same signal.
            m_pairs.push_back(s);
            m_pairs.push_back(s);
        }
    }
    void play(AudioInputDecoder& decoder) {
        // Three blocks of trailing silence let the last gaps reach the classifier; the loop passes
        // only whole blocks, so any partial block left at the end is dropped.
        add(false, 3 * AudioInputDecoder::blockPairs);
        for (std::size_t at = 0; at + AudioInputDecoder::blockBytes <= m_pairs.size();
             at += AudioInputDecoder::blockBytes) {
            decoder.processBlock(std::span(m_pairs).subspan(at, AudioInputDecoder::blockBytes));
        }
    }

    // Held by reference: the rig must outlive the signal.
    const MonitorRig& m_rig;
    double m_amplitude;
    std::int64_t m_dot = 0;
    std::int64_t m_n = 0;
    std::vector<std::uint8_t> m_pairs;
};

struct InputRig {
    // The decoder is opened before any block is processed; the members are built in order, rig,
    // classifier, decoder, each taking the one before it.
    InputRig() { decoder.open(); }
    MonitorRig rig;
    AdaptiveClassifier classifier{rig.decoder};
    AudioInputDecoder decoder{classifier};
};

} // namespace

class AudioInputDecoderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void qualityIsCentreOverBandwidth() {
        QCOMPARE(static_cast<double>(FilterCoefficients::quality(800, 100)), 8.0);
        QCOMPARE(static_cast<double>(FilterCoefficients::quality(500, 400)), 1.25);
    }

    void sweepPeaksAtTheCentre_data() {
        QTest::addColumn<int>("centre");
        QTest::addColumn<int>("bandwidth");
        QTest::addColumn<double>("octaveGain"); // the most an octave away may pass
        // a resonator passes 1 / sqrt(1 + Q^2 (f/fc - fc/f)^2): 0.08 an octave from Q = 8
        QTest::newRow("800 Hz, 100 Hz") << 800 << 100 << 0.1;
        // Worked from the formula above with Q = 1.25: an octave gives f/fc - fc/f = 1.5, so 1 /
        // sqrt(1 + 1.875²) ≈ 0.47, under 0.5; Q = 30 gives about 0.022 and Q = 5 about 0.13.
        QTest::newRow("500 Hz, 400 Hz") << 500 << 400 << 0.5;
        QTest::newRow("1500 Hz, 50 Hz") << 1500 << 50 << 0.05;
        QTest::newRow("1000 Hz, 200 Hz") << 1000 << 200 << 0.2;
    }
    void sweepPeaksAtTheCentre() {
        QFETCH(int, centre);
        QFETCH(int, bandwidth);
        QFETCH(double, octaveGain);
        const auto coefficients = FilterCoefficients::compute(centre, bandwidth);
        double best = 0;
        int bestHz = 0;
        // Sweeps in 10 Hz steps from an octave below the centre to an octave above; the peak must
        // land within one step of the centre and pass with a gain within 0.03 of 1.
        for (int hz = centre / 2; hz <= centre * 2; hz += 10) {
            if (const double gain = gainAt(coefficients, hz); gain > best) {
                best = gain;
                bestHz = hz;
            }
        }
        QVERIFY2(std::abs(bestHz - centre) <= 10, qPrintable(QString::number(bestHz)));
        QVERIFY2(std::abs(best - 1.0) < 0.03, qPrintable(QString::number(best)));
        QVERIFY(gainAt(coefficients, centre / 2.0) < octaveGain);
        QVERIFY(gainAt(coefficients, centre * 2.0) < octaveGain);
    }

    void filteredSamplesAreTruncatedAndClamped_data() {
        QTest::addColumn<double>("a0");
        QTest::addColumn<int>("sample");
        QTest::addColumn<int>("expected");
        // Only a0 is set, so the output is a0 times the input, read as y = (sample - 128) / 128: 0
        // gives -1, times 0.5 is -0.5, written back as 128 - 64 = 64; 129 gives 0.5 / 128, half a
        // step, truncated to 128; 2 × 127/128 and -3 clamp to 255 and 0.
        QTest::newRow("y = 127/128") << 1.0 << 255 << 255;
        QTest::newRow("y above 1") << 2.0 << 255 << 255;
        QTest::newRow("y = -1") << 1.0 << 0 << 0;
        QTest::newRow("y below -1") << 3.0 << 0 << 0;
        QTest::newRow("silence") << 1.0 << 128 << 128;
        QTest::newRow("y = -0.5") << 0.5 << 0 << 64;
        QTest::newRow("truncated toward zero") << 0.5 << 129 << 128;
    }
    void filteredSamplesAreTruncatedAndClamped() {
        QFETCH(double, a0);
        QFETCH(int, sample);
        QFETCH(int, expected);
        BandPassFilter filter;
        filter.setCoefficients({.a0 = a0, .a2 = 0, .b1 = 0, .b2 = 0});
        QCOMPARE(int{filter.filter(static_cast<std::uint8_t>(sample))}, expected);
    }

    void newCoefficientsKeepTheHistory() {
        BandPassFilter kept;
        BandPassFilter fresh;
        const auto first = FilterCoefficients::compute(800, 100);
        const auto second = FilterCoefficients::compute(900, 100);
        kept.setCoefficients(first);
        for (int n = 0; n < 50; ++n) {
            kept.filter(sineSample(800, 100, n));
        }
        // Switching coefficients on a filter that has just run keeps its past samples, so its
        // reply to silence differs from that of a fresh filter with the same coefficients.
        kept.setCoefficients(second);
        fresh.setCoefficients(second);
        QVERIFY(kept.filter(128) != fresh.filter(128));
    }

    void onlyTheChosenChannelIsFiltered_data() {
        QTest::addColumn<AudioChannel>("channel");
        QTest::newRow("left") << AudioChannel::Left;
        QTest::newRow("right") << AudioChannel::Right;
    }
    void onlyTheChosenChannelIsFiltered() {
        QFETCH(AudioChannel, channel);
        InputRig input;
        input.decoder.setChannel(channel);
        input.decoder.setFilter({.centreHz = 800, .bandwidthHz = 100, .active = true});
        std::vector<std::uint8_t> block(AudioInputDecoder::blockBytes);
        for (int n = 0; n < AudioInputDecoder::blockPairs; ++n) {
            // 1600 Hz is an octave above the 800 Hz centre, which the formula in the sweep test
            // puts at about 0.08 of the input for Q = 8.
            block[2 * n] = block[2 * n + 1] = sineSample(1600, 100, n); // an octave above
        }
        const auto original = block;
        input.decoder.processBlock(block);
        // The channel's value is its byte offset in a pair: the checks below treat Left as 0 and
        // Right as 1.
        const auto chosen = static_cast<int>(channel);
        int changed = 0;
        for (int n = 0; n < AudioInputDecoder::blockPairs; ++n) {
            QCOMPARE(block[2 * n + 1 - chosen], original[2 * n + 1 - chosen]);
            changed += block[2 * n + chosen] != original[2 * n + chosen] ? 1 : 0;
        }
        QVERIFY(changed > 1000);
        const InputLevels levels = input.decoder.levels();
        const int filtered = chosen == 0 ? levels.left : levels.right;
        const int unfiltered = chosen == 0 ? levels.right : levels.left;
        // Levels read as a percentage of 128: a peak of 100 gives 100 × 100 / 128 = 78.1, shown as
        // 78.
        QCOMPARE(unfiltered, 78); // peak 100 of 128
        QVERIFY2(filtered < 15, qPrintable(QString::number(filtered)));
    }

    void metersShowThePeaksAfterTheBlock() {
        InputRig input;
        std::vector<std::uint8_t> block(AudioInputDecoder::blockBytes, 128);
        block[2 * 1100] = 0;       // left: 128, within the last 30 samples
        block[2 * 1000 + 1] = 255; // right: too early to count
        block[2 * 1109 + 1] = 192; // right: 64
        input.decoder.processBlock(block);
        // The left deviation of 128 reads 100 and the right one of 64 reads 50, while the 255 at
        // pair 1000, before the last 30 pairs (1080 to 1109), is left out.
        QCOMPARE(input.decoder.levels(), (InputLevels{100, 50}));
    }

    void thresholdDecidesWhatIsHeard_data() {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<double>("amplitude");
        QTest::addColumn<QString>("heard");
        QTest::newRow("64, a full tone") << 64 << 127.0 << QStringLiteral("PARIS PARIS ");
        QTest::newRow("20, a quiet tone") << 20 << 32.0 << QStringLiteral("PARIS PARIS ");
        QTest::newRow("64, too quiet") << 64 << 32.0 << QString();
        // With the tone on always or never, no keyed change is seen and nothing is decoded; an
        // amplitude of 32 passes threshold 20 but not 64.
        QTest::newRow("0: always on") << 0 << 127.0 << QString();
        QTest::newRow("above 128: never on") << 129 << 127.0 << QString();
    }
    void thresholdDecidesWhatIsHeard() {
        QFETCH(int, threshold);
        QFETCH(double, amplitude);
        QFETCH(QString, heard);
        InputRig input;
        input.decoder.setThreshold(threshold);
        KeyedSignal signal(input.rig, 20, amplitude);
        signal.send("PARIS PARIS ");
        signal.play(input.decoder);
        QCOMPARE(input.rig.text(), heard);
    }

    void filteredInputDecodes() {
        InputRig input;
        // The filter centre matches the 800 Hz tone that KeyedSignal keys, so the keyed signal
        // passes through while it is decoded.
        input.decoder.setFilter({.centreHz = 800, .bandwidthHz = 100, .active = true});
        KeyedSignal signal(input.rig, 20, 100.0);
        signal.send("CQ DE F5ABC ");
        signal.play(input.decoder);
        QCOMPARE(input.rig.text(), QStringLiteral("CQ DE F5ABC "));
    }

    void channelChangeStartsAfresh() {
        InputRig input;
        KeyedSignal signal(input.rig, 20, 100.0);
        signal.send("PARIS");
        signal.play(input.decoder);
        QVERIFY(input.classifier.dotEstimate() != AdaptiveClassifier::unknown);
        // Changing channel is expected to drop every timing estimate back to unknown and leave the
        // classifier reporting the tone as on.
        input.decoder.setChannel(AudioChannel::Right);
        QCOMPARE(input.classifier.dotEstimate(), AdaptiveClassifier::unknown);
        QCOMPARE(input.classifier.dashEstimate(), AdaptiveClassifier::unknown);
        QCOMPARE(input.classifier.gapEstimate(), AdaptiveClassifier::unknown);
        QVERIFY(input.classifier.toneOn());
    }
};

QTEST_GUILESS_MAIN(AudioInputDecoderTest)
#include "audioinputdecodertest.moc"
