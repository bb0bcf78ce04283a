// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
// The millisecond timer: how late a one-shot expiry runs on the timer's thread, over 500
// starts of 1 to 10 ms, as median and maximum, and whether real-time scheduling was granted.
#include "monitor/mmtimer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using kalventor::monitor::MMTimer;
using namespace std::chrono;

int main() {
    constexpr int starts = 500;
    MMTimer timer;
    timer.setPeriodic(false);
    std::atomic<std::int64_t> firedNs{0};
    timer.setHandler([&firedNs](std::uint64_t) {
        firedNs = duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
    });
    std::vector<double> lateMs;
    for (int k = 0; k < starts; ++k) {
        const auto interval = milliseconds(1 + k % 10);
        firedNs = 0;
        timer.setInterval(interval == timer.interval() ? interval + milliseconds(10) : interval);
        const auto asked = timer.interval();
        const auto startedAt = steady_clock::now();
        timer.setEnabled(true);
        while (firedNs == 0) {
            std::this_thread::sleep_for(microseconds(200));
        }
        const auto late = nanoseconds(firedNs.load()) -
                          duration_cast<nanoseconds>(startedAt.time_since_epoch()) - asked;
        lateMs.push_back(static_cast<double>(late.count()) / 1e6);
    }
    std::sort(lateMs.begin(), lateMs.end());
    std::printf("MMTimer one-shot lateness over %d starts: median %.3f ms, maximum %.3f ms%s\n",
                starts, lateMs[lateMs.size() / 2], lateMs.back(),
                timer.realtime() ? " (real-time thread)" : " (normal priority)");
    return 0;
}
