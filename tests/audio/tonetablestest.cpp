// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "audio/tonetables.h"

#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <QTest>
#include <cmath>
#include <numbers>

using kalventor::audio::NoiseSettings;
using kalventor::audio::ToneSettings;
using kalventor::audio::ToneTables;
using kalventor::base::RandomGenerator;
using kalventor::morse::roundHalfEven;

class ToneTablesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void attackRampAndSine() {
        ToneTables tables;
        RandomGenerator random(1);
        tables.rebuild(ToneSettings{}, NoiseSettings{}, random);
        const auto tone = tables.tone();
        const long double g = ToneTables::gainForLevel(-12);
        const auto plain = [g](int n) {
            return roundHalfEven(32767.0L * g *
                                 std::sin(2 * std::numbers::pi_v<long double> * n * 800 / 22050));
        };
        QCOMPARE(tone[0], std::int16_t(0));
        QCOMPARE(std::int64_t(tone[2]), roundHalfEven(plain(1) * 2 / 50.0L));
        QCOMPARE(std::int64_t(tone[2 * 49]), plain(49) * 50 / 50);
        QCOMPARE(std::int64_t(tone[2 * 50]), plain(50));
        QCOMPARE(std::int64_t(tone[2 * 1000]), plain(1000));
        for (int n = 0; n < 2000; ++n) {
            QCOMPARE(tone[static_cast<std::size_t>(2 * n)],
                     tone[static_cast<std::size_t>(2 * n + 1)]);
        }
    }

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

    void levelScalesTheTone() {
        ToneTables loud;
        RandomGenerator random(1);
        loud.rebuild(ToneSettings{800.0L, false, 0}, NoiseSettings{}, random);
        const auto peak = *std::max_element(loud.tone().begin(), loud.tone().end());
        QVERIFY(peak > 32700 && peak <= 32767);
    }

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
        tables.rebuild(ToneSettings{}, NoiseSettings{16384, hold}, random);
        const auto noise = tables.noise();
        int changes = 0;
        for (int k = 1; k < ToneTables::noiseFrames; ++k) {
            const auto at = static_cast<std::size_t>(2 * k);
            QCOMPARE(noise[at], noise[at + 1]);
            if (k % hold != 0) {
                QCOMPARE(noise[at], noise[at - 1]);
            } else if (noise[at] != noise[at - 1]) {
                ++changes;
            }
            QVERIFY(noise[at] >= -8192 && noise[at] < 8192);
        }
        QVERIFY(changes > ToneTables::noiseFrames / hold / 2);
    }

    void silentNoiseAtSliderMin() {
        QCOMPARE(NoiseSettings::amplitudeForSlider(20), 0);
        QCOMPARE(NoiseSettings::amplitudeForSlider(10), 16384);
        QCOMPARE(NoiseSettings::amplitudeForSlider(0), 32768);
        ToneTables tables;
        RandomGenerator random(3);
        tables.rebuild(ToneSettings{}, NoiseSettings{0, 8}, random);
        QVERIFY(std::all_of(tables.noise().begin(), tables.noise().end(),
                            [](std::int16_t v) { return v == 0; }));
    }
};

QTEST_GUILESS_MAIN(ToneTablesTest)
#include "tonetablestest.moc"
