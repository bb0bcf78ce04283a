// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Renders about 100 KB of text through the playback engine into a device that discards the
// samples, and prints how many seconds of audio are made per second of wall time and the
// process's peak memory.
#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "benchsupport.h"
#include "morse/elementtiming.h"
#include "morse/morsetable.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

namespace {

/// Counts the samples it is given and completes each buffer on the next event-loop turn.
class CountingOutput final : public QObject, public kalventor::audio::AudioOutput {
public:
    int open(int) override { return 0; }
    void close() override {}
    int write(std::span<const std::int16_t> values, kalventor::audio::BufferId id,
              kalventor::audio::BufferKind) override {
        values_ += values.size();
        QMetaObject::invokeMethod(
            this, [this, id] { m_handler(id); }, Qt::QueuedConnection);
        return 0;
    }
    int reset() override { return 0; }
    void setPaused(bool) override {}
    void setVolume(double) override {}
    [[nodiscard]] double volume() const override { return 1.0; }
    [[nodiscard]] std::chrono::microseconds latency() const override { return {}; }
    void setCompletionHandler(CompletionHandler handler) override {
        m_handler = std::move(handler);
    }
    std::uint64_t values_ = 0;

private:
    CompletionHandler m_handler;
};

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const auto table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::RandomGenerator random(1);
    kalventor::audio::PlaybackEngine engine(table, random);
    CountingOutput output;
    engine.setOutput(&output, false);
    engine.setTiming({20, 3, {}});

    QEventLoop loop;
    QObject::connect(&engine, &kalventor::audio::PlaybackEngine::playbackFinished, &loop,
                     &QEventLoop::quit);
    const auto start = std::chrono::steady_clock::now();
    engine.enqueue(kalventor::bench::sampleText(100 * 1024));
    engine.StartClick();
    loop.exec();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;

    const double audioSeconds =
        static_cast<double>(output.values_) / 2.0 / kalventor::morse::framesPerSecond;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("text_bytes %d\n", 100 * 1024);
    std::printf("audio_seconds %.1f\n", audioSeconds);
    std::printf("wall_seconds %.3f\n", wall.count());
    std::printf("audio_seconds_per_second %.0f\n", audioSeconds / wall.count());
    std::printf("peak_memory_kib %ld\n", usage.ru_maxrss);
    return 0;
}
