// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The cost of following a frequency drift: after every drifted character the engine builds
// the tone again at the new pitch, but only as far as the next character's longest element.
// Prints that rebuild's time at 70 wpm as a share of a dot, beside the full table's.
#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

using namespace kalventor;

constexpr int rounds = 200;

template <typename Work> double bestMicroseconds(int times, Work work) {
    double best = 1e300;
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        work(i);
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count());
    }
    return best;
}

} // namespace

int main() {
    const auto timing = morse::ElementTiming::compute(morse::ElementTiming::maxWpm, 3);
    const double dotMicroseconds = timing.dotFrames * 1e6 / morse::framesPerSecond;
    base::RandomGenerator random(1);
    audio::ToneTables tables;
    audio::ToneSettings tone;
    const audio::NoiseSettings noise;
    const double ahead = bestMicroseconds(rounds, [&](int i) {
        tone.pitchHz = 800 + 10 * (i % 50);
        tables.rebuildAhead(tone, noise, random, std::max(timing.dashFrames, timing.dotFrames));
    });
    const double full = bestMicroseconds(5, [&](int i) {
        tone.pitchHz = 800 + 10 * i;
        tables.rebuild(tone, noise, random);
    });
    std::printf("drift rebuild at 70 wpm: %.0f us = %.2f%% of a dot (%.0f us); "
                "the whole table: %.0f us = %.0f%% of a dot\n",
                ahead, 100 * ahead / dotMicroseconds, dotMicroseconds, full,
                100 * full / dotMicroseconds);
    return 0;
}
