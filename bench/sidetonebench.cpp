// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The straight key's sidetone, at rest and beside four threads that spin on the processor
// (a load of four, as a busy build gives): for 1,000 short presses at varied moments, the
// time from the key event to the audio callback that hands the tone's first frame to the
// output, as median and maximum; then for 120 elements keyed at 8 to 30 wpm, what the sound
// server heard, recorded from its sink's monitor (run it through bench/with_pulse.sh): the
// time from the key event to the tone's first sample at the server (median and maximum),
// how many elements came out split into two tones or more, or not at all, and the largest
// difference between an element's length and the time its key was held. The two clocks are
// aligned as bench_audiooutput explains. The underflows the audio library reported while
// keying are counted too: they are where a tone breaks up.
//
// Without a sound device it runs the callback on a thread that asks for 64-frame periods as
// a sound card would, and says so.
#include "audio/backends/portaudiooutput.h"
#include "audio/backends/portaudiosession.h"
#include "audio/backends/portaudiostream.h"
#include "audio/tonetables.h"
#include "monitor/backends/portaudiosidetone.h"
#include "monitor/sidetone.h"
#include "monitorrecorder.h"
#include "morse/elementtiming.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

using kalventor::bench::MonitorRecorder;
using kalventor::monitor::Sidetone;
using namespace std::chrono;

