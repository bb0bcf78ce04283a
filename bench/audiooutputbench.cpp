// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The sound-card output at rest and at its first character: prints the CPU time the process
// spends while nothing plays, and for a 200 ms tone written after a rest: how long write()
// takes, when the tone is reported relative to its own length (negative: before its end,
// so that a next one can follow) and, where the output tells it, when its last frame has
// been played relative to its length (the delay before its first frame sounds). Needs a
// sound device (a PulseAudio null sink will do); without one it says so and exits 0.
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

struct Trial {
    double writeMs = -1;
    double reportedMs = -1;  ///< from the write to the report, less the tone's length
    double playedOutMs = -1; ///< from the write to the played-out report, less the length
};

Trial firstCharacter(PortAudioOutput& output, const std::vector<std::int16_t>& values,
                     BufferId id) {
    QEventLoop loop;
    QElapsedTimer clock;
    Trial trial;
    const BufferId playedOut = id + 1000000;
    const auto sinceWrite = [&clock] {
        return static_cast<double>(clock.nsecsElapsed()) / 1e6 - toneMs;
    };
    output.setCompletionHandler([&](BufferId done) {
        if (done == id) {
            trial.reportedMs = sinceWrite();
            if (!output.notifyPlayedOut(playedOut)) {
                loop.quit();
            }
        } else if (done == playedOut) {
            trial.playedOutMs = sinceWrite();
            loop.quit();
        }
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    clock.start();
    if (output.write(values, id, BufferKind::Character) != 0) {
        return trial;
    }
    trial.writeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    loop.exec();
    return trial;
}

void printFigure(const char* name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    if (values.empty() || values.front() == -1) {
        std::printf("%s n/a\n", name);
        return;
    }
    std::printf("%s_min %.1f\n%s_median %.1f\n%s_max %.1f\n", name, values.front(), name,
                values[values.size() / 2], name, values.back());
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
    std::vector<double> writes;
    std::vector<double> reports;
    std::vector<double> playedOut;
    for (int i = 0; i < trials; ++i) {
        runFor(1500); // a rest, long enough for the output to settle
        const auto trial = firstCharacter(output, values, static_cast<BufferId>(i + 1));
        writes.push_back(trial.writeMs);
        reports.push_back(trial.reportedMs);
        playedOut.push_back(trial.playedOutMs);
    }
    runFor(1000);
    const double before = cpuSeconds();
    runFor(idleSeconds * 1000);
    const double idle = cpuSeconds() - before;

    std::printf("output_latency_ms %.1f\n",
                std::chrono::duration<double, std::milli>(output.latency()).count());
    std::printf("idle_seconds %d\n", idleSeconds);
    std::printf("idle_cpu_seconds %.3f\n", idle);
    printFigure("write_call_ms", writes);
    printFigure("reported_after_tone_length_ms", reports);
    printFigure("played_out_after_tone_length_ms", playedOut);
    return 0;
}
