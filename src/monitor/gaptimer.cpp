// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/gaptimer.h"

#include "monitor/characterdecoder.h"

namespace kalventor::monitor {

GapTimer::GapTimer(std::unique_ptr<base::Timer> timer, CharacterDecoder& decoder)
    : m_timer(std::move(timer)), m_decoder(decoder) {
    // The timer is single shot, so each expiry must restart it explicitly; only the first stage
    // does so.
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { expired(); });
}

void GapTimer::startCharacterStage(int intervalMs) {
    m_timer->stop();
    // The stage flag is cleared, so the next expiry closes a character rather than writing a
    // space.
    m_secondStage = false;
    m_intervalMs = intervalMs;
    if (intervalMs > 0) {
        m_timer->start(std::chrono::milliseconds(intervalMs));
    }
}

void GapTimer::stop() {
    m_timer->stop();
}

void GapTimer::reset() {
    m_timer->stop();
    m_secondStage = false;
}

void GapTimer::expired() {
    m_timer->stop();
    // The second stage writes one space and does not restart the timer, so a long silence gives a
    // single space.
    if (m_secondStage) {
        m_decoder.writeWordSpace();
        return;
    }
    m_decoder.closeCharacter();
    if (m_characterClosed) {
        m_characterClosed();
    }
    m_secondStage = true;
    if (m_intervalMs != 0) {
        // The word stage waits twice the interval: 150 ms gives 300 ms.
        m_timer->start(std::chrono::milliseconds(2 * m_intervalMs));
    }
}

} // namespace kalventor::monitor
