// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Queues 400,000 characters that have no Morse code followed by one that has, and prints how
// long the start operation takes to drop them and start the last one; then how long 400,000
// characters take to be consumed one by one without sound (quick generation).
#include "audio/playbackengine.h"
#include "base/randomgenerator.h"
#include "morse/morsetable.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>

namespace {

/// Takes every buffer and never completes one: the start operation is timed alone.
class SilentOutput final : public kalventor::audio::AudioOutput {
public:
    int open(int) override { return 0; }
    void close() override {}
    int write(std::span<const std::int16_t>, kalventor::audio::BufferId,
              kalventor::audio::BufferKind) override {
        return 0;
    }
    int reset() override { return 0; }
    void setPaused(bool) override {}
    void setVolume(double) override {}
    [[nodiscard]] double volume() const override { return 1.0; }
    [[nodiscard]] std::chrono::microseconds latency() const override { return {}; }
    void setCompletionHandler(CompletionHandler) override {}
};

constexpr std::size_t characters = 400000;

template <typename F> double millisecondsOf(F&& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const auto table = kalventor::morse::MorseTable::standardTable();
    kalventor::base::RandomGenerator random(1);
    SilentOutput output;

    kalventor::audio::PlaybackEngine dropping(table, random);
    dropping.setOutput(&output, false);
    dropping.enqueue(std::string(characters, '#') + "e");
    const double dropMs = millisecondsOf([&] { dropping.StartClick(); });

    kalventor::audio::PlaybackEngine quick(table, random);
    quick.setOutput(&output, false);
    quick.setQuickGeneration(true);
    quick.enqueue(std::string(characters, 'e'));
    const double quickMs = millisecondsOf([&] { quick.StartClick(); });

    std::printf("unplayable_characters %zu\n", characters);
    std::printf("drop_unplayable_ms %.1f\n", dropMs);
    std::printf("quick_generation_characters %zu\n", characters);
    std::printf("quick_generation_ms %.1f\n", quickMs);
    return dropping.playQueue().size() == 1 && quick.playQueue().empty() ? 0 : 1;
}
