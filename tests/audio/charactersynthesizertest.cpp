// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/charactersynthesizer.h"

#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <QTest>
#include <vector>

using namespace kalventor::audio;
using kalventor::base::RandomGenerator;
using kalventor::morse::ElementTiming;
using kalventor::morse::roundHalfEven;

namespace {

// The dot, dash and gap lengths, in frames, come from ElementTiming for the speed and weight.
// silenceGaps adds that many gap lengths after the gap that follows the last element.
CharacterRequest requestAt(int wpm, std::string_view code, int silenceGaps, int weight = 3) {
    const auto t = ElementTiming::compute(wpm, weight);
    CharacterRequest r;
    r.code = code;
    r.dashFrames = t.dashFrames;
    r.dotFrames = t.dotFrames;
    r.gapFrames = t.gapFrames;
    r.silenceGaps = silenceGaps;
    return r;
}

} // namespace

class CharacterSynthesizerTest : public QObject {
    Q_OBJECT
public:
    // The random generator is seeded with a fixed 5, so the noise table is the same on every run.
    // The buffer holds two interleaved values per frame, one for each channel.
    CharacterSynthesizerTest() : m_random(5), m_synth(m_tables, m_random) {
        m_tables.rebuild(ToneSettings{}, NoiseSettings{}, m_random);
        m_buffer.resize(2 * CharacterSynthesizer::bufferFrames);
    }

private Q_SLOTS:
    void lengths_data() {
        QTest::addColumn<int>("wpm");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("silenceGaps");
        QTest::addColumn<int>("frames");
        // At 12 wpm a dot and a gap are 2083 frames and a dash is 6250. ".-" then gives dot, gap,
        // dash, then one gap plus 2 silence gaps (4166).
        QTest::newRow("a at 12 wpm") << 12 << ".-" << 3 << 2 << (2083 + 2083 + 6250 + 2083 + 4166);
        // At 16 wpm a dot is 1562.5 frames, rounded half to even to 1562; the dash's 4687.5
        // becomes 4688.
        QTest::newRow("e at 16 wpm, halfway rounding") << 16 << "." << 3 << 2 << 1562 * 4;
        QTest::newRow("t at 16 wpm") << 16 << "-" << 3 << 2 << (4688 + 3 * 1562);
        // Weight 5 shortens the dot to 1250 frames but leaves the gap at 2083.
        QTest::newRow("e weight 5 keeps the gap") << 12 << "." << 5 << 2 << (1250 + 3 * 2083);
        // With no elements there is no trailing gap, only the 6 silence gaps.
        QTest::newRow("word silence only") << 12 << "" << 3 << 6 << 6 * 2083;
        QTest::newRow("spacing 2 gives six gaps") << 12 << "." << 3 << 5 << (2083 + 6 * 2083);
    }
    void lengths() {
        QFETCH(int, wpm);
        QFETCH(QString, code);
        QFETCH(int, weight);
        QFETCH(int, silenceGaps);
        QFETCH(int, frames);
        const std::string signs = code.toStdString();
        const auto written =
            m_synth.synthesize(requestAt(wpm, signs, silenceGaps, weight), m_buffer);
        // synthesize returns a count of values, two per frame.
        QCOMPARE(written, std::size_t(2 * frames));
    }

    void elementEdgesAndSilence() {
        const auto request = requestAt(12, ".-", 2);
        const auto written = m_synth.synthesize(request, m_buffer);
        // s1 is the first nonzero tone step: full scale times the gain for level -12, times the
        // sine of one 800 Hz step at 22050.
        const long double g = ToneTables::gainForLevel(-12);
        const auto s1 =
            roundHalfEven(32767.0L * g * std::sin(2 * 3.14159265358979323846264L * 800 / 22050));
        // first frame of each element is 0, frame 1 is the ramp's second step
        QCOMPARE(m_buffer[0], std::int16_t(0));
        // Frame 1, at index 2, carries s1 scaled by ramp factor 2 of 50.
        QCOMPARE(std::int64_t(m_buffer[2]), roundHalfEven(s1 * 2 / 50.0L));
        // The dash starts after the dot's 2083 frames and the gap's 2083, at value index 2 × 4166.
        const std::size_t dashStart = 2 * (2083 + 2083);
        QCOMPARE(m_buffer[dashStart], std::int16_t(0));
        QCOMPARE(std::int64_t(m_buffer[dashStart + 2]), roundHalfEven(s1 * 2 / 50.0L));
        // last frame of every element is exactly 0, and the release falls linearly before it
        const std::size_t dotEnd = 2 * 2083;
        // Both channels of the dot's last frame are zero.
        QCOMPARE(m_buffer[dotEnd - 2], std::int16_t(0));
        QCOMPARE(m_buffer[dotEnd - 1], std::int16_t(0));
        const std::size_t dashEnd = dashStart + 2 * 6250;
        QCOMPARE(m_buffer[dashEnd - 1], std::int16_t(0));
        const auto tone = m_tables.tone();
        const std::size_t i = 2 * 6250 - 4; // 49 - Int(3 / 2) = release factor 1
        QCOMPARE(std::int64_t(m_buffer[dashStart + i]), roundHalfEven(tone[i] * 1 / 50.0L));
        // silences are exact zeros and both channels are always equal
        for (std::size_t v = dotEnd; v < 2 * (2083 + 2083); ++v) {
            QCOMPARE(m_buffer[v], std::int16_t(0));
        }
        // Everything after the dash, the trailing gaps included, is zero up to the written count.
        for (std::size_t v = dashEnd; v < written; ++v) {
            QCOMPARE(m_buffer[v], std::int16_t(0));
        }
        for (std::size_t v = 0; v < written; v += 2) {
            QCOMPARE(m_buffer[v], m_buffer[v + 1]);
        }
    }

