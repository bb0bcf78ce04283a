// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include "transmit/controlregister.h"

#include <QString>
#include <memory>
#include <variant>

namespace kalventor::transmit {

/// The control register of LPT1 to LPT3 through ppdev (/dev/parport0 to 2): the port is
/// claimed while this lives. Returns the register or the system's reason it cannot be had.
[[nodiscard]] std::variant<std::unique_ptr<ControlRegister>, QString>
openPpdevPort(int lpt, const QString& dev = QStringLiteral("/dev"));

/// The control register at a raw I/O address (the user's LPTx), through ioperm. Needs the
/// raw-I/O capability: without it the reason is returned, the program never crashes.
[[nodiscard]] std::variant<std::unique_ptr<ControlRegister>, QString>
openIoPort(std::uint16_t baseAddress);

} // namespace kalventor::transmit
