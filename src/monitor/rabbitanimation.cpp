// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/rabbitanimation.h"

namespace kalventor::monitor {

RabbitAnimation::RabbitAnimation(std::unique_ptr<base::Timer> timer, QObject* parent)
    : QObject(parent), m_timer(std::move(timer)) {
    // Single-shot: each step restarts the timer itself, so stop can end the hopping.
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { step(); });
}

void RabbitAnimation::show(int picture) {
    if (picture != m_picture) {
        m_picture = picture;
        Q_EMIT pictureChanged(picture);
    }
}

void RabbitAnimation::success() {
    // From rest the rabbit jumps to picture 1; while it is already hopping, success only restarts
    // the timer.
    if (m_picture == 0) {
        show(1);
    }
    m_timer->start(stepInterval);
    Q_EMIT applauseRequested();
}

void RabbitAnimation::step() {
    m_timer->stop();
    if (m_picture == 0) {
        return; // stopped meanwhile: no restart
    }
    // Pictures cycle 1, 2, 3, 1: for picture 3, 3 % 3 + 1 gives 1.
    show(m_picture % 3 + 1);
    m_timer->start(stepInterval);
}

void RabbitAnimation::stop() {
    m_timer->stop();
    show(0);
    Q_EMIT soundStopRequested();
}

} // namespace kalventor::monitor
