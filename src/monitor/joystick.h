// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/keytime.h"

#include <functional>

namespace kalventor::monitor {

/// The game port's joystick, as far as keying uses it: the presses and releases of its
/// buttons (1 to 4; the key uses 1 and 2). Called on the window thread.
class Joystick {
public:
    using ButtonHandler = std::function<void(int button, bool pressed, KeyTime at)>;

    virtual ~Joystick() = default;
    /// Takes the joystick; false when there is none to take.
    virtual bool open() = 0;
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    /// Called on the window thread for each button change, in order.
    virtual void setButtonHandler(ButtonHandler handler) = 0;
};

} // namespace kalventor::monitor
