// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"
#include "monitor/elementplayer.h"

#include <QObject>
#include <memory>
#include <string>

namespace kalventor::monitor {

/// An element player that keeps time: each element lasts its length and trailing silence on
/// the given clock, and says when its tone starts and stops so that a sidetone can sound it.
/// The keyer runs on it in the window, in `kalventor-cli keys --paddles` on a virtual clock,
/// and in tests.
class TimedElementPlayer : public QObject, public ElementPlayer {
    Q_OBJECT
public:
    TimedElementPlayer(base::Clock& clock, const KeyerTiming& timing, QObject* parent = nullptr);

    void setTiming(const KeyerTiming& timing) { m_timing = timing; }
    void setListener(ElementListener* listener) override { m_listener = listener; }
    [[nodiscard]] bool queueEmpty() const override { return m_queue.empty(); }
    void enqueue(char element) override { m_queue.push_back(element); }
    void start() override;

Q_SIGNALS:
    /// An element ('e' or 't') starts sounding at `atMs` on the clock.
    void elementStarted(char element, qint64 atMs);
    /// The element's tone ends; its trailing silence follows.
    void elementToneEnded();

private:
    void headEnded();

    base::Clock& m_clock;
    KeyerTiming m_timing;
    std::unique_ptr<base::Timer> m_timer;
    std::unique_ptr<base::Timer> m_toneTimer;
    ElementListener* m_listener = nullptr;
    std::string m_queue;
    int m_keyerGapMs = 0;
    bool m_playing = false;
};

} // namespace kalventor::monitor