namespace {

constexpr int presses = 1000;
constexpr int elements = 120;
constexpr int busyThreads = 4;
constexpr double callbackTargetMs = 15;
// the tone at its default level peaks near 8000
constexpr int onsetLevel = 800;
// a sine stays under the level for a few frames around each zero: not a break in the tone
constexpr int bridgeFrames = 12;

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
        constexpr auto frames = kalventor::audio::lowLatencyFrames;
        std::vector<std::int16_t> buffer(2 * frames);
        const auto period = nanoseconds(1000000000LL * static_cast<long long>(frames) /
                                        kalventor::morse::framesPerSecond);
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

/// Threads that spin until it goes, at the normal priority of a compiler.
class BusyThreads {
public:
    explicit BusyThreads(int count) {
        for (int i = 0; i < count; ++i) {
            m_threads.emplace_back([this] {
                std::uint64_t spins = 0;
                while (!m_quit.load(std::memory_order_relaxed)) {
                    ++spins;
                }
                m_spins += spins;
            });
        }
    }
    ~BusyThreads() {
        m_quit = true;
        for (auto& thread : m_threads) {
            thread.join();
        }
    }
    BusyThreads(const BusyThreads&) = delete;
    BusyThreads& operator=(const BusyThreads&) = delete;

private:
    std::atomic<bool> m_quit{false};
    std::atomic<std::uint64_t> m_spins{0};
    std::vector<std::thread> m_threads;
};

double ms(nanoseconds d) {
    return static_cast<double>(d.count()) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Presses briefly `presses` times; false when the output stopped asking for frames.
bool pressToCallback(Sidetone& sidetone, std::vector<double>& delays) {
    std::mt19937 pick(12345);
    std::uniform_int_distribution<int> holdMs(5, 15);
    std::uniform_int_distribution<int> restUs(3000, 17000);
    for (int k = 0; k < presses; ++k) {
        const auto started = sidetone.tonesStarted();
        sidetone.press();
        const auto giveUp = steady_clock::now() + seconds(2);
        while (sidetone.tonesStarted() == started && steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(microseconds(100));
        }
        if (sidetone.tonesStarted() == started) {
            return false;
        }
        delays.push_back(ms(sidetone.lastStartDelay()));
        std::this_thread::sleep_for(milliseconds(holdMs(pick)));
        sidetone.release();
        std::this_thread::sleep_for(microseconds(restUs(pick)));
    }
    return true;
}

struct Keyed {
    double pressed = 0;
    double released = 0;
};

/// Keys `elements` dots and dashes of 8 to 30 wpm with element gaps between them.
std::vector<Keyed> keyElements(Sidetone& sidetone) {
    std::mt19937 pick(777);
    std::uniform_int_distribution<int> dotMs(40, 150);
    std::uniform_int_distribution<int> kind(0, 1);
    std::vector<Keyed> keyed;
    for (int k = 0; k < elements; ++k) {
        const int dot = dotMs(pick);
        const int length = kind(pick) == 0 ? dot : 3 * dot;
        Keyed element;
        element.pressed = kalventor::audio::PortAudioOutput::now();
        sidetone.press();
        std::this_thread::sleep_for(milliseconds(length));
        element.released = kalventor::audio::PortAudioOutput::now();
        sidetone.release();
        keyed.push_back(element);
        std::this_thread::sleep_for(milliseconds(dot));
    }
    std::this_thread::sleep_for(milliseconds(300));
    return keyed;
}

/// What the server heard of the keyed elements.
void printHeard(const MonitorRecorder& recorder, const std::vector<Keyed>& keyed) {
    std::vector<double> onsets;
    int split = 0;
    int missing = 0;
    double lengthError = 0;
    for (std::size_t k = 0; k < keyed.size(); ++k) {
        // a tone begins after its press and before the next one: the latency is far under
        // the shortest gap
        const double next = k + 1 < keyed.size() ? keyed[k + 1].pressed : keyed[k].released + 1;
        const auto runs = recorder.runsBetween(keyed[k].pressed, next, onsetLevel, bridgeFrames);
        if (runs.empty()) {
            ++missing;
            continue;
        }
        split += runs.size() > 1 ? 1 : 0;
        onsets.push_back((runs.front().begin - keyed[k].pressed) * 1000);
        const double heard = runs.back().end - runs.front().begin;
        // the release ramp sounds past the key's release
        const double ramp =
            double{kalventor::audio::ToneTables::rampFrames} / kalventor::morse::framesPerSecond;
        const double held = keyed[k].released - keyed[k].pressed + ramp;
        lengthError = std::max(lengthError, std::abs(heard - held) * 1000);
    }
    if (onsets.empty()) {
        std::printf("  the sound server: n/a, nothing recorded at the default input\n");
        return;
    }
    std::printf("  key event to first sample at the sound server: median %.2f ms, maximum %.2f "
                "ms (target: median <= %.0f)\n",
                median(onsets), *std::max_element(onsets.begin(), onsets.end()), callbackTargetMs);
    std::printf("  %d elements keyed: %d split, %d not heard, largest length error %.2f ms\n",
                elements, split, missing, lengthError);
}

bool runPhase(const char* name, Sidetone& sidetone,
              const kalventor::monitor::PortAudioSidetone& card, MonitorRecorder* recorder,
              bool simulated) {
    const auto underflowsBefore = card.underflows();
    std::vector<double> delays;
    if (!pressToCallback(sidetone, delays)) {
        std::printf("the output stopped asking for frames\n");
        return false;
    }
    std::printf("sidetone, %s: key event to first frame handed to the output, %d presses%s\n", name,
                presses, simulated ? " (no sound device: simulated 64-frame periods)" : "");
    std::printf("  median %.2f ms, maximum %.2f ms\n", median(delays),
                *std::max_element(delays.begin(), delays.end()));
    if (recorder != nullptr) {
        printHeard(*recorder, keyElements(sidetone));
    }
    if (!simulated) {
        std::printf("  underflows the audio library reported: %llu\n",
                    static_cast<unsigned long long>(card.underflows() - underflowsBefore));
    }
    return true;
}

} // namespace

int main() {
    Sidetone sidetone;
    sidetone.setTone({});

    auto session = std::make_shared<kalventor::audio::PortAudioSession>();
    kalventor::monitor::PortAudioSidetone card(sidetone, session);
    std::unique_ptr<SimulatedCard> simulated;
    if (card.open(-1) != 0) {
        simulated = std::make_unique<SimulatedCard>(sidetone);
    }
    MonitorRecorder recorder;
    const bool recording = !simulated && recorder.start();
    if (!simulated) {
        std::printf("the device's output latency: %.2f ms\n",
                    static_cast<double>(card.latency().count()) / 1000.0);
    }
    if (!runPhase("at rest", sidetone, card, recording ? &recorder : nullptr,
                  simulated != nullptr)) {
        return 1;
    }
    const BusyThreads busy(busyThreads);
    const std::string name = std::to_string(busyThreads) + " busy threads";
    return runPhase(name.c_str(), sidetone, card, recording ? &recorder : nullptr,
                    simulated != nullptr)
               ? 0
               : 1;
}
