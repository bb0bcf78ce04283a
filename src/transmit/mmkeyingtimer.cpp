// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/mmkeyingtimer.h"

namespace kalventor::transmit {

namespace {

// Each key edge costs this much of a core, about 3 % of one at 40 wpm, and only while keying.
constexpr std::chrono::microseconds awakeBeforeEdge{1500};

} // namespace

MMKeyingTimer::MMKeyingTimer() {
    m_timer.setPeriodic(false);
    m_timer.setAwakeStretch(awakeBeforeEdge);
}

MMKeyingTimer::~MMKeyingTimer() {
    m_timer.setHandler({});
    m_timer.setEnabled(false);
}

std::uint64_t MMKeyingTimer::start(std::chrono::microseconds delay) {
    return startAt(std::chrono::steady_clock::now() + delay);
}

std::uint64_t MMKeyingTimer::chain(std::chrono::microseconds delay) {
    // called from the handler: the latest start is the one that just expired
    const TimePoint last{TimePoint::duration{m_lastDeadline.load()}};
    return startAt(last + delay);
}

std::uint64_t MMKeyingTimer::startAt(TimePoint deadline) {
    m_lastDeadline = deadline.time_since_epoch().count();
    return m_timer.startOnceAt(deadline);
}

void MMKeyingTimer::stop() {
    m_timer.setEnabled(false);
}

void MMKeyingTimer::setHandler(Handler handler) {
    m_timer.setHandler(std::move(handler));
}

} // namespace kalventor::transmit
