// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The sound-card output at rest and at its first character: prints the CPU time the process
// spends while nothing plays, and how long a character written after a rest takes to be
// reported, less its own length (the delay before its first frame sounds, as far as the
// completions show it). Needs a sound device (a PulseAudio null sink will do); without one
// it says so and exits 0.
#include "audio/backends/portaudiooutput.h"
#include "morse/elementtiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <sys/resource.h>
#include <vector>

using kalventor::audio::BufferId;
using kalventor::audio::BufferKind;
using kalventor::audio::PortAudioOutput;
using kalventor::audio::PortAudioSession;

namespace {

constexpr int toneMs = 200;

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void runFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

std::vector<std::int16_t> tone() {
    const int frames = kalventor::morse::framesPerSecond * toneMs / 1000;
    std::vector<std::int16_t> values(static_cast<std::size_t>(2 * frames));
    for (int n = 0; n < frames; ++n) {
        const double v =
            8000.0 * std::sin(2 * std::numbers::pi * 800 * n / kalventor::morse::framesPerSecond);
        values[static_cast<std::size_t>(2 * n)] = static_cast<std::int16_t>(v);
        values[static_cast<std::size_t>(2 * n + 1)] = static_cast<std::int16_t>(v);
    }
    return values;
}

/// Milliseconds from writing a tone to its completion, less the tone's length.
double firstCharacterDelayMs(PortAudioOutput& output, const std::vector<std::int16_t>& values,
                             BufferId id) {
    QEventLoop loop;
    QElapsedTimer clock;
    double elapsed = -1;
    output.setCompletionHandler([&](BufferId done) {
        if (done == id) {
            elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            loop.quit();
        }
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    clock.start();
    if (output.write(values, id, BufferKind::Character) != 0) {
        return -1;
    }
    loop.exec();
    return elapsed < 0 ? -1 : elapsed - toneMs;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const int idleSeconds = argc > 1 ? std::atoi(argv[1]) : 10;
    const int trials = argc > 2 ? std::atoi(argv[2]) : 5;
    auto session = std::make_shared<PortAudioSession>();
    PortAudioOutput output(session);
    if (session->error() != 0 || output.open(-1) != 0) {
        std::printf("no sound device: skipped\n");
        return 0;
    }
    const auto values = tone();
    std::vector<double> delays;
    for (int i = 0; i < trials; ++i) {
        runFor(1500); // a rest, long enough for the output to settle
        delays.push_back(firstCharacterDelayMs(output, values, static_cast<BufferId>(i + 1)));
    }
    runFor(1000);
    const double before = cpuSeconds();
    runFor(idleSeconds * 1000);
    const double idle = cpuSeconds() - before;

    std::sort(delays.begin(), delays.end());
    std::printf("output_latency_ms %.1f\n",
                std::chrono::duration<double, std::milli>(output.latency()).count());
    std::printf("idle_seconds %d\n", idleSeconds);
    std::printf("idle_cpu_seconds %.3f\n", idle);
    std::printf("first_character_delay_ms_min %.1f\n", delays.front());
    std::printf("first_character_delay_ms_median %.1f\n", delays[delays.size() / 2]);
    std::printf("first_character_delay_ms_max %.1f\n", delays.back());
    return 0;
}
