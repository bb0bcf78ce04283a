// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/transmitport.h"

#include "base/localizedtexts.h"
#include "monitor/serialport.h"
#include "transmit/transmitkeyer.h"

namespace kalventor::transmit {

// m_lines wraps the same port, but the keyer is given it only once open() has succeeded.
TransmitPort::TransmitPort(monitor::SerialPort& port, TransmitKeyer& keyer)
    : m_port(port), m_keyer(keyer), m_lines(port) {}

TransmitPort::~TransmitPort() {
    close();
}

QString TransmitPort::choose(const QString& device, const base::LocalizedTexts& texts) {
    // Choosing the device that is already open does nothing, so its lines stay as they are.
    if (!device.isEmpty() && device == m_device && m_port.isOpen()) {
        return {}; // already open on it
    }
    // Closing first means a failed open leaves no port open and the keyer with no lines.
    close();
    if (device.isEmpty()) {
        return {};
    }
    if (const QString reason = m_port.open(device); !reason.isEmpty()) {
        return texts.errorCom + QStringLiteral("\n") + reason;
    }
    m_device = device;
    m_keyer.setSerialPort(&m_lines);
    return {};
}

void TransmitPort::close() {
    if (m_port.isOpen()) {
        m_keyer.setSerialPort(nullptr); // drops DTR and RTS while the port is still open
        m_port.close();
    } else {
        // The keyer is told even when the port is not open, so its flags and LEDs are cleared.
        m_keyer.setSerialPort(nullptr);
    }
    m_device.clear();
}

} // namespace kalventor::transmit
