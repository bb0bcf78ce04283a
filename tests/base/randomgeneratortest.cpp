// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "base/randomgenerator.h"

#include <QTest>

using kalventor::base::RandomGenerator;

class RandomGeneratorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two generators given the same seed must draw identical values.
    void sameSeedSameSeries() {
        RandomGenerator a(42);
        RandomGenerator b(42);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(a.uniform(45), b.uniform(45));
        }
    }

    // Each draw steps the state as state × 134775813 + 1 modulo 2^32, then returns the top 32 bits
    // of state × n.
    void uniformIsTheUpperHalfOfStateTimesN() {
        RandomGenerator random(0);
        const int value = random.uniform(10);
        // state after one step from 0 is 1: 1 * 10 >> 32 is 0
        QCOMPARE(value, 0);
        QCOMPARE(random.state(), 1U);
        random.seed(0xFFFFFFFFU);
        // Unsigned arithmetic wraps modulo 2^32, giving 4160191484. Multiplied by 1000 and shifted
        // right by 32, that yields 968.
        const std::uint32_t next = 0xFFFFFFFFU * 134775813U + 1U;
        QCOMPARE(random.uniform(1000), int((std::uint64_t(next) * 1000U) >> 32U));
    }

    // 10000 draws from uniform(5) must all fall in 0..4.
    void rangeAndZero() {
        RandomGenerator random(7);
        for (int i = 0; i < 10000; ++i) {
            const int v = random.uniform(5);
            QVERIFY(v >= 0 && v < 5);
        }
        // With n = 0 the product state × 0 is 0, so the result is 0 whatever the state.
        QCOMPARE(random.uniform(0), 0);
    }
};

QTEST_GUILESS_MAIN(RandomGeneratorTest)
#include "randomgeneratortest.moc"
