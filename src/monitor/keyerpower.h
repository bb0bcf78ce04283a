// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/keyinputs.h"

namespace kalventor::monitor {

class SerialPort;

/// The keyer's supply on the serial port's DTR and RTS ("ptt" / "on"): the chosen power
/// lines are raised only while the power is switched on, and follow a change of the choice
/// at once. Without an open port the power cannot be switched on.
class KeyerPower {
public:
    explicit KeyerPower(SerialPort& port) : m_port(port) {}

    /// Switching on; false when no port is open (the "No COM !" case): the power stays off.
    bool switchOn();
    /// Switching off drops both lines when the port is open.
    void switchOff();
    [[nodiscard]] bool on() const { return m_on; }

    /// The power check boxes changed (one is always chosen).
    void setLines(const KeyerPowerLines& lines);
    [[nodiscard]] const KeyerPowerLines& lines() const { return m_lines; }

private:
    void apply();

    SerialPort& m_port;
    KeyerPowerLines m_lines;
    bool m_on = false;
};

} // namespace kalventor::monitor
