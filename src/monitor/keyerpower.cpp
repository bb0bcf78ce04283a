// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "monitor/keyerpower.h"

#include "monitor/serialport.h"

namespace kalventor::monitor {

bool KeyerPower::switchOn() {
    // lineSet() is 0 only when neither DTR nor RTS is chosen. That case, or a closed port, leaves
    // the power off and returns false.
    if (!m_port.isOpen() || m_lines.lineSet() == 0) {
        m_on = false;
        return false;
    }
    m_on = true;
    apply();
    return true;
}

void KeyerPower::switchOff() {
    m_on = false;
    if (m_port.isOpen()) {
        m_port.setOutputLines(false, false);
    }
}

void KeyerPower::setLines(const KeyerPowerLines& lines) {
    m_lines = lines;
    // A change made while the power is off is only stored; switchOn raises the stored lines later.
    if (m_on && m_port.isOpen()) {
        apply();
    }
}

void KeyerPower::apply() {
    m_port.setOutputLines(m_lines.dtr, m_lines.rts);
}

} // namespace kalventor::monitor
