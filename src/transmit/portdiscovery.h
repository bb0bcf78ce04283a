// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace kalventor::transmit {

/// Where the ports are looked for; tests point these at a made-up tree.
struct PortRoots {
    QString sysClassTty = QStringLiteral("/sys/class/tty");
    QString sysClassParport = QStringLiteral("/sys/class/parport");
    QString dev = QStringLiteral("/dev");
    QString procParport = QStringLiteral("/proc/sys/dev/parport");
    QString sysDevChar = QStringLiteral("/sys/dev/char");
};

/// One of the parallel-port items LPT1 to LPT3: its name ("LPT1".. or empty when the port
/// was not found) and its I/O base address (0 when there is none).
struct ParallelSlot {
    QString name;
    std::uint16_t address = 0;
    bool operator==(const ParallelSlot&) const = default;
};

using ParallelSlots = std::array<ParallelSlot, 3>;

/// The serial ports a transmitter may hang on, as device names under /dev sorted as text
/// (ttyS* with a UART, ttyUSB*, ttyACM*), never the active system console.
[[nodiscard]] QStringList discoverSerialPorts(const PortRoots& roots = {});

/// Why `device` must not be keyed: it is the active system console, or it is not a
/// terminal (a serial port, a USB adapter or a pseudo-terminal); none when it may be, or
/// when it does not exist (opening it says why). Nothing is opened to find out: opening a
/// serial port raises its lines. `kalventor-cli send` and a device typed in the port panel
/// are both checked here.
[[nodiscard]] std::optional<QString> refusedTransmitDevice(const QString& device,
                                                           const PortRoots& roots = {});

/// LPT1 to LPT3 are parport0 to parport2, found in sysfs or as /dev/parportN; the I/O base is
/// the first number of /proc/sys/dev/parport/parportN/base-addr. Further ports are not
/// offered. A listed port whose base cannot be read sets every address to 0, so none of
/// them can be chosen.
[[nodiscard]] ParallelSlots discoverParallelPorts(const PortRoots& roots = {});

/// The saved `COM` value is the port's place in the sorted list, counted from 1 (COM1 is the
/// first port listed, COM2 the second...), up to 19. Returns the device name it selects:
/// none for 0, for a value over 19 (a saved COM 25 opens nothing) or past the list's end.
[[nodiscard]] std::optional<QString> comPortOfSetting(int com, const QStringList& ports);

/// The settings value of a device name: its place in the list from 1, or 0.
[[nodiscard]] int comSettingOfPort(const QString& name, const QStringList& ports);

/// `text` read as hexadecimal digits only (no sign, prefix or space); none otherwise.
[[nodiscard]] std::optional<std::uint16_t> hexAddress(const QString& text);

/// An address as its field shows it: "[" + four uppercase hexadecimal digits + "h]".
[[nodiscard]] QString addressFieldText(std::uint16_t address);

/// The four characters of a field "[XXXXh]" read as hexadecimal; none when the text has
/// another form or is not hexadecimal.
[[nodiscard]] std::optional<std::uint16_t> addressOfField(const QString& text);

/// A saved `ADLPT` text: characters 2 to 4 when "h" is the 5th, 2 to 5 when it is the 6th,
/// read as hexadecimal; 0 when unreadable.
[[nodiscard]] std::uint16_t savedAddress(const QString& text);

} // namespace kalventor::transmit
