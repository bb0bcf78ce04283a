// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Runs `kalventor-cli render` on texts of 1 MB and 10 MB (70 wpm, into /dev/null) and
// prints the wall and CPU time and the peak memory of each run, and their ratios: the time
// should grow with the text and the memory not at all.
// Usage: bench_render_scaling [path of kalventor-cli]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ; // NOLINT: the process environment, handed to the child

namespace {

struct Run {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    long peakKib = 0;
    int status = 0;
};

void writeText(const std::filesystem::path& path, std::size_t bytes) {
    const std::string words = "the quick brown fox jumps over the lazy dog 0123456789 cq de "
                              "f5abc k, paris? rst 599 = 73 / ";
    std::ofstream file(path, std::ios::binary);
    for (std::size_t written = 0; written < bytes; written += words.size()) {
        file.write(words.data(),
                   static_cast<std::streamsize>(std::min(words.size(), bytes - written)));
    }
}

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

Run render(const std::string& cli, const std::filesystem::path& text) {
    std::vector<std::string> args = {cli,      "render",      "--wpm", "70",
                                     "--file", text.string(), "-o",    "/dev/null"};
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, cli.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        run.status = -1;
        return run;
    }
    rusage usage{};
    wait4(pid, &run.status, 0, &usage);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakKib = usage.ru_maxrss;
    return run;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string cli = argc > 1 ? argv[1] : KALVENTOR_CLI;
    const auto folder = std::filesystem::temp_directory_path() / "kalventor-render-scaling";
    std::filesystem::create_directories(folder);
    std::vector<Run> runs;
    for (const std::size_t megabytes : {1, 10}) {
        const auto text = folder / (std::to_string(megabytes) + "mb.txt");
        writeText(text, megabytes * 1000 * 1000);
        const Run run = render(cli, text);
        if (run.status != 0) {
            std::printf("render_scaling failed: %s exited with status %d\n", cli.c_str(),
                        run.status);
            return 1;
        }
        std::printf("render_scaling text_mb %zu wall_seconds %.2f cpu_seconds %.2f "
                    "peak_rss_kib %ld\n",
                    megabytes, run.wallSeconds, run.cpuSeconds, run.peakKib);
        std::fflush(stdout);
        runs.push_back(run);
    }
    std::filesystem::remove_all(folder);
    std::printf("render_scaling 10mb_over_1mb cpu %.2f peak_rss %.2f\n",
                runs[1].cpuSeconds / runs[0].cpuSeconds,
                static_cast<double>(runs[1].peakKib) / static_cast<double>(runs[0].peakKib));
    return 0;
}
