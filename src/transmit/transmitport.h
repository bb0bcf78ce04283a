// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "transmit/serialtransmitlines.h"

#include <QString>

namespace kalventor::base {
struct LocalizedTexts;
}
namespace kalventor::monitor {
class SerialPort;
}

namespace kalventor::transmit {

class TransmitKeyer;

/// The serial half of the port panel: the COM item chosen opens the one serial port the
/// key inputs also use, and hands its lines to the keyer; every line goes down before the
/// port is changed or closed.
class TransmitPort {
public:
    TransmitPort(monitor::SerialPort& port, TransmitKeyer& keyer);
    ~TransmitPort();
    TransmitPort(const TransmitPort&) = delete;
    TransmitPort& operator=(const TransmitPort&) = delete;

    /// A COM item chosen: `device` under /dev, or empty for "NONE". Returns an empty text,
    /// or the warning when the port cannot be opened ("Error COM" and the system's reason):
    /// then no port is open and the window goes back to "NONE", the keyer port to the mouse.
    QString choose(const QString& device, const base::LocalizedTexts& texts);
    /// The device open, or empty.
    [[nodiscard]] const QString& device() const { return m_device; }

private:
    void close();

    monitor::SerialPort& m_port;
    TransmitKeyer& m_keyer;
    SerialTransmitLines m_lines;
    QString m_device;
};

} // namespace kalventor::transmit
