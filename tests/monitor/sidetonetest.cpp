// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/sidetone.h"

#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <QTest>
#include <cstdlib>
#include <vector>

using kalventor::audio::ToneTables;
using kalventor::monitor::Sidetone;

namespace {

constexpr std::size_t period = 256; // frames per render, as a sound card asks

/// Left-channel values of `frames` frames rendered in periods.
std::vector<int> renderFrames(Sidetone& sidetone, std::size_t frames) {
    std::vector<int> left;
    std::vector<std::int16_t> buffer(2 * period);
    while (left.size() < frames) {
        sidetone.render(buffer);
        for (std::size_t i = 0; i < buffer.size(); i += 2) {
            left.push_back(buffer[i]);
        }
    }
    left.resize(frames);
    return left;
}

int largestStep(const std::vector<int>& values) {
    int step = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        step = std::max(step, std::abs(values[i] - values[i - 1]));
    }
    return step;
}

} // namespace

class SidetoneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        kalventor::base::RandomGenerator random;
        m_tables.rebuild({}, {}, random);
        m_sidetone = std::make_unique<Sidetone>();
        m_sidetone->setTone(m_tables, 800);
    }

    void silentUntilPressed() {
        const auto values = renderFrames(*m_sidetone, 1000);
        QCOMPARE(largestStep(values), 0);
    }

    void startsInTheNextRenderWithTheAttackRamp() {
        m_sidetone->press();
        const auto values = renderFrames(*m_sidetone, 2000);
        const auto tone = m_tables.tone();
        for (std::size_t n = 0; n < values.size(); ++n) {
            QCOMPARE(values[n], int(tone[2 * n]));
        }
        QVERIFY(m_sidetone->lastStartDelay().count() >= 0);
    }

    void keyUpEndsWithTheReleaseRamp() {
        m_sidetone->press();
        auto values = renderFrames(*m_sidetone, 10 * period);
        m_sidetone->release();
        const auto tail = renderFrames(*m_sidetone, 3 * period);
        values.insert(values.end(), tail.begin(), tail.end());
        const std::size_t release = 10 * period;
        const auto tone = m_tables.tone();
        for (int k = 0; k < ToneTables::rampFrames; ++k) {
            const auto n = release + static_cast<std::size_t>(k);
            const long double expected = tone[2 * n] * (ToneTables::rampFrames - 1 - k) /
                                         static_cast<long double>(ToneTables::rampFrames);
            QVERIFY(std::abs(values[n] - expected) <= 0.5L);
        }
        for (std::size_t n = release + ToneTables::rampFrames; n < values.size(); ++n) {
            QCOMPARE(values[n], 0);
        }
        // no step larger than the sine's own
        QVERIFY(largestStep(values) <= largestStep({values.begin() + 100, values.begin() + 600}));
    }

    void heldPastTheToneTableStillSounds() {
        m_sidetone->press();
        const std::size_t frames = 12 * kalventor::morse::framesPerSecond;
        const auto values = renderFrames(*m_sidetone, frames);
        const auto tail = std::vector<int>(values.end() - 5000, values.end());
        QVERIFY(*std::max_element(tail.begin(), tail.end()) > 1000);
        // the loop joins without a click
        QVERIFY(largestStep(values) <= largestStep({values.begin() + 100, values.begin() + 600}));
    }

    void tapBetweenTwoRendersStillSounds() {
        m_sidetone->press();
        m_sidetone->release();
        const auto values = renderFrames(*m_sidetone, 200);
        QVERIFY(*std::max_element(values.begin(), values.end()) > 0);
        QCOMPARE(values[150], 0);
    }

private:
    ToneTables m_tables;
    std::unique_ptr<Sidetone> m_sidetone;
};

QTEST_GUILESS_MAIN(SidetoneTest)
#include "sidetonetest.moc"
