// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/timedelementplayer.h"

namespace kalventor::monitor {

TimedElementPlayer::TimedElementPlayer(base::Clock& clock, const KeyerTiming& timing,
                                       QObject* parent)
    : QObject(parent), m_clock(clock), m_timing(timing), m_timer(clock.createTimer()),
      m_toneTimer(clock.createTimer()) {
    // Both timers are single-shot. m_timer spans tone plus silence and drives the queue;
    // m_toneTimer only signals the end of the tone.
    m_timer->setSingleShot(true);
    m_timer->setCallback([this] { headEnded(); });
    m_toneTimer->setSingleShot(true);
    m_toneTimer->setCallback([this] { Q_EMIT elementToneEnded(); });
}

namespace {

std::chrono::milliseconds framesToDuration(std::int64_t frames) {
    // Rounds frames to the nearest millisecond, with halves rounding up, for a non-negative count.
    return std::chrono::milliseconds((frames * 1000 + morse::framesPerSecond / 2) /
                                     morse::framesPerSecond);
}

} // namespace

void TimedElementPlayer::start() {
    // Does nothing while an element plays or when nothing is queued, so repeated start calls never
    // restart the current element.
    if (m_playing || m_queue.empty()) {
        return;
    }
    m_playing = true;
    const char element = m_queue.front();
    // Whether the paddle is held is read once per element. That one reading chooses both the
    // silence length and the gap later handed to playEnded.
    const bool held = m_listener != nullptr && m_listener->paddleHeld();
    m_keyerGapMs = m_timing.keyerGapMs(held);
    const std::int64_t tone = m_timing.elementFrames(element);
    Q_EMIT elementStarted(element, m_clock.now().count());
    m_toneTimer->start(framesToDuration(tone));
    m_timer->start(framesToDuration(tone + m_timing.silenceFrames(held)));
}

void TimedElementPlayer::headEnded() {
    if (m_listener != nullptr) {
        // Told while the element is still at the queue's front. Elements the listener enqueues
        // here are played next, with no playEnded in between.
        m_listener->elementEnding();
    }
    m_queue.erase(0, 1);
    // m_playing is cleared first, so that start does not return early.
    m_playing = false;
    if (!m_queue.empty()) {
        start();
    } else if (m_listener != nullptr) {
        // playEnded comes only once the queue is drained, with the gap chosen when the last
        // element started.
        m_listener->playEnded(m_keyerGapMs);
    }
}

} // namespace kalventor::monitor
