// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/tonetables.h"

#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <QTest>
#include <cmath>
#include <complex>
#include <numbers>

using kalventor::audio::NoiseSettings;
using kalventor::audio::ToneSettings;
using kalventor::audio::ToneTables;
using kalventor::base::RandomGenerator;
using kalventor::morse::roundHalfEven;

// Checks the samples of built tone and noise tables against values worked out from their formulas.
class ToneTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Default settings give an 800 Hz sine at -12 dB, sampled at 22050 per second and stored as
    // interleaved stereo.
    void attackRampAndSine() {
        ToneTables tables;
        RandomGenerator random(1);
        tables.rebuild(ToneSettings{}, NoiseSettings{}, random);
        const auto tone = tables.tone();
        const long double g = ToneTables::gainForLevel(-12);
        // The sine at the level's gain, rounded half to even, with no ramp.
        const auto plain = [g](int n) {
            return roundHalfEven(32767.0L * g *
                                 std::sin(2 * std::numbers::pi_v<long double> * n * 800 / 22050));
        };
        QCOMPARE(tone[0], std::int16_t(0));
        // The attack scales frame n by (n + 1) / 50 after rounding, so frame 1 gets 2/50 and full
        // scale comes at frame 49. Frame 0 is a zero sine either way.
        QCOMPARE(std::int64_t(tone[2]), roundHalfEven(plain(1) * 2 / 50.0L));
        QCOMPARE(std::int64_t(tone[2 * 49]), plain(49) * 50 / 50);
        QCOMPARE(std::int64_t(tone[2 * 50]), plain(50));
        QCOMPARE(std::int64_t(tone[2 * 1000]), plain(1000));
        // Left and right are equal in every frame checked.
        for (int n = 0; n < 2000; ++n) {
            QCOMPARE(tone[static_cast<std::size_t>(2 * n)],
                     tone[static_cast<std::size_t>(2 * n + 1)]);
        }
    }

    // A harmonic tone comes out the same at 600 and at 1200 Hz, and it differs from a plain 830 Hz
    // sine.
    void harmonicToneIgnoresThePitch() {
        ToneTables a;
        ToneTables b;
        RandomGenerator random(1);
        a.rebuild(ToneSettings{600.0L, true, -12}, NoiseSettings{}, random);
        b.rebuild(ToneSettings{1200.0L, true, -12}, NoiseSettings{}, random);
        QVERIFY(std::equal(a.tone().begin(), a.tone().end(), b.tone().begin()));
        ToneTables plain;
        plain.rebuild(ToneSettings{830.0L, false, -12}, NoiseSettings{}, random);
        QVERIFY(!std::equal(a.tone().begin(), a.tone().end(), plain.tone().begin()));
    }

    // At 0 dB the gain is 1, so the peak lies just under full scale.
    void levelScalesTheTone() {
        ToneTables loud;
        RandomGenerator random(1);
        loud.rebuild(ToneSettings{800.0L, false, 0}, NoiseSettings{}, random);
        const auto peak = *std::max_element(loud.tone().begin(), loud.tone().end());
        QVERIFY(peak > 32700 && peak <= 32767);
    }

    // 10^(L / 20), and frame 100 of an 800 Hz table: Round(32767 sin(2 pi 100 800 / 22050) g)
    void levelToGain_data() {
        QTest::addColumn<int>("levelDb");
        QTest::addColumn<double>("gain");
        QTest::addColumn<int>("frame100");
        // Example: -6 dB gives 10^(-0.3) ≈ 0.5012. Frame 100 sits at indices 200 and 201.
        QTest::newRow("-3 dB") << -3 << 0.7079457843841379 << -16721;
        QTest::newRow("-6 dB") << -6 << 0.5011872336272722 << -11838;
        QTest::newRow("-15 dB") << -15 << 0.1778279410038923 << -4200;
    }
    void levelToGain() {
        QFETCH(int, levelDb);
        QFETCH(double, gain);
        QFETCH(int, frame100);
        // The gain must agree with 10^(L/20) to within 1e-12.
        QVERIFY(std::abs(static_cast<double>(ToneTables::gainForLevel(levelDb)) - gain) < 1e-12);
        ToneTables tables;
        RandomGenerator random(1);
        tables.rebuild(ToneSettings{800.0L, false, levelDb}, NoiseSettings{}, random);
        QCOMPARE(int(tables.tone()[200]), frame100);
        QCOMPARE(int(tables.tone()[201]), frame100);
    }

    // The exam tone: 32767 g (0.214 sin wn + 0.557 sin 2wn + 0.228 sin 3wn), w = 2 pi 830 / 22050.
    void examToneIsThreeHarmonicsOf830Hz() {
        // The settings pass 800 Hz, but the harmonic tone is built on 830 Hz, as the DFT below
        // checks.
        ToneTables tables;
        RandomGenerator random(1);
        tables.rebuild(ToneSettings{800.0L, true, -12}, NoiseSettings{}, random);
        const auto tone = tables.tone();
        QCOMPARE(int(tone[2 * 60]), -583); // at g = 10^(-12 / 20) = 0.251188643150958
        QCOMPARE(int(tone[2 * 61]), -2034);
        QCOMPARE(int(tone[2 * 62]), -2444);
        // Over one second (a whole number of periods of each) a DFT bin gives the amplitude.
        const double fullScale = 32767 * 0.251188643150958;
        const auto amplitude = [&tone, fullScale](int hz) {
            std::complex<double> sum;
            for (int n = 0; n < 22050; ++n) {
                // Summing starts after the attack ramp, so the ramp does not bend the amplitudes.
                const int frame = ToneTables::rampFrames + n;
                sum += static_cast<double>(tone[static_cast<std::size_t>(2 * frame)]) *
                       std::polar(1.0, -2 * std::numbers::pi * hz * frame / 22050);
            }
            // Over a whole number of periods, a bin holds N·A/2, so 2|sum|/N gives the amplitude
            // A.
            return 2 * std::abs(sum) / 22050 / fullScale;
        };
        // The bins at 800, 415 and 3320 Hz must stay empty: there is nothing at the passed pitch,
        // nothing below the fundamental and no fourth harmonic.
        const std::vector<std::pair<int, double>> weights = {
            {830, 0.214}, {1660, 0.557}, {2490, 0.228}, {800, 0}, {415, 0}, {3320, 0}};
        for (const auto& [hz, weight] : weights) {
            QVERIFY2(std::abs(amplitude(hz) - weight) < 0.001, qPrintable(QString::number(hz)));
        }
    }

    // `hold` is how many frames each noise value lasts.
    void noiseHold_data() {
        QTest::addColumn<int>("hold");
        QTest::newRow("10 kHz") << 1;
        QTest::newRow("5 kHz") << 2;
        QTest::newRow("2.5 kHz") << 4;
        QTest::newRow("1.3 kHz") << 8;
    }
    void noiseHold() {
        QFETCH(int, hold);
        ToneTables tables;
        RandomGenerator random(99);
        // An amplitude of 16384 keeps values from -8192 up to, but not including, 8192, as checked
        // below.
        tables.rebuild(ToneSettings{}, NoiseSettings{16384, hold}, random);
        const auto noise = tables.noise();
        int changes = 0;
        for (int k = 1; k < ToneTables::noiseFrames; ++k) {
            const auto at = static_cast<std::size_t>(2 * k);
            // Both channels of each frame match.
            QCOMPARE(noise[at], noise[at + 1]);
            // Inside a hold the value repeats. Only at a hold boundary may it change.
            if (k % hold != 0) {
                QCOMPARE(noise[at], noise[at - 1]);
            } else if (noise[at] != noise[at - 1]) {
                ++changes;
            }
            QVERIFY(noise[at] >= -8192 && noise[at] < 8192);
        }
        // More than half the boundaries must change value, so the noise is not stuck.
        QVERIFY(changes > ToneTables::noiseFrames / hold / 2);
    }

    // The slider runs backwards: 20 is silent, 10 gives 16384 and 0 gives the full 32768.
    void silentNoiseAtSliderMin() {
        QCOMPARE(NoiseSettings::amplitudeForSlider(20), 0);
        QCOMPARE(NoiseSettings::amplitudeForSlider(10), 16384);
        QCOMPARE(NoiseSettings::amplitudeForSlider(0), 32768);
        ToneTables tables;
        RandomGenerator random(3);
        // Zero amplitude gives all-zero noise whatever the hold.
        tables.rebuild(ToneSettings{}, NoiseSettings{0, 8}, random);
        QVERIFY(std::all_of(tables.noise().begin(), tables.noise().end(),
                            [](std::int16_t v) { return v == 0; }));
    }

    // A drift builds only the start of the tone; what a slower character needs later is
    // built then, and the table ends up as a full rebuild would have made it.
    void toneBuiltAheadGrowsToTheFullTable() {
        ToneTables full;
        ToneTables ahead;
        RandomGenerator random(3);
        ToneSettings tone;
        full.rebuild(tone, NoiseSettings{}, random);
        // A pitch unlike the default makes any frame left unbuilt or stale show up in the
        // comparisons.
        tone.pitchHz = 1230;
        // `ahead` first holds the default tone, so frames not rebuilt would differ from the new
        // pitch.
        ahead.rebuild(ToneSettings{}, NoiseSettings{}, random);
        // Only the first 1071 frames are built at the new pitch.
        ahead.rebuildAhead(tone, NoiseSettings{}, random, 1071);
        QCOMPARE(ahead.builtFrames(), 1071);
        // `full` is rebuilt at the new pitch to serve as the reference.
        full.rebuild(tone, NoiseSettings{}, random);
        QVERIFY(std::equal(full.tone().begin(), full.tone().begin() + 2 * 1071,
                           ahead.tone(1071).begin()));
        // ensureTone builds exactly as far as asked and no further.
        ahead.ensureTone(15000);
        QCOMPARE(ahead.builtFrames(), 15000);
        QVERIFY(std::equal(full.tone().begin(), full.tone().begin() + 2 * 15000,
                           ahead.tone(15000).begin()));
        ahead.ensureTone(ToneTables::toneFrames);
        QVERIFY(std::equal(full.tone().begin(), full.tone().end(), ahead.tone().begin()));
    }
    // A rebuild costs no sine until a reader asks: the start and a one-character render
    // build only what they read, and what they read is the full table's start.
    void toneIsBuiltAsFarAsItIsRead() {
        RandomGenerator random(5);
        ToneTables lazy;
        lazy.rebuild(ToneSettings{}, NoiseSettings{}, random);
        // A rebuild makes only the attack ramp frames.
        QCOMPARE(lazy.builtFrames(), ToneTables::rampFrames);
        // Asking for 3000 frames builds them and returns 6000 values, two per frame.
        const auto part = lazy.tone(3000);
        QCOMPARE(lazy.builtFrames(), 3000);
        QCOMPARE(part.size(), std::size_t{6000});
        ToneTables full;
        full.rebuild(ToneSettings{}, NoiseSettings{}, random);
        QVERIFY(std::equal(part.begin(), part.end(), full.tone().begin()));
        // tone() with no count builds the whole table.
        QCOMPARE(full.builtFrames(), ToneTables::toneFrames);
    }
};

QTEST_GUILESS_MAIN(ToneTablesTest)
#include "tonetablestest.moc"
