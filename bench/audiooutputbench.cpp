// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The sound-card output as typing hears it, and at rest. Run it through bench/with_pulse.sh:
// it needs a sound server whose default input is the monitor of the sink played into.
//
// Key to sound: a character typed into the text entry (one "e" every 0.6 to 0.65 s, 24
// times) goes through the engine and the output as in the window; the sink's monitor is
// recorded at the same time, and the time from the hand-over (the steady clock just before
// TextEntry::keyTyped) to the first recorded frame of the tone (a tenth of its level, a
// fraction of a millisecond into its attack) is the figure: when the sound server mixed the
// first sample. The two clocks are aligned through the sound server's own latency report:
// each recording callback is told how long ago its first frame was captured at the
// monitor, which dates it on the steady clock (see MonitorRecorder). No clock of the
// output side is used, so its own latency report cannot flatter the figure.
//
// At rest and at its first character: the CPU time the process spends while nothing plays,
// and for a 200 ms tone written after a rest: how long write() takes, when the tone is
// reported relative to its own length (negative: before its end, so that a next one can
// follow) and when its last frame has been played relative to its length.
// Without a sound device it says so and exits 0.
#include "audio/backends/portaudiooutput.h"
#include "audio/playbackengine.h"
#include "base/qtclock.h"
#include "base/randomgenerator.h"
#include "monitorrecorder.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"
#include "sources/textentry.h"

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
#include <random>
#include <sys/resource.h>
#include <vector>

using kalventor::audio::BufferId;
using kalventor::audio::BufferKind;
using kalventor::audio::PortAudioOutput;
using kalventor::audio::PortAudioSession;
using kalventor::bench::MonitorRecorder;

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

constexpr int keys = 24;
constexpr double keyTargetMs = 20;
// the engine's tone at its default level peaks near 8000: a tenth of it is early in the attack
constexpr int onsetLevel = 800;

/// Types `keys` characters at varied moments; returns each one's delay to the sound server
/// in ms (negative where no tone was found).
std::vector<double> keysToServer(PortAudioOutput& output, MonitorRecorder& recorder) {
    kalventor::base::RandomGenerator random;
    kalventor::base::QtClock clock;
    kalventor::audio::PlaybackEngine engine(kalventor::morse::MorseTable::standardTable(), random);
    engine.setTiming({.wpm = 20, .weight = 3, .spacing = {}});
    engine.setOutput(&output, false);
    kalventor::sources::TextEntry entry(engine, clock);
    engine.setSource(&entry);
    std::mt19937 pick(4711);
    std::uniform_int_distribution<int> restMs(600, 650);
    std::vector<double> handedAt;
    for (int k = 0; k < keys; ++k) {
        runFor(restMs(pick));
        handedAt.push_back(PortAudioOutput::now());
        (void)entry.keyTyped(U'e');
    }
    runFor(1000);
    std::vector<double> delays;
    for (const double at : handedAt) {
        const auto onset = recorder.onsetAfter(at - 0.005, onsetLevel);
        delays.push_back(onset && *onset < at + 0.5 ? (*onset - at) * 1000.0 : -1.0);
    }
    engine.setOutput(nullptr, false);
    return delays;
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
    MonitorRecorder recorder;
    if (recorder.start()) {
        runFor(500);
        std::vector<double> delays = keysToServer(output, recorder);
        recorder.stop();
        const auto missed = std::count(delays.begin(), delays.end(), -1.0);
        std::erase(delays, -1.0);
        std::sort(delays.begin(), delays.end());
        if (delays.empty()) {
            std::printf("key_to_server n/a: no tone recorded at the default input\n");
        } else {
            std::printf("key_to_server_ms over %zu keys: median %.1f, range %.1f..%.1f "
                        "(target: median <= %.0f)%s\n",
                        delays.size(), delays[delays.size() / 2], delays.front(), delays.back(),
                        keyTargetMs, missed > 0 ? ", some keys not found in the recording" : "");
        }
    } else {
        std::printf("key_to_server n/a: no input to record the sink from\n");
    }
    std::printf("output_latency_ms %.1f (low latency between plays)\n",
                std::chrono::duration<double, std::milli>(output.latency()).count());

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

    std::printf("idle_seconds %d\n", idleSeconds);
    std::printf("idle_cpu_seconds %.3f\n", idle);
    printFigure("write_call_ms", writes);
    printFigure("reported_after_tone_length_ms", reports);
    printFigure("played_out_after_tone_length_ms", playedOut);
    return 0;
}
