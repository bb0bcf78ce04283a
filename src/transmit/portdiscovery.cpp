// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Kalventor developers
#include "transmit/portdiscovery.h"

#include "monitor/serialportnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kalventor::transmit {

namespace {

// The largest saved COM value that can select a port.
constexpr int maxComSetting = 19;
// Unix98 pseudo-terminal slaves, which sysfs does not list
constexpr unsigned firstPtyMajor = 136;
// Major numbers 136 to 143 are always accepted as terminals.
constexpr unsigned lastPtyMajor = 143;
// /dev/console
constexpr unsigned consoleMajor = 5;
// Device 5:1 is refused as the console whatever name it is reached by.
constexpr unsigned consoleMinor = 1;

bool parportPresent(const PortRoots& roots, int index) {
    const QString name = QStringLiteral("parport%1").arg(index);
    // A port counts as present if it appears either in sysfs or in the device directory.
    return QFileInfo::exists(roots.sysClassParport + u'/' + name) ||
           QFileInfo::exists(roots.dev + u'/' + name);
}

/// The base address of parportN, or none when its file is there but unreadable; 0 when
/// the port has no such file (nothing at a fixed I/O address).
std::optional<std::uint16_t> baseAddress(const PortRoots& roots, int index) {
    QFile file(roots.procParport + QStringLiteral("/parport%1/base-addr").arg(index));
    // A missing base-addr file means the port has no fixed I/O address, which is distinct from an
    // unreadable one.
    if (!file.exists()) {
        return std::uint16_t{0};
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Only the first whitespace-separated number is used. For example, the line "888 1912" gives
    // 888, which is 0x378.
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    bool ok = false;
    const uint value = fields.value(0).toUInt(&ok); // decimal, as the kernel writes it
    if (!ok || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

QStringList discoverSerialPorts(const PortRoots& roots) {
    return monitor::serialPortNames(roots.sysClassTty);
}

std::optional<QString> refusedTransmitDevice(const QString& device, const PortRoots& roots) {
    struct stat status {};
    // If the device cannot be stat'ed, nothing is refused here, so opening it reports the error.
    if (::stat(QFile::encodeName(device).constData(), &status) != 0) {
        return std::nullopt;
    }
    // the window shows these, so they are translated; kalventor-cli installs no translation
    const QString notTerminal =
        QCoreApplication::translate("PortDiscovery", "%1 is not a terminal device").arg(device);
    if (!S_ISCHR(status.st_mode)) {
        return notTerminal;
    }
    const unsigned major = ::major(status.st_rdev);
    const unsigned minor = ::minor(status.st_rdev);
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    // The console is checked three ways: by device number, by the name after following symlinks,
    // and by the name as given.
    if ((major == consoleMajor && minor == consoleMinor) ||
        monitor::isSystemConsole(name, roots.sysClassTty) ||
        monitor::isSystemConsole(QFileInfo(device).fileName(), roots.sysClassTty)) {
        return QCoreApplication::translate("PortDiscovery", "%1 is the system console").arg(device);
    }
    // The char device's sysfs subsystem link is resolved. A "tty" subsystem, or a major in the
    // pseudo-terminal range, makes it a terminal.
    const QString subsystem =
        QFileInfo(roots.sysDevChar + QStringLiteral("/%1:%2/subsystem").arg(major).arg(minor))
            .canonicalFilePath();
    const bool tty = QFileInfo(subsystem).fileName() == QStringLiteral("tty") ||
                     (major >= firstPtyMajor && major <= lastPtyMajor);
    return tty ? std::nullopt : std::optional(notTerminal);
}

ParallelSlots discoverParallelPorts(const PortRoots& roots) {
    ParallelSlots slots;
    // Becomes false as soon as any present port has an unreadable base address.
    bool readable = true;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (!parportPresent(roots, i)) {
            continue;
        }
        auto& slot = slots.at(static_cast<std::size_t>(i));
        slot.name = QStringLiteral("LPT%1").arg(i + 1);
        const auto address = baseAddress(roots, i);
        readable = readable && address.has_value();
        slot.address = address.value_or(0);
    }
    // A single unreadable base zeroes every slot's address, so chooseItem refuses all of them. The
    // slot names are kept.
    if (!readable) {
        for (auto& slot : slots) {
            slot.address = 0;
        }
    }
    return slots;
}

std::optional<QString> comPortOfSetting(int com, const QStringList& ports) {
    // The value must fall within 1 to 19 and within the list. For example, COM 3 with two ports
    // gives none.
    if (com < 1 || com > maxComSetting || com > ports.size()) {
        return std::nullopt;
    }
    return ports.at(com - 1);
}

int comSettingOfPort(const QString& name, const QStringList& ports) {
    const auto index = ports.indexOf(name);
    // A port that is not listed, or is listed beyond the 19th place, gives 0.
    return index >= 0 && index < maxComSetting ? static_cast<int>(index) + 1 : 0;
}

std::optional<std::uint16_t> hexAddress(const QString& text) {
    // toUInt is not relied on to reject everything that is not a hex digit, so an explicit check
    // keeps out signs, spaces and prefixes. Empty text also fails this check.
    const bool digitsOnly = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f');
    });
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    if (!digitsOnly || !ok || value > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

QString addressFieldText(std::uint16_t address) {
    // For example, 0x378 becomes "[0378h]", zero-padded to four digits and uppercased.
    return u'[' + QStringLiteral("%1").arg(address, 4, 16, QChar(u'0')).toUpper() +
           QStringLiteral("h]");
}

std::optional<std::uint16_t> addressOfField(const QString& text) {
    // Requires exactly seven characters, so "[378h]" is rejected even though its digits are valid.
    if (text.size() != 7 || !text.startsWith(u'[') || !text.endsWith(QStringLiteral("h]"))) {
        return std::nullopt;
    }
    return hexAddress(text.mid(1, 4));
}

std::uint16_t savedAddress(const QString& text) {
    QString digits;
    // "[378h]" has "h" as its fifth character, which gives "378" = 0x378. "[0378h]" has it as the
    // sixth and gives "0378". Any other form leaves digits empty, which hexAddress refuses, giving
    // 0.
    if (text.size() >= 5 && text.at(4) == u'h') {
        digits = text.mid(1, 3);
    } else if (text.size() >= 6 && text.at(5) == u'h') {
        digits = text.mid(1, 4);
    }
    return hexAddress(digits).value_or(0);
}

} // namespace kalventor::transmit
