// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The sound-card input's decoder on a long recording: an hour of random five-letter groups
// keyed at 20 wpm on an 800 Hz tone in light noise, 8-bit stereo at 11025 Hz, decoded block
// by block with the band-pass filter on (its heaviest path); then the same hour as 44.1 kHz
// float mono through the converter first, as kalventor-cli decode reads a file. Prints how
// many times faster than real time each runs on one core.
#include "monitor/adaptiveclassifier.h"
#include "monitor/audioinputdecoder.h"
#include "monitor/characterdecoder.h"
#include "monitor/inputconverter.h"
#include "monitor/monitordisplay.h"
#include "morse/morsetable.h"

#include <QCoreApplication>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <vector>

using namespace kalventor;

namespace {

constexpr int seconds = 3600;

/// Key-down flags, one per sample at `rate`, for random groups at 20 wpm.
std::vector<bool> keying(int rate) {
    const auto& table = morse::MorseTable::standardTable();
    std::mt19937 random(11);
    std::uniform_int_distribution<int> letter(0, 25);
    const auto dot = static_cast<std::size_t>(rate * 60 / 1000);
    const auto total = static_cast<std::size_t>(rate) * seconds;
    std::vector<bool> on;
    on.reserve(total);
    while (on.size() < total) {
        for (int k = 0; k < 5; ++k) {
            for (const char sign : table.code(static_cast<std::uint8_t>('A' + letter(random)))) {
                on.insert(on.end(), sign == '.' ? dot : 3 * dot, true);
                on.insert(on.end(), dot, false);
            }
            on.insert(on.end(), 2 * dot, false);
        }
        on.insert(on.end(), 4 * dot, false);
    }
    on.resize(total);
    return on;
}

float sampleAt(const std::vector<bool>& on, std::size_t n, int rate, std::mt19937& random) {
    std::normal_distribution<float> noise(0.0F, 0.02F);
    const double tone = on[n] ? 0.4 * std::sin(2.0 * std::numbers::pi * 800.0 * n / rate) : 0.0;
    return static_cast<float>(tone) + noise(random);
}

struct Chain {
    Chain() {
        decoder.setThreshold(30);
        decoder.setFilter({800, 100, true});
        decoder.open();
    }
    const morse::MorseTable table = morse::MorseTable::standardTable();
    monitor::MonitorDisplay display;
    monitor::CharacterDecoder characters{table, display};
    monitor::AdaptiveClassifier classifier{characters};
    monitor::AudioInputDecoder decoder{classifier};
};

double timed(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(const char* what, double elapsed, const Chain& chain) {
    std::printf("%s: %.0f x real time (%.2f s for %d s), %lld characters decoded\n", what,
                seconds / elapsed, elapsed, seconds,
                static_cast<long long>(chain.display.text().size()));
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    constexpr int rate = monitor::AudioInputDecoder::sampleRate;
    std::mt19937 random(5);
    std::vector<std::uint8_t> pairs;
    {
        const auto on = keying(rate);
        pairs.reserve(2 * on.size());
        for (std::size_t n = 0; n < on.size(); ++n) {
            const std::uint8_t s = monitor::InputConverter::quantize(sampleAt(on, n, rate, random));
            pairs.push_back(s);
            pairs.push_back(s);
        }
    }
    Chain direct;
    const double decoding = timed([&] {
        const std::span all(pairs);
        for (std::size_t at = 0; at + monitor::AudioInputDecoder::blockBytes <= all.size();
             at += monitor::AudioInputDecoder::blockBytes) {
            direct.decoder.processBlock(all.subspan(at, monitor::AudioInputDecoder::blockBytes));
        }
    });
    report("decoder, 8-bit stereo 11025 Hz, filter on", decoding, direct);

    constexpr int fileRate = 44100;
    std::vector<float> mono;
    {
        const auto on = keying(fileRate);
        mono.reserve(on.size());
        for (std::size_t n = 0; n < on.size(); ++n) {
            mono.push_back(sampleAt(on, n, fileRate, random));
        }
    }
    Chain converted;
    const double converting = timed([&] {
        monitor::InputConverter converter(fileRate, 1, [&converted](std::span<std::uint8_t> b) {
            converted.decoder.processBlock(b);
        });
        const std::span all(mono);
        for (std::size_t at = 0; at < all.size(); at += 4096) {
            converter.write(all.subspan(at, std::min<std::size_t>(4096, all.size() - at)));
        }
        converter.finish();
    });
    report("converter and decoder, 44100 Hz float mono", converting, converted);
    return 0;
}
