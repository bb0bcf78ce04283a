// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "transmit/transmitlines.h"

namespace kalventor::monitor {
class SerialPort;
}

namespace kalventor::transmit {

/// The transmit lines on the serial port the key inputs use: one open file for both.
class SerialTransmitLines final : public TransmitLines {
public:
    explicit SerialTransmitLines(monitor::SerialPort& port) : m_port(port) {}

    [[nodiscard]] bool isOpen() const override;
    bool raise(int set) override;
    bool drop(int set) override;

private:
    monitor::SerialPort& m_port;
};

} // namespace kalventor::transmit
