// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// What the benchmarks share: running a program to its end and measuring it (Kalventor and
// the peer it is compared with, run the same way), and the text they render.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace kalventor::bench {

/// What one run of a program cost.
struct ChildRun {
    bool started = false;
    int status = 0; ///< as waitpid() gives it
    double wallSeconds = 0;
    double cpuSeconds = 0; ///< user and system time of the child
    long peakKib = 0;

    [[nodiscard]] bool succeeded() const { return started && status == 0; }
};

/// Runs `args` (the program first, found on PATH) with its standard output thrown away and,
/// when `input` is not empty, its standard input read from that file.
[[nodiscard]] ChildRun runChild(const std::vector<std::string>& args,
                                const std::string& input = {});

/// `bytes` of English words, figures and punctuation, as a ham's text holds them.
[[nodiscard]] std::string sampleText(std::size_t bytes);
/// sampleText() written to `path`.
void writeSampleText(const std::filesystem::path& path, std::size_t bytes);

/// The median of a few figures (the upper middle one of an even count).
[[nodiscard]] double median(std::vector<double> values);

/// One row of the peer table: our figure, the peer's, their ratio and the target.
void printRow(const char* measure, double ours, const char* peer, double theirs, const char* unit,
              const char* target);

} // namespace kalventor::bench
