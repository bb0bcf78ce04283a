// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Records a 100 KB text at 20 wpm, 800 Hz, 11025 Hz mono, as the window's recording does
// (the WAV and its MP3 beside it, both through LAME at 64 kbit/s), and prints the audio
// seconds written per wall-clock second. Then runs ebook2cw, Debian's text-to-MP3 Morse
// tool, on the same text with the same speed, pitch, rate and bit rate, and prints its
// figure and the ratio of the two.
// Usage: bench_mp3 [path of ebook2cw]
#include "audio/recording/recordingjob.h"
#include "audio/recording/waverecorder.h"
#include "audio/tonetables.h"
#include "base/randomgenerator.h"
#include "benchsupport.h"
#include "morse/morsetable.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace kalventor;

constexpr int wpm = 20;
constexpr int pitchHz = 800;
constexpr int rate = 11025;
constexpr int mp3Kbps = 64; // the bit rate Mp3Encoder uses
constexpr std::size_t textBytes = 100 * 1000;

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double cpuSeconds(const rusage& usage) {
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Audio seconds per second of wall and of processor time: the second holds on a machine
/// shared with other work.
struct Speed {
    double wall = 0;
    double cpu = 0;
};

/// Our recording's speed; zero when it failed.
Speed recordOurs(const std::string& text, const std::filesystem::path& folder) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    base::RandomGenerator random;
    audio::ToneTables tables;
    audio::ToneSettings tone;
    tone.pitchHz = pitchHz;
    tables.rebuild(tone, audio::NoiseSettings{}, random);
    const auto format = audio::RecordingFormat::fromSettings(2, rate); // Mono 16 bits
    const audio::WaveRecorder recorder(tables, morse::MorseTable::standardTable(),
                                       morse::ElementTiming::compute(wpm, 3), morse::Spacing{},
                                       format);
    const auto wav = folder / "kalventor.wav";
    const auto outcome = audio::recordToFiles(recorder, audio::WaveRecorder::withLeadingSpace(text),
                                              wav, audio::mp3Beside(wav));
    const double wall = secondsSince(start);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    const double cpu = cpuSeconds(after) - cpuSeconds(before);
    if (!outcome.ok()) {
        std::printf("mp3: recording failed: %s\n", outcome.error.message().c_str());
        return {};
    }
    const auto dataBytes = std::filesystem::file_size(wav) - audio::RecordingFormat::headerBytes;
    const double audioSeconds = static_cast<double>(dataBytes) / format.byteRate();
    std::printf("kalventor: %.0f s of audio (WAV and MP3) in %.2f s, %.2f s of CPU: "
                "%.1f audio-s per s, %.1f per CPU-s\n",
                audioSeconds, wall, cpu, audioSeconds / wall, audioSeconds / cpu);
    return {audioSeconds / wall, audioSeconds / cpu};
}

/// The same for ebook2cw; zero when it could not be run.
Speed recordEbook2cw(const std::string& tool, const std::filesystem::path& textFile,
                     const std::filesystem::path& folder) {
    const std::string prefix = (folder / "ebook2cw").string();
    const std::vector<std::string> args = {tool,
                                           "-w",
                                           std::to_string(wpm),
                                           "-f",
                                           std::to_string(pitchHz),
                                           "-s",
                                           std::to_string(rate),
                                           "-b",
                                           std::to_string(mp3Kbps),
                                           "-q",
                                           "5",
                                           "-o",
                                           prefix,
                                           textFile.string()};
    const auto run = kalventor::bench::runChild(args);
    if (!run.started) {
        std::printf("ebook2cw: not run (%s not found)\n", tool.c_str());
        return {};
    }
    const int status = run.status;
    const double wall = run.wallSeconds;
    std::uintmax_t mp3Bytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("ebook2cw", 0) == 0) {
            mp3Bytes += entry.file_size();
        }
    }
    if (status != 0 || mp3Bytes == 0) {
        std::printf("ebook2cw: failed with status %d\n", status);
        return {};
    }
    // constant bit rate: the length follows from the size
    const double audioSeconds = static_cast<double>(mp3Bytes) * 8 / (mp3Kbps * 1000.0);
    const double cpu = run.cpuSeconds;
    std::printf("ebook2cw:  %.0f s of audio (MP3 only) in %.2f s, %.2f s of CPU: "
                "%.1f audio-s per s, %.1f per CPU-s\n",
                audioSeconds, wall, cpu, audioSeconds / wall, audioSeconds / cpu);
    return {audioSeconds / wall, audioSeconds / cpu};
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string tool = argc > 1 ? argv[1] : "ebook2cw";
    const auto folder = std::filesystem::temp_directory_path() / "kalventor-mp3-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string text = kalventor::bench::sampleText(textBytes);
    const auto textFile = folder / "text.txt";
    std::ofstream(textFile, std::ios::binary) << text;

    const Speed ours = recordOurs(text, folder);
    const Speed theirs = recordEbook2cw(tool, textFile, folder);
    if (ours.wall > 0 && theirs.wall > 0) {
        std::printf("mp3: kalventor / ebook2cw = %.2f by wall time, %.2f by CPU time\n",
                    ours.wall / theirs.wall, ours.cpu / theirs.cpu);
    }
    std::filesystem::remove_all(folder);
    return ours.wall > 0 ? 0 : 1;
}
