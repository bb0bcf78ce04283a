// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

namespace kalventor::transmit {

/// The serial output lines as sets (settings PTT, CW, POWERKEYER): bit 0 DTR, bit 1 RTS.
enum TxLine : int { Dtr = 1, Rts = 2 };
inline constexpr int bothLines = Dtr | Rts;

/// The serial port's DTR and RTS as the transmit keyer drives them. Calls come from the
/// window thread and from the keying timer's thread, never at the same time: the keyer
/// serialises them.
class TransmitLines {
public:
    virtual ~TransmitLines() = default;
    [[nodiscard]] virtual bool isOpen() const = 0;
    /// Raises the lines of `set`, leaving the others as they are; false when refused.
    virtual bool raise(int set) = 0;
    /// Drops the lines of `set`, leaving the others as they are; false when refused.
    virtual bool drop(int set) = 0;
};

} // namespace kalventor::transmit
