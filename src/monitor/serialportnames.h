// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <QStringList>

namespace kalventor::monitor {

/// The serial ports a key may be wired to, as names under /dev sorted as text: ttyS* with a
/// real UART behind it, ttyUSB* and ttyACM*, never the system console. Read from sysfs
/// only: no port is opened to find out. `sysClassTty` is for tests.
[[nodiscard]] QStringList
serialPortNames(const QString& sysClassTty = QStringLiteral("/sys/class/tty"));

/// True when `name` (such as ttyS0) is the active system console.
[[nodiscard]] bool isSystemConsole(const QString& name,
                                   const QString& sysClassTty = QStringLiteral("/sys/class/tty"));

} // namespace kalventor::monitor
