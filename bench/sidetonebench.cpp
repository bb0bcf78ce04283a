// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The straight key's sidetone: for 1,000 presses at varied moments, the time from the key
// event to the audio callback that hands the sidetone's first frame to the output, as median
// and maximum, plus the output latency the device reports after that. Runs on the default
// sound device (a PulseAudio null sink will do); without one, on a thread that asks for
// 128-frame periods as a sound card would, and says so.
#include "audio/backends/portaudiosession.h"
#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "monitor/backends/portaudiosidetone.h"
#include "monitor/sidetone.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <thread>
#include <vector>

using kalventor::monitor::Sidetone;
using namespace std::chrono;

namespace {

constexpr int presses = 1000;
constexpr int periodFrames = 128;

/// Stands for a sound card: renders a period every period's length, to absolute deadlines.
class SimulatedCard {
public:
    explicit SimulatedCard(Sidetone& sidetone) : m_thread([this, &sidetone] { run(sidetone); }) {}
    ~SimulatedCard() {
        m_quit = true;
        m_thread.join();
    }
    SimulatedCard(const SimulatedCard&) = delete;
    SimulatedCard& operator=(const SimulatedCard&) = delete;

private:
    void run(Sidetone& sidetone) {
        std::vector<std::int16_t> buffer(2 * periodFrames);
        const auto period =
            nanoseconds(1000000000LL * periodFrames / kalventor::morse::framesPerSecond);
        auto next = steady_clock::now();
        while (!m_quit) {
            sidetone.render(buffer);
            next += period;
            const auto ns = duration_cast<nanoseconds>(next.time_since_epoch()).count();
            const timespec at{static_cast<time_t>(ns / 1000000000), ns % 1000000000};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
        }
    }

    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

double ms(nanoseconds d) {
    return static_cast<double>(d.count()) / 1e6;
}

} // namespace

int main() {
    kalventor::base::RandomGenerator random;
    kalventor::audio::ToneTables tables;
    tables.rebuild({}, {}, random);
    Sidetone sidetone;
    sidetone.setTone(tables, 800);

    auto session = std::make_shared<kalventor::audio::PortAudioSession>();
    kalventor::monitor::PortAudioSidetone card(sidetone, session);
    std::unique_ptr<SimulatedCard> simulated;
    if (card.open(-1) != 0) {
        simulated = std::make_unique<SimulatedCard>(sidetone);
    }

    std::mt19937 pick(12345);
    std::uniform_int_distribution<int> holdMs(5, 15);
    std::uniform_int_distribution<int> restUs(3000, 17000);
    std::vector<nanoseconds> delays;
    delays.reserve(presses);
    for (int k = 0; k < presses; ++k) {
        const auto started = sidetone.tonesStarted();
        sidetone.press();
        const auto giveUp = steady_clock::now() + seconds(2);
        while (sidetone.tonesStarted() == started && steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(microseconds(100));
        }
        if (sidetone.tonesStarted() == started) {
            std::printf("the output stopped asking for frames\n");
            return 1;
        }
        delays.push_back(sidetone.lastStartDelay());
        std::this_thread::sleep_for(milliseconds(holdMs(pick)));
        sidetone.release();
        std::this_thread::sleep_for(microseconds(restUs(pick)));
    }
    std::sort(delays.begin(), delays.end());
    std::printf("sidetone: key event to first frame handed to the output, %d presses%s\n", presses,
                simulated ? " (no sound device: simulated 128-frame periods)" : "");
    std::printf("  median %.2f ms, maximum %.2f ms\n", ms(delays[delays.size() / 2]),
                ms(delays.back()));
    if (!simulated) {
        std::printf("  then the device's output latency: %.2f ms\n",
                    static_cast<double>(card.latency().count()) / 1000.0);
    }
    return 0;
}
