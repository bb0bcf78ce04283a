// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/postedtimer.h"

#include <QMetaObject>
#include <algorithm>

namespace kalventor::monitor {

PostedTimer::PostedTimer(QObject* parent) : QObject(parent), m_timer(std::make_unique<MMTimer>()) {
    m_timer->setHandler([this](std::uint64_t start) {
        // on the timer's thread: only post; the window thread decides whether it still counts
        QMetaObject::invokeMethod(
            this, [this, start] { expired(start); }, Qt::QueuedConnection);
    });
}

PostedTimer::~PostedTimer() {
    m_timer->setHandler({});
    m_timer.reset(); // the thread ends here; what it posted is dropped with this object
}

void PostedTimer::start(std::chrono::milliseconds interval) {
    m_interval = interval;
    m_timer->setEnabled(false);
    m_timer->setInterval(std::max(interval, MMTimer::resolution));
    m_timer->setEnabled(true);
    m_expected = m_timer->starts();
    m_active = true;
}

void PostedTimer::stop() {
    m_timer->setEnabled(false);
    m_expected = 0;
    m_active = false;
}

void PostedTimer::setSingleShot(bool singleShot) {
    m_singleShot = singleShot;
    m_timer->setPeriodic(!singleShot);
}

void PostedTimer::expired(std::uint64_t start) {
    if (!m_active || start != m_expected) {
        return; // stopped or restarted since
    }
    if (m_singleShot) {
        m_active = false;
    }
    if (m_callback) {
        m_callback();
    }
}

} // namespace kalventor::monitor
