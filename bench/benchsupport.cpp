// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "benchsupport.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

// The process environment, passed to posix_spawnp so that the child inherits the bench's
// variables, PATH among them.
extern char** environ; // NOLINT: the process environment, handed to the child

namespace kalventor::bench {

namespace {

double seconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

} // namespace

// The arguments are copied because posix_spawnp wants writable char pointers; `owned` must outlive
// the spawn call, and argv ends with the null pointer it requires.
ChildRun runChild(const std::vector<std::string>& args, const std::string& input) {
    std::vector<std::string> owned = args;
    std::vector<char*> argv;
    for (auto& arg : owned) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child's descriptor 1 is reopened on /dev/null, so the bench's own printing is
    // untouched.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // With an empty `input` the child inherits the bench's standard input.
    if (!input.empty()) {
        posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    }
    ChildRun run;
    // The clock starts before the spawn, so wallSeconds includes process creation and the
    // program's start.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    run.started = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // On a failed spawn the run keeps started false and zero figures, so succeeded() is false.
    if (!run.started) {
        return run;
    }
    rusage usage{};
    // wait4 reports the resource use of this child alone, which gives both the CPU times and the
    // peak size.
    wait4(pid, &run.status, 0, &usage);
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // On Linux ru_maxrss is already in KiB.
    run.peakKib = usage.ru_maxrss;
    return run;
}

std::string sampleText(std::size_t bytes) {
    const std::string words = "the quick brown fox jumps over the lazy dog 0123456789 cq de "
                              "f5abc k, paris? rst 599 = 73 / ";
    std::string text;
    // The phrase is repeated until there are at least `bytes`, then cut, possibly mid-word; zero
    // bytes gives an empty string.
    while (text.size() < bytes) {
        text += words;
    }
    text.resize(bytes);
    return text;
}

void writeSampleText(const std::filesystem::path& path, std::size_t bytes) {
    std::ofstream(path, std::ios::binary) << sampleText(bytes);
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // For {3, 1, 2, 5}, `middle` is index 2, and nth_element puts 3 there: the upper middle one.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void printRow(const char* measure, double ours, const char* peer, double theirs, const char* unit,
              const char* target) {
    // A peer that did not run leaves zero, which would make the ratio a division by zero.
    if (theirs > 0) {
        std::printf("%s: kalventor %.3f %s, %s %.3f %s, ratio %.2f (target %s)\n", measure, ours,
                    unit, peer, theirs, unit, ours / theirs, target);
    } else {
        std::printf("%s: kalventor %.3f %s, %s not run (target %s)\n", measure, ours, unit, peer,
                    target);
    }
}

} // namespace kalventor::bench
