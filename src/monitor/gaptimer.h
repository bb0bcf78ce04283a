// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "base/clock.h"

#include <functional>
#include <memory>

namespace kalventor::monitor {

class CharacterDecoder;

/// `MMTimerEspace`, the two-stage silence timer of the straight key and the keyer: its first
/// expiry closes the character being keyed, the second, twice as long, writes a word space.
/// A key-down or paddle press stops it. Runs on the window thread: the timer it is given
/// calls back there.
class GapTimer {
public:
    GapTimer(std::unique_ptr<base::Timer> timer, CharacterDecoder& decoder);

    /// Starts the character stage with `intervalMs` (0: the timer stays stopped).
    void startCharacterStage(int intervalMs);
    /// Stops either stage; the second-stage flag is left as it is.
    void stop();
    /// Stops the timer and clears the second-stage flag.
    void reset();

    /// Called after the character stage has closed a character.
    void setCharacterClosedHandler(std::function<void()> handler) {
        m_characterClosed = std::move(handler);
    }

    [[nodiscard]] bool isActive() const { return m_timer->isActive(); }
    [[nodiscard]] bool secondStage() const { return m_secondStage; }
    [[nodiscard]] int intervalMs() const { return m_intervalMs; }

private:
    void expired();

    std::unique_ptr<base::Timer> m_timer;
    CharacterDecoder& m_decoder;
    std::function<void()> m_characterClosed;
    int m_intervalMs = 0;
    bool m_secondStage = false;
};

} // namespace kalventor::monitor
