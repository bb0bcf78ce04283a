// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// kalventor-cli send --no-sound of a long text at 40 wpm on a pseudo-terminal whose modem
// lines the fake modem serves (the benchmark preloads it into itself), CW on DTR. Each DTR
// edge the fake modem recorded is compared with the time the character's schedule set for
// it; prints the mean, standard deviation and largest error, with the machine idle and
// with every core kept busy; before them, the longest pauses the machine itself imposes.
#include "app/cli/clicommands.h"
#include "app/cli/clioptions.h"
#include "app/cli/sendcommand.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace kalventor::app::cli;

namespace {

constexpr int dtr = 2; // TIOCM_DTR

using LogEntry = int (*)(int, int*, int*, long long*);

struct Modem {
    int (*size)() = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_log_size"));
    LogEntry entry = reinterpret_cast<LogEntry>(dlsym(RTLD_DEFAULT, "fakemodem_log_entry"));
    void (*clear)() = reinterpret_cast<void (*)()>(dlsym(RTLD_DEFAULT, "fakemodem_clear_log"));
};

struct Edge {
    long long ns;
    bool down;
    bool first = false; ///< a character's first key-down, armed from the window thread
};

std::vector<Edge> recordedEdges(const Modem& modem) {
    std::vector<Edge> edges;
    bool down = false;
    for (int i = 0; i < modem.size(); ++i) {
        int kind = 0;
        int lines = 0;
        long long ns = 0;
        modem.entry(i, &kind, &lines, &ns);
        if (kind == 1 && ((lines & dtr) != 0) != down) {
            down = !down;
            edges.push_back({ns, down});
        }
    }
    return edges;
}

std::vector<Edge> scheduledEdges(const std::vector<KeyedCharacter>& keyed) {
    std::vector<Edge> edges;
    for (const KeyedCharacter& c : keyed) {
        long long t =
            std::chrono::duration_cast<std::chrono::nanoseconds>(c.start.time_since_epoch())
                .count();
        for (int i = kalventor::audio::KeyingSchedule::keyDownEntry(1);
             i < kalventor::audio::KeyingSchedule::size; ++i) {
            const std::int32_t v = c.schedule.entries.at(static_cast<std::size_t>(i));
            edges.push_back({t, v > 0, i == kalventor::audio::KeyingSchedule::keyDownEntry(1)});
            if (v == 0) {
                break;
            }
            t += std::llabs(v) * 1'000'000LL;
        }
    }
    return edges;
}

std::string longText() {
    std::ostringstream text;
    const char* words[] = {"CQ", "DE", "F5ABC", "PSE", "K", "RST", "599", "QTH", "PARIS", "73"};
    for (int i = 0; i < 40; ++i) {
        text << words[(i * 7) % 10] << ' ';
    }
    return text.str();
}

void measure(const char* label, const std::string& text) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::perror("posix_openpt");
        std::exit(1);
    }
    const Modem modem;
    modem.clear();
    CliOptions options;
    options.timing.wpm = 40;
    options.textSource = TextSource::Argument;
    options.text = text;
    SendOptions send;
    send.port = ptsname(master);
    send.cwLines = 1;
    send.pttLines = 2;
    send.noSound = true;
    std::vector<KeyedCharacter> keyed;
    std::ostringstream err;
    const CommandOutcome outcome = runSend(options, send, err, &keyed);
    ::close(master);
    if (outcome.exitCode != 0) {
        std::fprintf(stderr, "send failed: %s", err.str().c_str());
        std::exit(1);
    }
    const auto recorded = recordedEdges(modem);
    const auto scheduled = scheduledEdges(keyed);
    if (recorded.size() != scheduled.size()) {
        std::fprintf(stderr, "%s: %zu edges recorded, %zu scheduled\n", label, recorded.size(),
                     scheduled.size());
        std::exit(1);
    }
    double sum = 0;
    double squares = 0;
    std::vector<double> sizes;
    int late = 0;
    int lateFirst = 0;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        if (recorded[i].down != scheduled[i].down) {
            std::fprintf(stderr, "%s: edge %zu has the wrong direction\n", label, i);
            std::exit(1);
        }
        const double error = static_cast<double>(recorded[i].ns - scheduled[i].ns) / 1e6;
        sum += error;
        squares += error * error;
        sizes.push_back(std::abs(error));
        if (std::abs(error) > 1.0) {
            ++late;
            lateFirst += scheduled[i].first ? 1 : 0;
        }
    }
    std::sort(sizes.begin(), sizes.end());
    const double n = static_cast<double>(recorded.size());
    const double mean = sum / n;
    const double sigma = std::sqrt(std::max(0.0, squares / n - mean * mean));
    const double p99 = sizes.at(static_cast<std::size_t>(0.99 * (n - 1)));
    std::printf("%-6s %5zu edges  mean %+.3f ms  sigma %.3f ms  p99 %.3f ms  max %.3f ms"
                "  over 1 ms: %d (%d first of a character)\n",
                label, recorded.size(), mean, sigma, p99, sizes.back(), late, lateFirst);
}

// What the machine itself allows: a real-time thread that does nothing but read the clock,
// and the pauses it sees between two readings. On a virtual machine these are the times the
// host took the processor away, which no timer inside it can make up for.
void machinePauses(std::chrono::seconds length) {
    std::thread probe([length] {
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_FIFO) + 10;
        const bool realtime = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        auto last = start;
        int pauses = 0;
        Clock::duration longest{};
        for (auto now = start; now - start < length; now = Clock::now()) {
            if (now - last > std::chrono::microseconds(500)) {
                ++pauses;
            }
            longest = std::max(longest, now - last);
            last = now;
        }
        std::printf("floor  a %s thread reading the clock for %lld s: %d pauses over 0.5 ms,"
                    " longest %.3f ms\n",
                    realtime ? "real-time" : "normal-priority",
                    static_cast<long long>(length.count()), pauses,
                    std::chrono::duration<double, std::milli>(longest).count());
    });
    probe.join();
}

} // namespace

int main(int argc, char** argv) {
    if (dlsym(RTLD_DEFAULT, "fakemodem_log_entry") == nullptr) {
        // the fake modem must be in place before anything opens a terminal: start again with it
        setenv("LD_PRELOAD", KALVENTOR_FAKEMODEM, 1);
        execv("/proc/self/exe", argv);
        std::perror("execv");
        return 1;
    }
    QCoreApplication app(argc, argv);
    machinePauses(std::chrono::seconds(20));
    const std::string text = longText();
    measure("idle", text);
    std::atomic<bool> stop{false};
    std::vector<std::thread> burners;
    for (unsigned i = 0; i < std::max(1U, std::thread::hardware_concurrency()); ++i) {
        burners.emplace_back([&stop] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed)) {
                spin = spin + 1;
            }
        });
    }
    measure("busy", text);
    stop = true;
    for (auto& burner : burners) {
        burner.join();
    }
    return 0;
}
