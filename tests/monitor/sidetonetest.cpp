// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/sidetone.h"

#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <QTest>
#include <cmath>
#include <cstdlib>
#include <vector>

using kalventor::audio::ToneSettings;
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

std::int64_t nsAt(std::int64_t frame) {
    return frame * 1000000000 / kalventor::morse::framesPerSecond;
}

/// Where the card's thread is held back, in frames of the device's time: [from, to).
using Stalls = std::vector<std::pair<std::int64_t, std::int64_t>>;

/// A key held from `down` to `up`, in frames of the device's time.
struct Element {
    std::int64_t down = 0;
    std::int64_t up = 0;
};

/// A sound card on a made-up clock: it asks for a period when the period is due, or, while
/// the machine holds its thread back, all the periods it owes at once when it gets to run.
/// Each key event happens at its moment between two renders. Returns what was rendered,
/// one value per frame of the device's time.
struct Device {
    std::int64_t now = 0; // ns
    Stalls stalls;

    std::vector<int> play(Sidetone& sidetone, const std::vector<Element>& elements,
                          std::int64_t frames) {
        std::vector<int> left;
        std::vector<std::int16_t> buffer(2 * period);
        std::vector<std::pair<std::int64_t, bool>> events;
        for (const Element& e : elements) {
            events.emplace_back(e.down, true);
            events.emplace_back(e.up, false);
        }
        std::size_t next = 0;
        for (auto due = std::int64_t{0}; due < frames; due += period) {
            std::int64_t runsAt = due;
            for (const auto& [from, to] : stalls) {
                if (due >= from && due < to) {
                    runsAt = to;
                }
            }
            for (; next < events.size() && events[next].first <= runsAt; ++next) {
                now = nsAt(events[next].first);
                events[next].second ? sidetone.press() : sidetone.release();
            }
            now = nsAt(runsAt);
            sidetone.render(buffer);
            for (std::size_t i = 0; i < buffer.size(); i += 2) {
                left.push_back(buffer[i]);
            }
        }
        return left;
    }
};

/// The runs of sound in `values`: a sine's own zeros do not end one.
std::vector<std::pair<std::size_t, std::size_t>> runsOf(const std::vector<int>& values) {
    constexpr std::size_t bridge = 4;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    for (std::size_t n = 0; n < values.size(); ++n) {
        if (values[n] == 0) {
            continue;
        }
        if (runs.empty() || n - runs.back().second > bridge) {
            runs.emplace_back(n, n + 1);
        } else {
            runs.back().second = n + 1;
        }
    }
    return runs;
}

int largestStep(const std::vector<int>& values) {
    int step = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        step = std::max(step, std::abs(values[i] - values[i - 1]));
    }
    return step;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<Element>)
Q_DECLARE_METATYPE(ToneSettings)
Q_DECLARE_METATYPE(Stalls)

class SidetoneTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        kalventor::base::RandomGenerator random;
        m_tables.rebuild({}, {}, random);
        m_device = Device{};
        m_sidetone = std::make_unique<Sidetone>([this] { return m_device.now; });
        m_sidetone->setTone(ToneSettings{});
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

    void everyElementKeepsItsLengthInOneTone_data() {
        QTest::addColumn<std::vector<Element>>("elements");
        QTest::addColumn<Stalls>("stalls");
        // dots and dashes at 20 wpm (1323 frames a dot), keyed off the periods' edges
        const std::vector<Element> keyed{
            {1000, 2323}, {3700, 7669}, {9000, 10323}, {11700, 15669}, {17000, 18323}};
        QTest::newRow("periods on time") << keyed << Stalls{};
        // the card's thread held back 20 ms over a key press, then over a release
        QTest::newRow("a press while the card is held back") << keyed << Stalls{{3650, 4100}};
        QTest::newRow("a release while the card is held back") << keyed << Stalls{{7600, 8050}};
        QTest::newRow("held back for longer than a dot") << keyed << Stalls{{16950, 18500}};
        QTest::newRow("a tap shorter than a period")
            << std::vector<Element>{{1000, 1100}, {3000, 4323}} << Stalls{};
    }

    void everyElementKeepsItsLengthInOneTone() {
        QFETCH(std::vector<Element>, elements);
        QFETCH(Stalls, stalls);
        m_device.stalls = stalls;
        const auto runs = runsOf(m_device.play(*m_sidetone, elements, 20000));
        QCOMPARE(runs.size(), elements.size()); // none split, none lost
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const auto [begin, end] = runs[k];
            const auto held = elements[k].up - elements[k].down;
            // the release ramp sounds past the key; the attack's first frame and the
            // release's last are silent
            const auto sounded =
                static_cast<std::int64_t>(end - begin) + 2 - ToneTables::rampFrames;
            QVERIFY2(static_cast<std::int64_t>(begin) >= elements[k].down,
                     qPrintable(QStringLiteral("element %1 begins before its key").arg(k)));
            QVERIFY2(sounded >= held - 1 && sounded <= held + static_cast<std::int64_t>(period),
                     qPrintable(QStringLiteral("element %1: %2 frames for a key held %3")
                                    .arg(k)
                                    .arg(sounded)
                                    .arg(held)));
        }
    }

    void holdsAnyPitchWithoutABreakOrAClick_data() {
        QTest::addColumn<ToneSettings>("tone");
        QTest::newRow("800 Hz") << ToneSettings{};
        // a whole second of frames before the periods repeat exactly
        QTest::newRow("701 Hz") << ToneSettings{
            .pitchHz = 701.0L, .harmonic = false, .levelDb = -12};
        QTest::newRow("a pitch between two hertz")
            << ToneSettings{.pitchHz = 700.6L, .harmonic = false, .levelDb = -12};
        QTest::newRow("the exam tone")
            << ToneSettings{.pitchHz = 800.0L, .harmonic = true, .levelDb = -12};
    }

    void holdsAnyPitchWithoutABreakOrAClick() {
        QFETCH(ToneSettings, tone);
        m_sidetone->setTone(tone);
        m_sidetone->press();
        const auto values = renderFrames(*m_sidetone, 3 * kalventor::morse::framesPerSecond);
        const auto runs = runsOf(values);
        QCOMPARE(runs.size(), std::size_t{1});
        QCOMPARE(runs.front().second, values.size());
        // the loop joins without a step larger than the tone's own
        QVERIFY(largestStep(values) <= largestStep({values.begin() + 100, values.begin() + 20000}));
    }

private:
    ToneTables m_tables;
    Device m_device;
    std::unique_ptr<Sidetone> m_sidetone;
};

QTEST_GUILESS_MAIN(SidetoneTest)
#include "sidetonetest.moc"
