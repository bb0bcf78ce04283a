// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// Runs `kalventor-cli render` on texts of 1 MB and 10 MB (70 wpm, into /dev/null) and
// prints the wall and CPU time and the peak memory of each run, and their ratios: the time
// should grow with the text and the memory not at all.
// Usage: bench_render_scaling [path of kalventor-cli]
#include "benchsupport.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using kalventor::bench::ChildRun;

ChildRun render(const std::string& cli, const std::filesystem::path& text) {
    return kalventor::bench::runChild(
        {cli, "render", "--wpm", "70", "--file", text.string(), "-o", "/dev/null"});
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string cli = argc > 1 ? argv[1] : KALVENTOR_CLI;
    const auto folder = std::filesystem::temp_directory_path() / "kalventor-render-scaling";
    std::filesystem::create_directories(folder);
    std::vector<ChildRun> runs;
    for (const std::size_t megabytes : {1, 10}) {
        const auto text = folder / (std::to_string(megabytes) + "mb.txt");
        kalventor::bench::writeSampleText(text, megabytes * 1000 * 1000);
        const ChildRun run = render(cli, text);
        if (!run.succeeded()) {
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
