// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// kalventor-cli beside ebook2cw, Debian's text-to-MP3 Morse tool, each pair run in turn over
// five rounds (medians, so that other work on the machine weighs on both alike):
// - the processor time to render a single character, which is mostly start-up;
// - the time to write an MP3 of a 20 KB text at 20 wpm, 800 Hz, 22050 Hz, 64 kbit/s, with
//   LAME at the same quality setting (ours writes the WAV as well, to /dev/null).
// Usage: bench_cli_peers [path of kalventor-cli] [path of ebook2cw]
#include "benchsupport.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using kalventor::bench::ChildRun;
using kalventor::bench::median;
using kalventor::bench::runChild;

constexpr int rounds = 5;
constexpr std::size_t mp3TextBytes = 20 * 1000;

/// Medians of the wall and processor times of `rounds` runs; zero when a run failed.
struct Times {
    double wall = 0;
    double cpu = 0;
};

struct Pair {
    Times ours;
    Times theirs;
};

Pair runPairs(const std::vector<std::string>& ours, const std::vector<std::string>& theirs,
              const std::string& theirInput = {}) {
    std::vector<double> ourWall;
    std::vector<double> ourCpu;
    std::vector<double> theirWall;
    std::vector<double> theirCpu;
    bool theirsRan = true;
    for (int round = 0; round < rounds; ++round) {
        const ChildRun a = runChild(ours);
        if (!a.succeeded()) {
            std::printf("%s failed (status %d)\n", ours.front().c_str(), a.status);
            return {};
        }
        ourWall.push_back(a.wallSeconds);
        ourCpu.push_back(a.cpuSeconds);
        const ChildRun b = theirsRan ? runChild(theirs, theirInput) : ChildRun{};
        theirsRan = b.succeeded();
        theirWall.push_back(b.wallSeconds);
        theirCpu.push_back(b.cpuSeconds);
    }
    Pair pair{{median(ourWall), median(ourCpu)}, {}};
    if (theirsRan) {
        pair.theirs = {median(theirWall), median(theirCpu)};
    }
    return pair;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string cli = argc > 1 ? argv[1] : KALVENTOR_CLI;
    const std::string peer = argc > 2 ? argv[2] : "ebook2cw";
    const auto folder = std::filesystem::temp_directory_path() / "kalventor-cli-peers";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string one = (folder / "one.txt").string();
    std::ofstream(one) << "e\n";
    const std::string text = (folder / "text.txt").string();
    kalventor::bench::writeSampleText(text, mp3TextBytes);
    const std::string prefix = (folder / "ebook2cw").string();

    const Pair single = runPairs(
        {cli, "render", "--text", "e", "-o", (folder / "e.wav").string()},
        {peer, "-w", "20", "-f", "800", "-s", "22050", "-b", "64", "-q", "5", "-o", prefix}, one);
    if (single.ours.cpu > 0) {
        kalventor::bench::printRow("render of one character, CPU", single.ours.cpu, "ebook2cw",
                                   single.theirs.cpu, "s", "ratio <= 1.5");
    }
    const Pair mp3 = runPairs(
        {cli, "render", "--wpm", "20", "--pitch", "800", "--file", text, "-o", "/dev/null", "--mp3",
         (folder / "text.mp3").string()},
        {peer, "-w", "20", "-f", "800", "-s", "22050", "-b", "64", "-q", "5", "-o", prefix, text});
    if (mp3.ours.wall > 0) {
        kalventor::bench::printRow("MP3 of 20 KB at 20 wpm, wall", mp3.ours.wall, "ebook2cw",
                                   mp3.theirs.wall, "s", "ratio <= 0.5: twice as fast");
        kalventor::bench::printRow("MP3 of 20 KB at 20 wpm, CPU", mp3.ours.cpu, "ebook2cw",
                                   mp3.theirs.cpu, "s", "ratio <= 0.5");
    }
    std::filesystem::remove_all(folder);
    return single.ours.cpu > 0 && mp3.ours.wall > 0 ? 0 : 1;
}
