// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QChar>

namespace kalventor::training {

class RandomMemo;

/// One character of a random-panel series.
struct SeriesStep {
    QChar character;        ///< a space is sent as a word gap
    bool endsGroup = false; ///< the word silence follows it instead of the character gap
};

/// A series the random panel sends one character at a time in place of random groups: a
/// vocabulary series or a phase of the exam. Each step writes its character (and any line
/// break or group space) into the panel's text and hands it over for playing; the end of
/// each character counts it.
class SeriesProducer {
public:
    virtual ~SeriesProducer() = default;
    /// The first step of a series is next.
    virtual void begin(RandomMemo& memo) = 0;
    virtual SeriesStep step(RandomMemo& memo) = 0;
    /// The character just sent has been played; false when the series is over.
    virtual bool characterEnded() = 0;
    /// CharsRemaining: characters still to send, counting the current one.
    [[nodiscard]] virtual int charsRemaining() const = 0;
};

/// Runs a whole series at once, without sound (quick generation).
void generateQuickly(SeriesProducer& producer, RandomMemo& memo);

} // namespace kalventor::training
