// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "base/qtclock.h"

#include <QTimer>

namespace kalventor::base {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer() {
        // Asks Qt for millisecond accuracy instead of its coarser default timer type.
        m_timer.setTimerType(Qt::PreciseTimer);
        // The timer is the connection's context, so the connection ends with it. An expiry before
        // setCallback does nothing.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (m_callback) {
                m_callback();
            }
        });
    }
    // QTimer::start on a running timer restarts it from now, as Timer::start requires.
    void start(std::chrono::milliseconds interval) override { m_timer.start(interval); }
    void stop() override { m_timer.stop(); }
    [[nodiscard]] bool isActive() const override { return m_timer.isActive(); }
    [[nodiscard]] std::chrono::milliseconds interval() const override {
        return m_timer.intervalAsDuration();
    }
    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    void setCallback(std::function<void()> callback) override { m_callback = std::move(callback); }

private:
    QTimer m_timer;
    std::function<void()> m_callback;
};

} // namespace

QtClock::QtClock() {
    // now() counts monotonic milliseconds from this construction.
    m_elapsed.start();
}

std::chrono::milliseconds QtClock::now() const {
    return std::chrono::milliseconds(m_elapsed.elapsed());
}

QDateTime QtClock::wallTime() const {
    return QDateTime::currentDateTime();
}

// The timer belongs to the calling thread and fires only while that thread runs a Qt event loop.
std::unique_ptr<Timer> QtClock::createTimer() {
    return std::make_unique<QtTimer>();
}

} // namespace kalventor::base
