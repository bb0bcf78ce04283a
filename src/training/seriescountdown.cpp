// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "training/seriescountdown.h"

#include "base/clock.h"

#include <chrono>

namespace kalventor::training {

namespace {
constexpr std::chrono::milliseconds oneSecond{1000};
}

SeriesCountdown::SeriesCountdown(base::Clock& clock, QObject* parent)
    : QObject(parent), m_timer(clock.createTimer()) {
    // The timer repeats every second until tick stops it, so start(3) gives exactly three ticks.
    m_timer->setSingleShot(false);
    m_timer->setCallback([this] { tick(); });
}

SeriesCountdown::~SeriesCountdown() = default;

void SeriesCountdown::start(int seconds, std::function<void()> done) {
    if (seconds <= 0) {
        return;
    }
    m_done = std::move(done);
    m_shown = seconds;
    // The first image appears at once, before any tick: start(3) shows 3 now, then the ticks show
    // 2, 1 and finally 0.
    Q_EMIT imageChanged(m_shown);
    m_timer->start(oneSecond);
}

void SeriesCountdown::cancel() {
    if (!isActive()) {
        return;
    }
    m_timer->stop();
    m_shown = 0;
    m_done = nullptr;
    // Listeners see the same 0 as at a normal end, but the stored callback is dropped unused.
    Q_EMIT imageChanged(0);
}

void SeriesCountdown::tick() {
    --m_shown;
    Q_EMIT imageChanged(m_shown);
    if (m_shown > 0) {
        return;
    }
    m_timer->stop();
    // The callback is moved out and cleared before it runs, so a callback that calls start() again
    // keeps the new m_done it installs.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done) {
        done();
    }
}

} // namespace kalventor::training
