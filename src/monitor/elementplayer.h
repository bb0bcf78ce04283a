// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "morse/elementtiming.h"

#include <cstdint>

namespace kalventor::monitor {

/// The electronic keyer's side of an element player: asked while an element is rendered and
/// told when it ends. Called on the window thread.
class ElementListener {
public:
    virtual ~ElementListener() = default;
    /// True while a paddle is held: the element is then followed by the keyer's shorter gap.
    [[nodiscard]] virtual bool paddleHeld() const = 0;
    /// The element on the device has ended; it is still the queue's head.
    virtual void elementEnding() = 0;
    /// The queue ran empty; `keyerGapMs` is the last element's keyer-gap entry (0 when it was
    /// rendered with no paddle held).
    virtual void playEnded(int keyerGapMs) = 0;
};

/// The lengths an element player renders with, from the speed, weight and calibration.
struct KeyerTiming {
    morse::ElementTiming lengths{};
    std::int32_t keyerGapFrames = 0;

    static KeyerTiming compute(int wpm, int weight, long double calibration) {
        return {morse::ElementTiming::compute(wpm, weight),
                morse::ElementTiming::keyerGapFrames(wpm, calibration)};
    }
    /// Frames an element ('e' dot, 't' dash) and its trailing silence last.
    [[nodiscard]] std::int32_t elementFrames(char element) const {
        return element == 't' ? lengths.dashFrames : lengths.dotFrames;
    }
    [[nodiscard]] std::int32_t silenceFrames(bool paddleHeld) const {
        return paddleHeld ? keyerGapFrames : lengths.gapFrames;
    }
    /// The keying schedule's keyer-gap entry: twice the usual gap while a paddle is held.
    [[nodiscard]] int keyerGapMs(bool paddleHeld) const {
        return paddleHeld ? 2 * morse::ElementTiming::framesToMs(lengths.gapFrames) : 0;
    }
};

/// Plays the keyer's elements one after another, as the play queue does with 'e' (dot) and
/// 't' (dash): an element queued behind the one playing follows when it ends.
class ElementPlayer {
public:
    virtual ~ElementPlayer() = default;
    virtual void setListener(ElementListener* listener) = 0;
    /// Nothing queued and nothing playing.
    [[nodiscard]] virtual bool queueEmpty() const = 0;
    /// Appends 'e' or 't' behind what is queued.
    virtual void enqueue(char element) = 0;
    /// Starts the head element unless one is playing.
    virtual void start() = 0;
};

} // namespace kalventor::monitor
