// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/serialtransmitlines.h"

#include "monitor/serialport.h"

namespace kalventor::transmit {

bool SerialTransmitLines::isOpen() const {
    return m_port.isOpen();
}

bool SerialTransmitLines::raise(int set) {
    // The Dtr and Rts bits of set become the two line flags passed to changeOutputLines. raise
    // passes true as the third argument, where drop passes false.
    return m_port.changeOutputLines((set & Dtr) != 0, (set & Rts) != 0, true);
}

bool SerialTransmitLines::drop(int set) {
    return m_port.changeOutputLines((set & Dtr) != 0, (set & Rts) != 0, false);
}

} // namespace kalventor::transmit
