// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "monitor/keyinputs.h"
#include "monitor/keytime.h"

#include <QString>
#include <functional>

namespace kalventor::monitor {

/// One change of a serial input line, stamped when it was seen.
struct LineChange {
    ComLine line = ComLine::Dsr;
    bool on = false;
    KeyTime at{0};
};

/// The serial port a key or paddles are wired to: its input lines DSR, CTS and DCD are
/// watched, its output lines DTR and RTS can power a keyer. Called on the window thread.
class SerialPort {
public:
    using LineHandler = std::function<void(const LineChange&)>;

    virtual ~SerialPort() = default;
    /// Opens `device` (a path such as /dev/ttyUSB0) with DTR and RTS down, so that nothing
    /// wired to them is keyed by opening or closing it. Returns an empty string or the reason
    /// it failed.
    virtual QString open(const QString& device) = 0;
    /// Closes the port, leaving DTR and RTS as they are (down unless powering a keyer).
    virtual void close() = 0;
    [[nodiscard]] virtual bool isOpen() const = 0;
    /// Raises or drops DTR and RTS. Returns false when the port refused.
    virtual bool setOutputLines(bool dtr, bool rts) = 0;
    /// Raises (`up`) or drops the chosen lines only, leaving the other one as it is: the
    /// transmit keyer's PTT and CW lines beside a keyer's supply. May be called from the
    /// keying timer's thread while the port stays open. False when the port refused.
    virtual bool changeOutputLines(bool dtr, bool rts, bool up) {
        (void)dtr;
        (void)rts;
        (void)up;
        return false;
    }
    /// The system's error number of the last line change the port refused (EIO once a USB
    /// adapter is pulled out), 0 when none was refused.
    [[nodiscard]] virtual int lineError() const { return 0; }
    /// The input line's present state.
    [[nodiscard]] virtual bool lineOn(ComLine line) const = 0;
    /// Called on the window thread for every change of an input line, in the order seen.
    virtual void setLineHandler(LineHandler handler) = 0;
};

} // namespace kalventor::monitor