    // A tone with harmonics must still start and end its element at exactly zero.
    void harmonicElementStillStartsAndEndsAtZero() {
        ToneTables tables;
        RandomGenerator random(1);
        tables.rebuild(ToneSettings{800.0L, true, 0}, NoiseSettings{}, random);
        const CharacterSynthesizer synth(tables, random);
        const auto written = synth.synthesize(requestAt(20, "-", 0), m_buffer);
        // A dash at 20 wpm is 3750 frames. Even with silenceGaps 0 it is followed by one
        // 1250-frame gap.
        QCOMPARE(written, std::size_t(2 * (3750 + 1250)));
        QCOMPARE(m_buffer[0], std::int16_t(0));
        QCOMPARE(m_buffer[2 * 3750 - 1], std::int16_t(0));
        // Frame 100 is past the 50-step rise, so it equals the tone table with no scaling.
        QCOMPARE(m_buffer[2 * 100], tables.tone()[2 * 100]);
    }

    void overlongCharacterIsCutAtTheBufferEnd() {
        const std::string code(40, '-');
        // Forty dashes at 5 wpm, followed by 236 silence gaps, need more room than either buffer.
        auto request = requestAt(5, code, 3 * 30 + 7 * 20 + 6);
        std::vector<std::int16_t> small(2 * 100000, 1);
        // The synthesizer writes up to the end of the 100000-frame buffer it is given and stops
        // there, returning that buffer's full size.
        const auto written = m_synth.synthesize(request, small);
        QCOMPARE(written, small.size());
        const auto full = m_synth.synthesize(request, m_buffer);
        QCOMPARE(full, m_buffer.size());
    }

    void noiseOverSilenceHoldsAndFollowsTheTone() {
        auto request = requestAt(12, ".", 2);
        request.impairments.noise = true;
        request.impairments.noiseSettings = NoiseSettings{16384, 8};
        const auto written = m_synth.synthesize(request, m_buffer);
        const auto noise = m_tables.noise();
        // over the element: tone + the noise table from its start, right copies left
        const auto tone = m_tables.tone();
        for (std::size_t v = 200; v < 400; v += 2) {
            const auto expected = std::clamp(tone[v] + noise[v], -32767, 32767);
            QCOMPARE(int(m_buffer[v]), expected);
            QCOMPARE(m_buffer[v + 1], m_buffer[v]);
        }
        // over the silence: a fresh value every 8 frames at most
        const std::size_t silenceStart = 2 * 2083;
        int changes = 0;
        for (std::size_t v = silenceStart + 2; v < written; v += 2) {
            if (m_buffer[v] != m_buffer[v - 2]) {
                ++changes;
                // Changes fall only on frames that are multiples of 8, counted from the buffer's
                // start rather than the silence's. Silence starts at index 4166, which is 6 past a
                // multiple of 16.
                QCOMPARE(v % 16, std::size_t(0));
            }
        }
        QVERIFY(changes > 0);
    }

    void fadingScalesOnlyTheTone() {
        auto request = requestAt(12, ".", 2);
        request.impairments.fading = true;
        request.impairments.fadingFactor = 0.1L;
        m_synth.synthesize(request, m_buffer);
        const auto tone = m_tables.tone();
        // Index 1000 is frame 500, inside the 2083-frame dot, so it holds the tone times the 0.1
        // fading factor.
        QCOMPARE(std::int64_t(m_buffer[1000]), roundHalfEven(tone[1000] * 0.1L));
        // Ten values into the gap the output is still zero: fading adds nothing to silence.
        QCOMPARE(m_buffer[2 * 2083 + 10], std::int16_t(0));
    }

private:
    ToneTables m_tables;
    RandomGenerator m_random;
    // Declared after m_tables and m_random, so it is built after both, whatever the order in the
    // constructor's initializer list.
    CharacterSynthesizer m_synth;
    std::vector<std::int16_t> m_buffer;
};

QTEST_GUILESS_MAIN(CharacterSynthesizerTest)
#include "charactersynthesizertest.moc"
