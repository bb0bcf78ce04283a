// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::training {

/// The speed setting as the quiz's variable speed moves it: the program's speed box in the
/// window, the engine's timing in kalventor-cli.
class SpeedControl {
public:
    virtual ~SpeedControl() = default;
    /// Words per minute now in force.
    [[nodiscard]] virtual int speed() const = 0;
    /// Takes effect from the next character.
    virtual void setSpeed(int wpm) = 0;
};

} // namespace kalventor::training
